# SPDX-License-Identifier: MIT

# The pictures compiled into the program, relative to assets/pictures.
# Their sources and the commands that render them are in tools/artwork/.
set(SQUAMORA_PICTURE_FILES
  decor.jpg
  chart.jpg
  portrait.jpg
  gear-16.png gear-24.png gear-32.png gear-48.png
  squamora-16.png squamora-24.png squamora-32.png squamora-48.png
)
# The species paintings in the order of the built-in table, each at 1x and 2x.
foreach(index RANGE 0 20)
  if(index LESS 10)
    set(index 0${index})
  endif()
  list(APPEND SQUAMORA_PICTURE_FILES species/${index}.png species/${index}@2x.png)
endforeach()
