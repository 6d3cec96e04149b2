# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` builds a package of each install component, as debian/ does: creaseby-cli (the command
# line, its data and help, no Qt) and, when Qt 6 is there, creaseby (the desktop program). Their
# dependencies come from the libraries the programs link (dpkg-shlibdeps), not from a list kept by hand.

set(CREASEBY_PACKAGE_MAINTAINER "Creaseby developers <maintainers@creaseby.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME creaseby)
set(CPACK_PACKAGE_VERSION ${CREASEBY_VERSION})
set(CPACK_PACKAGE_VENDOR "Creaseby developers")
set(CPACK_PACKAGE_CONTACT ${CREASEBY_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TARGET creaseby)
    list(APPEND CPACK_COMPONENTS_ALL desktop)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CREASEBY_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The descriptions as debian/control words them; wrapped by hand, since the control file keeps the lines.
set(CREASEBY_PACKAGE_ABOUT "Creaseby plays one-day, first-class and test cricket matches ball by ball,
each delivery decided by chance weighted by the batsman's and the bowler's
career figures, the pitch and the state of the game. It keeps scorecards,
batting and bowling averages, a records book and the results of series and
championships.
.")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME creaseby-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION "cricket simulator playing matches from career statistics (command line)
${CREASEBY_PACKAGE_ABOUT}
This package holds the command-line program creaseby-cli for batch work and
forecasts over many machines, sample player data and a help page.")
# Before 4.2.1 one package, creaseby, held creaseby-cli too.
set(CPACK_DEBIAN_CLI_PACKAGE_BREAKS "creaseby (<< 4.2.1)")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "creaseby (<< 4.2.1)")

set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME creaseby)
set(CPACK_COMPONENT_DESKTOP_DESCRIPTION "cricket simulator playing matches from career statistics
${CREASEBY_PACKAGE_ABOUT}
This package holds the desktop program creaseby.")
# The data, the help page and the command line come from creaseby-cli; the one need no library shows is
# the metric-compatible Liberation fonts the pages' columns are measured in.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS "creaseby-cli (= ${CREASEBY_VERSION}), fonts-liberation2")

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "Creaseby: configure with -DCMAKE_INSTALL_PREFIX=/usr before building the Debian packages, "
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
