# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

# The pictures compiled into the program, relative to assets/pictures.
# Their sources and the commands that render them are in tools/artwork/.
# The windows' pictures: compiled in as ready pixels, not as files.
set(SQUAMORA_WINDOW_PICTURES
  decor.jpg
  chart.jpg
  portrait.jpg
)
set(SQUAMORA_PICTURE_FILES)
# The icons, NAME-SIZE.png: compiled in as ready pixels, not as files.
set(SQUAMORA_ICON_NAMES gear squamora)
set(SQUAMORA_ICON_SIZES 16 24 32 48)
# The species paintings, NN.png and NN@2x.png, numbered in the order of the
# engine's built-in table: whatever lies in species/ is compiled in (and
# looked for again at every build), and the pictures' tests hold it against
# the table, so that a missing painting fails a test. Their number, counted
# from 00 up to the first missing one, is SQUAMORA_SPECIES_COUNT.
set(SQUAMORA_SPECIES_FOLDER ${CMAKE_CURRENT_LIST_DIR}/pictures/species)
file(GLOB SQUAMORA_SPECIES_PAINTINGS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}/pictures
  ${SQUAMORA_SPECIES_FOLDER}/[0-9][0-9].png ${SQUAMORA_SPECIES_FOLDER}/[0-9][0-9]@2x.png)
list(SORT SQUAMORA_SPECIES_PAINTINGS)
list(APPEND SQUAMORA_PICTURE_FILES ${SQUAMORA_SPECIES_PAINTINGS})
set(SQUAMORA_SPECIES_COUNT 0)
while(TRUE)
  set(number ${SQUAMORA_SPECIES_COUNT})
  if(number LESS 10)
    set(number 0${number})
  endif()
  if(NOT EXISTS ${SQUAMORA_SPECIES_FOLDER}/${number}.png)
    break()
  endif()
  math(EXPR SQUAMORA_SPECIES_COUNT "${SQUAMORA_SPECIES_COUNT} + 1")
endwhile()
