// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli check [--strict] FILE...: player data files checked as the import reads them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace creaseby {

// The help of the subcommand, as "check --help" prints it.
std::string CheckHelp();

// Prints every problem of each file as "FILE:LINE:COLUMN: error: ..." or "...: warning: ..." on out, and
// a bad option on err. Returns the exit status: 0 when every file would import, 1 when one would be refused
// or cannot be read (or, with --strict, has a warning), 2 for a bad option or no file.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace creaseby
