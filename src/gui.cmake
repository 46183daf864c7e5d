# The windows: Qt 6 Widgets around the engine. Design data (.ui) and
# pictures live in assets/.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
find_package(JPEG REQUIRED)
qt_standard_project_setup()
set(CMAKE_AUTOUIC_SEARCH_PATHS ${PROJECT_SOURCE_DIR}/assets)
set(SQUAMORA_ASSETS ${PROJECT_SOURCE_DIR}/assets)

# Pictures: JPEG decoding and the species pictures, compiled in.
add_library(squamora_pictures STATIC
  jpegimage.cpp jpegimage.h
  species_pictures.cpp species_pictures.h
  icons.cpp icons.h
)
target_include_directories(squamora_pictures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(squamora_pictures PUBLIC Qt6::Gui PRIVATE JPEG::JPEG)
include(${SQUAMORA_ASSETS}/pictures.cmake)   # sets SQUAMORA_PICTURE_FILES
# Listed relative to assets/pictures, found from here by their full paths.
list(TRANSFORM SQUAMORA_PICTURE_FILES PREPEND ${SQUAMORA_ASSETS}/pictures/)
qt_add_resources(squamora_pictures pictures
  PREFIX /pictures
  BASE ${SQUAMORA_ASSETS}/pictures
  FILES ${SQUAMORA_PICTURE_FILES}
)

# Message box, error box and the help-document launch.
add_library(squamora_support STATIC
  messages.cpp messages.h
  helplaunch.cpp helplaunch.h
)
target_include_directories(squamora_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(squamora_support PUBLIC Qt6::Widgets squamora_engine)

# The info window and the about window.
add_library(squamora_infowindows STATIC
  Info.cpp Info.h ${SQUAMORA_ASSETS}/Info.ui
  Info2.cpp Info2.h ${SQUAMORA_ASSETS}/Info2.ui
  clickablelabel.cpp clickablelabel.h
  windowaccessible.cpp windowaccessible.h
)
target_include_directories(squamora_infowindows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(squamora_infowindows PUBLIC Qt6::Widgets squamora_support squamora_pictures)

# The main window.
add_library(squamora_mainwindow STATIC
  fishing.cpp fishing.h ${SQUAMORA_ASSETS}/fishing.ui
  clientsurface.cpp clientsurface.h
  entryfield.cpp entryfield.h
)
target_include_directories(squamora_mainwindow PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The design data binds the handlers through function-pointer connects.
set_property(TARGET squamora_mainwindow PROPERTY AUTOUIC_OPTIONS --connections=pmf --no-autoconnection)
target_link_libraries(squamora_mainwindow PUBLIC Qt6::Widgets squamora_engine squamora_support
  squamora_pictures squamora_infowindows)

qt_add_executable(squamora Squamora.cpp)
target_link_libraries(squamora PRIVATE squamora_mainwindow)
