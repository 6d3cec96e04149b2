// SPDX-License-Identifier: GPL-3.0-or-later
// The whole session as the desktop keeps it for recovery after a crash: the state of play (as Save writes
// it), the records book as it stands in memory, the last match (its scorecards and story) and what the view
// showed (the page, the series in progress), with a note of the records file on disk, so that a book
// another session wrote since can be told apart. Not a state of play file: it starts with kRecoveryMark.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/records_book.h"

namespace creaseby {

class CCreaseby4View;

// The session of the view and its document.
std::vector<uint8_t> RecoveryImage(const CCreaseby4View& view);

// What a recovery brought back beyond the state of play, for the shell to finish with.
struct RecoveredSession {
    // The book the crashed session held; the document holds the one on disk until the shell decides.
    std::unique_ptr<RecordsBook> Records;
    // The records file on disk is not the one the crashed session last knew: another session wrote it.
    bool RecordsChangedOnDisk = false;
};

// Restores the session in the image into the view and its document: the state of play as Open restores
// it, then the last match and the view's state. Nothing when the image is not a whole recovery image (the
// document is then as it was), with the reason in why.
std::unique_ptr<RecoveredSession> RestoreRecoveryImage(CCreaseby4View& view,
                                                       const std::vector<uint8_t>& image, std::string& why);

// The recovered book made the document's (the default answer when the file on disk changed).
void KeepRecoveredRecords(CCreaseby4View& view, const RecoveredSession& session);

}  // namespace creaseby
