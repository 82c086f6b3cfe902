file(REMOVE ${WORK}/sfx/misil.wav)
