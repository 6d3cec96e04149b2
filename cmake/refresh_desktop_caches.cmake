# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: rebuilds the MIME database and the desktop entries' MIME cache under the install
# prefix, so that .ckt files open in creaseby at once, and refreshes an icon cache that is already there (one
# that is not is better left unmade: GTK reads the folders then, and a cache nobody refreshes goes stale).
# A staged install (DESTDIR, as cpack makes) skips it all: the package manager's triggers do the same.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
set(share "${CMAKE_INSTALL_PREFIX}/${CREASEBY_INSTALL_DATADIR}")
set(steps "update-mime-database|${share}/mime" "update-desktop-database|-q|${share}/applications")
if(EXISTS "${share}/icons/hicolor/icon-theme.cache")
    list(APPEND steps "gtk-update-icon-cache|-q|-t|-f|${share}/icons/hicolor")
endif()
foreach(step ${steps})
    string(REPLACE "|" ";" words "${step}")
    list(POP_FRONT words tool)
    find_program(CREASEBY_TOOL_${tool} ${tool})
    if(CREASEBY_TOOL_${tool})
        string(REPLACE ";" " " shown "${words}")
        message(STATUS "Refreshing: ${tool} ${shown}")
        execute_process(COMMAND ${CREASEBY_TOOL_${tool}} ${words} OUTPUT_QUIET ERROR_QUIET)
    endif()
endforeach()
