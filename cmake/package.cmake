# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` builds one package, creaseby, from the install rules. Its dependencies come from the
# libraries the programs link (dpkg-shlibdeps), not from a list kept by hand.

set(CREASEBY_PACKAGE_MAINTAINER "Creaseby developers <maintainers@creaseby.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME creaseby)
set(CPACK_PACKAGE_VERSION ${CREASEBY_VERSION})
set(CPACK_PACKAGE_VENDOR "Creaseby developers")
set(CPACK_PACKAGE_CONTACT ${CREASEBY_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cricket simulator playing matches from career statistics")
# Wrapped by hand: the Debian control file keeps the lines as they are written.
set(CREASEBY_PACKAGE_HOLDS "The package holds the desktop program creaseby, the command-line program
creaseby-cli for batch work, sample player data and a help page.")
if(NOT TARGET creaseby)
    set(CREASEBY_PACKAGE_HOLDS "The package holds the command-line program creaseby-cli, sample player data
and a help page.")
endif()
set(CPACK_PACKAGE_DESCRIPTION
    "Creaseby plays one-day, first-class and test cricket matches ball by ball,
each delivery decided by chance weighted by the batsman's and the bowler's
career figures, the pitch and the state of the game. It keeps scorecards,
batting and bowling averages, a records book and the results of series and
championships.
.
${CREASEBY_PACKAGE_HOLDS}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CREASEBY_PACKAGE_MAINTAINER})
# Not "games": Debian keeps that section for programs installed under /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The one need no library shows: the pages' columns are measured in the metric-compatible Liberation fonts.
if(TARGET creaseby)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "Creaseby: configure with -DCMAKE_INSTALL_PREFIX=/usr before building the Debian package, "
                   "so that the manual pages name the package's paths")
endif()

include(CPack)

# The manual pages list every command, subcommand and option --help lists (creaseby-cli's from its command
# table), and the pages installed are the pages generated.
if(CREASEBY_TESTS)
    find_package(Python3 COMPONENTS Interpreter REQUIRED)
    set(CREASEBY_MAN_TEST_ARGUMENTS ${CMAKE_CURRENT_BINARY_DIR}
        $<TARGET_FILE:creaseby-cli> ${CMAKE_CURRENT_BINARY_DIR}/man/creaseby-cli.1)
    if(TARGET creaseby)
        list(APPEND CREASEBY_MAN_TEST_ARGUMENTS $<TARGET_FILE:creaseby> ${CMAKE_CURRENT_BINARY_DIR}/man/creaseby.1)
    endif()
    add_test(NAME man_pages_list_what_help_lists
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/man_pages_test.py
                     ${CREASEBY_MAN_TEST_ARGUMENTS})
    set_tests_properties(man_pages_list_what_help_lists PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/app/tests/lsan.supp")
endif()

if(CREASEBY_TESTS AND CREASEBY_SYSTEM_TESTS)
    add_test(NAME package_installs_and_validates
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_test.sh ${CMAKE_CURRENT_SOURCE_DIR}
                     ${CMAKE_CURRENT_BINARY_DIR}/package-test)
    set_tests_properties(package_installs_and_validates PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200)
    # The README's recipes for many machines, each with daemons, ports and folders of its own.
    foreach(recipe slurm_job_array:slurm_test gnu_parallel_shards:parallel_test)
        string(REPLACE ":" ";" recipe ${recipe})
        list(GET recipe 0 name)
        list(GET recipe 1 script)
        add_test(NAME ${name}
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/${script}.sh ${CMAKE_CURRENT_SOURCE_DIR}
                         $<TARGET_FILE:creaseby-cli> ${CMAKE_CURRENT_BINARY_DIR}/${name})
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
    endforeach()
endif()
