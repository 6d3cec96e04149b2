# What `cmake --install` puts where, the Debian package built from it (`cpack -G DEB`) and the test of that
# package. Included at the end of the top-level CMakeLists.txt, once every target exists.

include(GNUInstallDirs)

# The version every front end reports and the package carries.
set(CREASEBY_VERSION 4.2.0)
target_compile_definitions(creaseby_core PUBLIC CREASEBY_VERSION="${CREASEBY_VERSION}")

# The desktop entry and the icon are named after the program, as the program names its windows' entry
# (QGuiApplication::desktopFileName); the AppStream component has the reverse-domain id AppStream asks for.
set(CREASEBY_DESKTOP_ID creaseby)
set(CREASEBY_COMPONENT_ID org.creaseby.Creaseby)
set(CREASEBY_MIME_TYPE application/x-creaseby-state)
string(REPLACE "/" "-" CREASEBY_MIME_ICON ${CREASEBY_MIME_TYPE})
set(CREASEBY_ICON_SIZES 16 24 32 48 64 128 256)

set(CREASEBY_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/creaseby)
set(CREASEBY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/creaseby)
set(CREASEBY_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(CREASEBY_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(TARGETS creaseby-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/one_day.txt data/first_class.txt data/test.txt data/capacity.txt
        DESTINATION ${CREASEBY_SHARE_DIR}/data)
install(FILES ${CREASEBY_RESOURCES}/help/index.html DESTINATION ${CREASEBY_SHARE_DIR}/help)

# Manual pages carry the version and the install paths; Debian wants them compressed without a timestamp.
find_program(CREASEBY_GZIP gzip)
set(CREASEBY_DATA_PATH ${CMAKE_INSTALL_FULL_DATADIR}/creaseby)
set(CREASEBY_MAN_PAGES creaseby-cli)
if(TARGET creaseby)
    list(APPEND CREASEBY_MAN_PAGES creaseby)
endif()
set(CREASEBY_MAN_OUTPUTS)
foreach(page ${CREASEBY_MAN_PAGES})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/${page}.1.in ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1 @ONLY)
    set(man ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1)
    if(CREASEBY_GZIP)
        add_custom_command(OUTPUT ${man}.gz COMMAND ${CREASEBY_GZIP} -9n -c ${man} > ${man}.gz DEPENDS ${man})
        set(man ${man}.gz)
    endif()
    list(APPEND CREASEBY_MAN_OUTPUTS ${man})
    install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The Debian changelog, compressed the same way.
set(CREASEBY_CHANGELOG ${CREASEBY_PACKAGING}/changelog)
if(CREASEBY_GZIP)
    set(CREASEBY_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${CREASEBY_CHANGELOG}
                       COMMAND ${CREASEBY_GZIP} -9n -c ${CREASEBY_PACKAGING}/changelog > ${CREASEBY_CHANGELOG}
                       DEPENDS ${CREASEBY_PACKAGING}/changelog)
endif()
add_custom_target(creaseby_docs ALL DEPENDS ${CREASEBY_MAN_OUTPUTS} ${CREASEBY_CHANGELOG})
install(FILES ${CREASEBY_PACKAGING}/copyright ${CREASEBY_CHANGELOG} DESTINATION ${CREASEBY_DOC_DIR})

# The desktop program and what the desktop needs to find it, start it and open .ckt files with it.
if(TARGET creaseby)
    install(TARGETS creaseby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    configure_file(${CREASEBY_PACKAGING}/creaseby.desktop.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_DESKTOP_ID}.desktop @ONLY)
    configure_file(${CREASEBY_PACKAGING}/creaseby.metainfo.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_COMPONENT_ID}.metainfo.xml @ONLY)
    configure_file(${CREASEBY_PACKAGING}/creaseby-mime.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_DESKTOP_ID}.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_DESKTOP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_COMPONENT_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_DESKTOP_ID}.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    foreach(size ${CREASEBY_ICON_SIZES})
        install(FILES ${CREASEBY_RESOURCES}/icons/creaseby-${size}.png
                DESTINATION ${hicolor}/${size}x${size}/apps RENAME ${CREASEBY_DESKTOP_ID}.png)
        install(FILES ${CREASEBY_RESOURCES}/icons/ckt-file-${size}.png
                DESTINATION ${hicolor}/${size}x${size}/mimetypes RENAME ${CREASEBY_MIME_ICON}.png)
    endforeach()
    install(FILES ${CREASEBY_RESOURCES}/icons/creaseby.svg
            DESTINATION ${hicolor}/scalable/apps RENAME ${CREASEBY_DESKTOP_ID}.svg)
    install(FILES ${CREASEBY_RESOURCES}/icons/ckt-file.svg
            DESTINATION ${hicolor}/scalable/mimetypes RENAME ${CREASEBY_MIME_ICON}.svg)
    # Installed straight onto this machine, the desktop learns the new file type and icons only when its
    # caches are rebuilt; a package leaves that to the package manager's triggers.
    install(CODE "set(CREASEBY_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR})")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/refresh_desktop_caches.cmake)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
