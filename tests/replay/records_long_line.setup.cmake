# A record far wider than the box.
string(ASCII 13 10 crlf)
string(REPEAT "Pilota de pruebas con un nombre larguisimo " 5 long_name)
file(WRITE ${WORK}/RECORD.TXT "${long_name}Estrella${crlf}")
