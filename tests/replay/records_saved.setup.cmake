# The record of a pilot called Ana, as the award screen writes it: Windows-1252, CR LF.
string(ASCII 250 u_acute)
string(ASCII 13 10 crlf)
file(WRITE ${WORK}/RECORD.TXT "Ana Estrella P${u_acute}rpura${crlf}")
