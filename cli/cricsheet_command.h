// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli cricsheet SOURCE... out=FILE.txt [form=...] [from=...] [to=...] [teams=...] [gender=...]
// [styles=FILE.csv] [keepers=FILE.csv]: player data from Cricsheet's match files.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cricsheet/conversion.h"

namespace creaseby {

std::string_view CricsheetUsage();

// The usage, what the subcommand does, each option with what it does, and the exit statuses.
std::string CricsheetHelp();

// Runs the subcommand: the report on out, faults on err. Exit status 0 when the file was written, 1 when it
// was written but some match files could not be read, or when nothing could be written, 2 for a bad option.
int RunCricsheetCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace creaseby
