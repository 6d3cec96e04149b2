# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, the Debian package built from it (`cpack -G DEB`) and the test of that
# package. Included at the end of the top-level CMakeLists.txt, once every target exists.

include(GNUInstallDirs)

# The version every front end reports and the package carries.
set(CREASEBY_VERSION 4.2.0)
target_compile_definitions(creaseby_core INTERFACE CREASEBY_VERSION="${CREASEBY_VERSION}")

# One lowercase reverse-domain id names the AppStream component, the desktop entry, the icon, the file type's
# package file and the windows' entry in the desktop (QGuiApplication::desktopFileName), and the Flatpak.
set(CREASEBY_APP_ID org.creaseby.creaseby)
if(TARGET creaseby_app_lib)
    target_compile_definitions(creaseby_app_lib PRIVATE CREASEBY_APP_ID="${CREASEBY_APP_ID}")
endif()
set(CREASEBY_MIME_TYPE application/x-creaseby-state)
# The file type's icon carries the id too, since a Flatpak exports only the files named after its id.
string(REPLACE "/" "-" CREASEBY_MIME_ICON ${CREASEBY_MIME_TYPE})
set(CREASEBY_MIME_ICON ${CREASEBY_APP_ID}.${CREASEBY_MIME_ICON})
set(CREASEBY_ICON_SIZES 16 24 32 48 64 128 256)

set(CREASEBY_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/creaseby)
set(CREASEBY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/creaseby)
set(CREASEBY_HELP_PATH ${CMAKE_INSTALL_FULL_DATADIR}/doc/creaseby/help.html)
set(CREASEBY_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(CREASEBY_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
# debian/ holds the changelog and the copyright that both this install and dpkg-buildpackage ship.
set(CREASEBY_DEBIAN ${CMAKE_CURRENT_SOURCE_DIR}/debian)

install(TARGETS creaseby-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cpack, `cmake --install --strip`) also drops the sections a program never reads at run
# time, the compiler's notes, as Debian's own packaging does.
function(creaseby_strip_notes program)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    endif()")
endfunction()
creaseby_strip_notes(creaseby-cli)
install(FILES data/one_day.txt data/first_class.txt data/test.txt data/capacity.txt
        DESTINATION ${CREASEBY_SHARE_DIR}/data)
# The help page is documentation: the desktop program shows its own compiled-in copy.
install(FILES ${CREASEBY_RESOURCES}/help/index.html DESTINATION ${CREASEBY_DOC_DIR} RENAME help.html)
configure_file(${CREASEBY_PACKAGING}/doc-base.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc-base @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
        RENAME creaseby)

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
set(CREASEBY_CHANGELOG ${CREASEBY_DEBIAN}/changelog)
if(CREASEBY_GZIP)
    set(CREASEBY_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    add_custom_command(OUTPUT ${CREASEBY_CHANGELOG}
                       COMMAND ${CREASEBY_GZIP} -9n -c ${CREASEBY_DEBIAN}/changelog > ${CREASEBY_CHANGELOG}
                       DEPENDS ${CREASEBY_DEBIAN}/changelog)
endif()
add_custom_target(creaseby_docs ALL DEPENDS ${CREASEBY_MAN_OUTPUTS} ${CREASEBY_CHANGELOG})
install(FILES ${CREASEBY_DEBIAN}/copyright ${CREASEBY_CHANGELOG} DESTINATION ${CREASEBY_DOC_DIR})
# The reasons the package's files are where they are, for lintian.
install(FILES ${CREASEBY_PACKAGING}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME creaseby)

# The desktop program and what the desktop needs to find it, start it and open .ckt files with it.
if(TARGET creaseby)
    install(TARGETS creaseby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    creaseby_strip_notes(creaseby)
    configure_file(${CREASEBY_PACKAGING}/creaseby.desktop.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.desktop @ONLY)
    configure_file(${CREASEBY_PACKAGING}/creaseby.metainfo.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.metainfo.xml @ONLY)
    configure_file(${CREASEBY_PACKAGING}/creaseby-mime.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    foreach(size ${CREASEBY_ICON_SIZES})
        install(FILES ${CREASEBY_RESOURCES}/icons/creaseby-${size}.png
                DESTINATION ${hicolor}/${size}x${size}/apps RENAME ${CREASEBY_APP_ID}.png)
        install(FILES ${CREASEBY_RESOURCES}/icons/ckt-file-${size}.png
                DESTINATION ${hicolor}/${size}x${size}/mimetypes RENAME ${CREASEBY_MIME_ICON}.png)
    endforeach()
    install(FILES ${CREASEBY_RESOURCES}/icons/creaseby.svg
            DESTINATION ${hicolor}/scalable/apps RENAME ${CREASEBY_APP_ID}.svg)
    install(FILES ${CREASEBY_RESOURCES}/icons/ckt-file.svg
            DESTINATION ${hicolor}/scalable/mimetypes RENAME ${CREASEBY_MIME_ICON}.svg)
    # Installed straight onto this machine, the desktop learns the new file type and icons only when its
    # caches are rebuilt; a package leaves that to the package manager's triggers.
    install(CODE "set(CREASEBY_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR})")
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/refresh_desktop_caches.cmake)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
