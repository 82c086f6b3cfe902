# A record far wider than the box, 1 298 characters: it reads back whole.
string(ASCII 13 10 crlf)
string(REPEAT "Pilota de pruebas con un nombre larguisimo " 30 long_name)
file(WRITE ${WORK}/RECORD.TXT "${long_name}Estrella${crlf}")
