# The pictures compiled into the program, relative to assets/pictures.
set(SQUAMORA_PICTURE_FILES
)
