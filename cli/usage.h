// SPDX-License-Identifier: GPL-3.0-or-later
// The texts creaseby-cli prints for --help, --version and a command line it cannot take.
#pragma once

#include <string_view>

namespace creaseby {

// The one-line usage, ended by a line feed.
std::string_view CliUsage();

// The usage, the options and every command, as --help prints them.
std::string_view CliHelp();

// "creaseby-cli " and the program's version, ended by a line feed.
std::string_view CliVersion();

}  // namespace creaseby
