# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, the Debian packages built from it (`cpack -G DEB`) and the test of
# them. Included at the end of the top-level CMakeLists.txt, once every target exists. Every file belongs to
# one of two components, one package each: cli (creaseby-cli, its manual page, the sample data and the help
# page; no Qt) and desktop (the desktop program and what the desktop needs to find and start it).

include(GNUInstallDirs)

# The version every front end reports and the packages carry: the project's, which debian/changelog's
# newest entry repeats (a test compares them).
set(CREASEBY_VERSION ${PROJECT_VERSION})
target_compile_definitions(creaseby_core INTERFACE CREASEBY_VERSION="${CREASEBY_VERSION}")

# One lowercase reverse-domain id names the AppStream component, the desktop entry, the icon, the file type's
# package file and the windows' entry in the desktop (QGuiApplication::desktopFileName).
set(CREASEBY_APP_ID org.creaseby.creaseby)
if(TARGET creaseby_app_lib)
    target_compile_definitions(creaseby_app_lib PRIVATE CREASEBY_APP_ID="${CREASEBY_APP_ID}")
endif()
set(CREASEBY_MIME_TYPE application/x-creaseby-state)
# The file type's icon carries the id too, so that every file given to the desktop is named after it.
string(REPLACE "/" "-" CREASEBY_MIME_ICON ${CREASEBY_MIME_TYPE})
set(CREASEBY_MIME_ICON ${CREASEBY_APP_ID}.${CREASEBY_MIME_ICON})
set(CREASEBY_ICON_SIZES 16 24 32 48 64 128 256)

set(CREASEBY_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/creaseby)
# Each package has its documentation folder; the help page goes with the command line, which the desktop
# program's package depends on.
set(CREASEBY_CLI_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/creaseby-cli)
set(CREASEBY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/creaseby)
set(CREASEBY_HELP_PATH ${CMAKE_INSTALL_FULL_DATADIR}/doc/creaseby-cli/help.html)
set(CREASEBY_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/resources)
set(CREASEBY_PACKAGING ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
# debian/ holds the changelog and the copyright that both this install and dpkg-buildpackage ship.
set(CREASEBY_DEBIAN ${CMAKE_CURRENT_SOURCE_DIR}/debian)

install(TARGETS creaseby-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cli)
# A stripped install (cpack, `cmake --install --strip`) also drops the sections a program never reads at run
# time, the compiler's notes, as Debian's own packaging does.
function(creaseby_strip_notes program component)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    endif()" COMPONENT ${component})
endfunction()
creaseby_strip_notes(creaseby-cli cli)
install(FILES data/one_day.txt data/first_class.txt data/test.txt data/capacity.txt
        DESTINATION ${CREASEBY_SHARE_DIR}/data COMPONENT cli)
# The help page is documentation: the desktop program shows its own compiled-in copy.
install(FILES ${CREASEBY_RESOURCES}/help/index.html DESTINATION ${CREASEBY_CLI_DOC_DIR} RENAME help.html
        COMPONENT cli)
configure_file(${CREASEBY_PACKAGING}/doc-base.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc-base @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
        RENAME creaseby-cli COMPONENT cli)

# Manual pages carry the version and the install paths; Debian wants them compressed without a timestamp.
find_program(CREASEBY_GZIP gzip)
set(CREASEBY_DATA_PATH ${CMAKE_INSTALL_FULL_DATADIR}/creaseby)
set(CREASEBY_MAN_PAGES creaseby-cli)
set(CREASEBY_MAN_COMPONENT_creaseby-cli cli)
set(CREASEBY_MAN_COMPONENT_creaseby desktop)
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
    install(FILES ${man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${CREASEBY_MAN_COMPONENT_${page}})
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
install(FILES ${CREASEBY_DEBIAN}/copyright ${CREASEBY_CHANGELOG} DESTINATION ${CREASEBY_CLI_DOC_DIR}
        COMPONENT cli)
# The reasons the package's files are where they are, for lintian.
install(FILES ${CREASEBY_PACKAGING}/creaseby-cli.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME creaseby-cli COMPONENT cli)

# The desktop program and what the desktop needs to find it, start it and open .ckt files with it.
if(TARGET creaseby)
    install(TARGETS creaseby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT desktop)
    creaseby_strip_notes(creaseby desktop)
    install(FILES ${CREASEBY_DEBIAN}/copyright ${CREASEBY_CHANGELOG} DESTINATION ${CREASEBY_DOC_DIR}
            COMPONENT desktop)
    install(FILES ${CREASEBY_PACKAGING}/creaseby.lintian-overrides
            DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME creaseby COMPONENT desktop)
    configure_file(${CREASEBY_PACKAGING}/creaseby.desktop.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.desktop @ONLY)
    configure_file(${CREASEBY_PACKAGING}/creaseby.metainfo.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.metainfo.xml @ONLY)
    configure_file(${CREASEBY_PACKAGING}/creaseby-mime.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${CREASEBY_APP_ID}.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT desktop)
    set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    foreach(size ${CREASEBY_ICON_SIZES})
        install(FILES ${CREASEBY_RESOURCES}/icons/creaseby-${size}.png
                DESTINATION ${hicolor}/${size}x${size}/apps RENAME ${CREASEBY_APP_ID}.png COMPONENT desktop)
        install(FILES ${CREASEBY_RESOURCES}/icons/ckt-file-${size}.png
                DESTINATION ${hicolor}/${size}x${size}/mimetypes RENAME ${CREASEBY_MIME_ICON}.png COMPONENT desktop)
    endforeach()
    install(FILES ${CREASEBY_RESOURCES}/icons/creaseby.svg
            DESTINATION ${hicolor}/scalable/apps RENAME ${CREASEBY_APP_ID}.svg COMPONENT desktop)
    install(FILES ${CREASEBY_RESOURCES}/icons/ckt-file.svg
            DESTINATION ${hicolor}/scalable/mimetypes RENAME ${CREASEBY_MIME_ICON}.svg COMPONENT desktop)
    # Installed straight onto this machine, the desktop learns the new file type and icons only when its
    # caches are rebuilt; a package leaves that to the package manager's triggers.
    install(CODE "set(CREASEBY_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR})" COMPONENT desktop)
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/refresh_desktop_caches.cmake COMPONENT desktop)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
