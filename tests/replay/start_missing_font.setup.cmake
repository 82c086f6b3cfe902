file(REMOVE ${WORK}/fonts/DejaVuSans-Bold.ttf)
