// SPDX-License-Identifier: GPL-3.0-or-later
// What the import will make of a data file's records book once the file holds the teams of a draft: the
// book is kept when it still fits them, and set aside as damaged when it does not.
#pragma once

#include <string>

#include "document/player_data_draft.h"

namespace creaseby {

enum class RecordsOutlook {
    NoBook,     // the data file has no records book yet
    StillFits,  // the book would be read: its records stand against the teams now in their places
    SetAside,   // the book would be set aside as damaged and the records start afresh
};

struct RecordsBookOutlook {
    RecordsOutlook What = RecordsOutlook::NoBook;
    std::string Book;  // the records file the import would read
};

// The book of the data file at dataPath (full path) for the draft's form of cricket, as the import would
// find and judge it after the draft is saved there.
RecordsBookOutlook OutlookOfRecords(const std::string& dataPath, const PlayerDataDraft& draft);

}  // namespace creaseby
