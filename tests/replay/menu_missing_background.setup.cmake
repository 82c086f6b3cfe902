file(REMOVE ${WORK}/bmp/fondo.bmp)
