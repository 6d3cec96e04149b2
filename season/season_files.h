// SPDX-License-Identifier: GPL-3.0-or-later
// New and Import: the document's tables and files, and the results and averages begun afresh.
#pragma once

#include "document/document.h"

namespace creaseby {

// New: no player data, results or averages, and no match.
bool OnNewDocument(CCreaseby4Doc& doc);

// Import of a player data text file: the teams, their players and their career figures, the data set's
// records book, and then the results (with the averages and the fixture order) reset for the new data.
ImportOutcome ImportPlayerData(CCreaseby4Doc& doc, const char* path);

}  // namespace creaseby
