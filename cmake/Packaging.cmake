# Squamora on a Linux desktop: what `cmake --install` puts where, and the
# Debian package that CPack builds from it (`make package`).
include(GNUInstallDirs)

set(SQUAMORA_DESKTOP_ID org.squamora.Squamora)
set(SQUAMORA_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(SQUAMORA_PICTURES ${PROJECT_SOURCE_DIR}/assets/pictures)
# The help document lies in the program's data folder.
set(SQUAMORA_HELP_SUBDIR ${CMAKE_INSTALL_DATADIR}/squamora)

# The program links only system libraries: no search path of its own.
set_target_properties(squamora PROPERTIES INSTALL_RPATH "")
install(TARGETS squamora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/help/squamora.htm DESTINATION ${SQUAMORA_HELP_SUBDIR})

# The desktop entry starts the program in the help document's folder, since
# the program opens "squamora.htm" from its working directory. That folder
# is known only when installing (`--prefix`, or CPack's /usr), so the entry
# is written then. The copy written now, for this build's prefix, is the one
# the tests check.
set(SQUAMORA_DESKTOP_ENTRY_IN ${SQUAMORA_PACKAGING}/${SQUAMORA_DESKTOP_ID}.desktop.in)
set(SQUAMORA_HELP_DIR ${CMAKE_INSTALL_FULL_DATADIR}/squamora)
configure_file(${SQUAMORA_DESKTOP_ENTRY_IN}
  ${PROJECT_BINARY_DIR}/packaging/${SQUAMORA_DESKTOP_ID}.desktop @ONLY)
set(SQUAMORA_INSTALLED_ENTRY ${PROJECT_BINARY_DIR}/packaging/installed/${SQUAMORA_DESKTOP_ID}.desktop)
install(CODE "
  set(SQUAMORA_HELP_DIR \"\${CMAKE_INSTALL_PREFIX}/${SQUAMORA_HELP_SUBDIR}\")
  configure_file(\"${SQUAMORA_DESKTOP_ENTRY_IN}\" \"${SQUAMORA_INSTALLED_ENTRY}\" @ONLY)
")
install(FILES ${SQUAMORA_INSTALLED_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${SQUAMORA_PACKAGING}/${SQUAMORA_DESKTOP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${SQUAMORA_DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SQUAMORA_DESKTOP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The application icon in the hicolor theme: the task-bar sizes, the larger
# ones for software centres, and the drawing itself.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${SQUAMORA_PICTURES}/squamora-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${SQUAMORA_DESKTOP_ID}.png)
endforeach()
install(FILES ${SQUAMORA_PICTURES}/squamora.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${SQUAMORA_DESKTOP_ID}.svg)

# The Debian package: squamora_1.0.0.3_<arch>.deb, installing into /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME squamora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Die Squamora-Autoren")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Squamora ist ein kleiner Rechner für Angler: Zu einer Fischart berechnet er
aus der Länge das zu erwartende Gewicht oder aus dem Gewicht die Länge, über
den K-Faktor der Art. 21 Fischarten sind eingebaut, weitere lassen sich in
einer Einstellungsdatei ergänzen.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Die Squamora-Autoren <squamora@squamora.invalid>")
# The libraries the program links come from dpkg-shlibdeps; Qt's window-system
# plugins are loaded at run time and are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# German texts of Qt's own dialogs, the opener of the help document, and
# Liberation Sans, which has the widths of Arial that the small windows were
# laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, fonts-liberation2")
include(CPack)
