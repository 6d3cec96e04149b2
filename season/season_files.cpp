// SPDX-License-Identifier: GPL-3.0-or-later
#include "season/season_files.h"

#include "engine/engine.h"
#include "stats/stats.h"

namespace creaseby {

bool OnNewDocument(CCreaseby4Doc& doc) {
    doc.ReleaseRecords();
    doc.ClearAll();
    ResetResults(doc);
    ResetMatchState(doc);
    return true;
}

ImportOutcome ImportPlayerData(CCreaseby4Doc& doc, const char* path) {
    const ImportOutcome outcome = doc.LoadPlayerData(path);
    if (outcome == ImportOutcome::Imported) ResetResults(doc);
    return outcome;
}

}  // namespace creaseby
