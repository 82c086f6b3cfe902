file(WRITE ${WORK}/fonts/LiberationSerif-Regular.ttf "this is no font")
