# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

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
# The print module, loaded at the first print, beside the program's private files.
get_target_property(SQUAMORA_MODULE_DIR squamora_print SQUAMORA_MODULE_DIR)
set_target_properties(squamora_print PROPERTIES INSTALL_RPATH "")
install(TARGETS squamora_print LIBRARY DESTINATION ${SQUAMORA_MODULE_DIR})
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own tools strip a program and a library.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${CMAKE_INSTALL_BINDIR}/squamora ${SQUAMORA_MODULE_DIR}/libsquamora_print.so)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
")
install(FILES ${PROJECT_SOURCE_DIR}/assets/help/squamora.htm ${PROJECT_SOURCE_DIR}/assets/help/fang-bewerten.png
  ${PROJECT_SOURCE_DIR}/assets/help/fangmeldung.png DESTINATION ${SQUAMORA_HELP_SUBDIR})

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

# The package's documents: the licence in Debian's machine-readable copyright
# format, the changelog of a native package and the manual page, the last two
# compressed as Debian keeps them. gzip -n leaves out name and time, so the
# same text always gives the same bytes.
find_program(SQUAMORA_GZIP gzip REQUIRED)
set(SQUAMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/squamora)
set(SQUAMORA_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
set(SQUAMORA_MANPAGE_GZ ${PROJECT_BINARY_DIR}/packaging/squamora.1.gz)
add_custom_command(OUTPUT ${SQUAMORA_CHANGELOG_GZ}
  COMMAND ${SQUAMORA_GZIP} -9n -c ${SQUAMORA_PACKAGING}/changelog > ${SQUAMORA_CHANGELOG_GZ}
  DEPENDS ${SQUAMORA_PACKAGING}/changelog VERBATIM)
add_custom_command(OUTPUT ${SQUAMORA_MANPAGE_GZ}
  COMMAND ${SQUAMORA_GZIP} -9n -c ${SQUAMORA_PACKAGING}/squamora.1 > ${SQUAMORA_MANPAGE_GZ}
  DEPENDS ${SQUAMORA_PACKAGING}/squamora.1 VERBATIM)
add_custom_target(squamora_documents ALL DEPENDS ${SQUAMORA_CHANGELOG_GZ} ${SQUAMORA_MANPAGE_GZ})
install(FILES ${SQUAMORA_PACKAGING}/copyright ${SQUAMORA_CHANGELOG_GZ} DESTINATION ${SQUAMORA_DOC_DIR})
# German, yet in the manual's main section: the program speaks only German,
# and `man squamora` finds it under every locale.
install(FILES ${SQUAMORA_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# What Debian's checker takes for faults and is none (German words).
install(FILES ${SQUAMORA_PACKAGING}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME squamora)

# The Debian package: squamora_1.0.0.3_<arch>.deb, installing into /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME squamora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Das Squamora-Team")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Das Squamora-Team <squamora@squamora.invalid>")
# The libraries the program links come from dpkg-shlibdeps; Qt's window-system
# plugins, SQLite (for the catch log, from its first use on) and libxlsxwriter
# (for the first workbook written) are loaded at run time and are named here.
# SQLite 3.37 brought SQLITE_OPEN_EXRESCODE.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsqlite3-0 (>= 3.37), libxlsxwriter4 (>= 1.1.4)")
# German texts of Qt's own dialogs, the opener of the help document, Liberation
# Sans, which has the widths of Arial that the small windows were laid out for,
# and Qt's Wayland plugin, so that Wayland desktops run the program natively
# rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, fonts-liberation2, qt6-wayland")
# Control files with the modes dpkg itself gives them (0644, scripts 0755).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
