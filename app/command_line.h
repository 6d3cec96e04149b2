// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's own options, read before any window exists so that --help works without a display.
#pragma once

#include <QStringList>
#include <optional>

namespace creaseby {

// --help and --version print to standard output and end the program with status 0. Anything else is left
// for Qt, which takes its own options (-platform, -style ...) out of the command line.
std::optional<int> RunInformationOption(int argc, char** argv);

// After Qt has taken its options: an option still left is unknown, and so is a second file; either ends the
// program with a short usage on standard error and status 2. Otherwise arguments is left holding at most
// the file to open ("--" ends the options, for a file whose name starts with a hyphen), or "--edit" and the
// player data file to edit.
std::optional<int> TakeFileArgument(QStringList& arguments);

inline constexpr char kEditOption[] = "--edit";

}  // namespace creaseby
