# What `cmake --install` puts where, and the Debian package made from it with
# `cpack -G DEB`. The real programs live in libexec; bin holds two small
# commands that give them the working directory they read their files from.
include(GNUInstallDirs)

set(KESTRAVA_APP_ID org.kestrava.Kestrava)
set(KESTRAVA_INSTALL_LIBEXEC ${CMAKE_INSTALL_LIBEXECDIR}/kestrava)
set(KESTRAVA_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/kestrava)

# The commands in bin find the programs and the data from their own place, so
# the installed tree works under any prefix and after being moved.
file(RELATIVE_PATH KESTRAVA_BIN_TO_LIBEXEC ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/kestrava)
file(RELATIVE_PATH KESTRAVA_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/kestrava)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
foreach(program kestrava kestrava-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${KESTRAVA_INSTALL_LIBEXEC})
    configure_file(${packaging}/${program}.in ${CMAKE_BINARY_DIR}/packaging/${program} @ONLY)
    install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${packaging}/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/prepare-workdir DESTINATION ${KESTRAVA_INSTALL_LIBEXEC})

# The files of data/FILES (cmake/data_files.cmake), and the list itself for
# prepare-workdir.
install(FILES ${KESTRAVA_SHIPPED_FILES} ${CMAKE_SOURCE_DIR}/data/FILES
        DESTINATION ${KESTRAVA_INSTALL_DATA})
# The catalogues' sources and licence travel with them.
install(FILES ${CMAKE_SOURCE_DIR}/data/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME README.data.md)
install(FILES ${CMAKE_SOURCE_DIR}/docs/accuracy.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian's machine-readable copyright file: the program's licence and each
# data source's own.
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(TARGET kestrava)
  install(FILES ${packaging}/${KESTRAVA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${packaging}/${KESTRAVA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${packaging}/${KESTRAVA_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${packaging}/icons/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KESTRAVA_APP_ID}.png)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrava)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrava")
set(CPACK_PACKAGE_CONTACT "Kestrava developers <maintainers@kestrava.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop planetarium for one observer at one place")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrava draws the sky of your place for any date and clock time from 1900 to 2100: a\n"
    "round horizon view with stars, constellation figures, nebulae, your own marks, the\n"
    "Sun, the Moon with its phase and the planets, and a zoomable star chart in right\n"
    "ascension and declination with stars to tenth magnitude and a camera frame.\n"
    "kestrava-cli prints positions and renders both views as pictures.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps names the Qt 6 and C++ runtime packages the programs link to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The clock zones come from the system's time-zone data; Qt finds no zone without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata")
# The pictures' captions need a font; any will do, this one is small. Plate
# solving runs solve-field against the Tycho-2 index files of fields from
# about 0.5 to 30 deg.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, astrometry.net, astrometry-data-tycho2-08, "
    "astrometry-data-tycho2-09, astrometry-data-tycho2-10-19")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
set(CPACK_STRIP_FILES ON)
include(CPack)
