file(WRITE ${WORK}/bmp/boton.bmp "BM this is not a picture")
