// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a conversion (SOURCE... out=FILE.txt form=... and so on), as the command line and the desktop
// program's dialog hand them over, checked and read into a request.
#pragma once

#include <string>
#include <vector>

#include "cricsheet/conversion.h"

namespace creaseby::cricsheet {

// Reads the words into a request and the path of the player data file to write; on a fault gives false and
// says why in a sentence that names the option. The files named by styles= and keepers= are read here, and
// an existing file at the output path must be player data (nothing else is ever replaced).
bool ReadRequestWords(const std::vector<std::string>& words, ConversionRequest& request, std::string& outPath,
                      std::string& why);

}  // namespace creaseby::cricsheet
