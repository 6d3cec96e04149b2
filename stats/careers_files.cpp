// SPDX-License-Identifier: GPL-3.0-or-later
// Where the new file and its records book may go, and writing them.
#include <cstring>
#include <memory>

#include "document/document.h"
#include "document/file_io.h"
#include "document/file_lock.h"
#include "document/fixed_text.h"
#include "document/player_data_text.h"
#include "document/player_data_writer.h"
#include "document/records_file_fit.h"
#include "document/records_file_layout.h"
#include "document/records_place.h"
#include "document/write_over_rule.h"
#include "stats/careers.h"

namespace creaseby {
namespace {

// A player data file is far shorter than this; what lies beyond is never needed to tell one.
constexpr size_t kLookedAt = 1 << 20;

// The loaded data file and its records book are the season's own: nothing carried forward replaces them,
// by whatever name reaches them.
bool IsSeasonFile(const CCreaseby4Doc& doc, const std::string& path) {
    return WritesOverDataOrRecords(path, doc);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

std::string CareersTargetRefusal(const CCreaseby4Doc& doc, const std::string& path) {
    const std::string tail = " Nothing has been written; choose another name.";
    if (path.empty()) return "No file was named for the new player data." + tail;
    if (path.size() >= sizeof doc.DataFilePath)
        return path + " is longer than the " + std::to_string(sizeof doc.DataFilePath - 1) +
               " characters an import takes." + tail;
    const RecordsPlace place = PlaceOfRecords(path.c_str(), doc.MatchType);
    if (place.Path.empty()) return path + " cannot hold player data." + tail;
    if (IsSeasonFile(doc, path) || IsSeasonFile(doc, place.Path) || IsSeasonFile(doc, place.Beside))
        return path + " is this season's player data file, or its records book would be this season's." +
               tail;
    // Only player data may be replaced: any other file is somebody's work.
    const std::string target = FollowLinks(path).value_or(path);
    FileContents existing = ReadFileStart(target, kLookedAt);
    if (existing.Status == FileReadStatus::NotAFile) return path + " is not a file." + tail;
    if (existing.Status != FileReadStatus::Missing &&
        (existing.Status != FileReadStatus::Read ||
         ReadPlayerDataText(existing.Bytes).Verdict == ImportVerdict::NotRecognised))
        return path + " is not a player data file." + tail;
    // The new file's book is replaced too: only by a book.
    const FileContents book = ReadWholeFile(FollowLinks(place.Path).value_or(place.Path), kRecordsFileBytes);
    if (book.Status != FileReadStatus::Missing &&
        (book.Status != FileReadStatus::Read || book.Bytes.size() != kRecordsFileBytes))
        return place.Path + ", where the records book of " + path + " would go, is not a records book." +
               tail;
    FileLock probe;
    if (probe.TryLock(place.Path) == LockResult::HeldByOther)
        return "Another session holds the records book " + place.Path + " of " + path + "." + tail;
    return "";
}

CareersWritten WriteCareers(CCreaseby4Doc& doc, const CareersPlan& plan, const std::string& path,
                            CareersRecords records) {
    CareersWritten result;
    auto fail = [&](const std::string& message) {
        doc.CountFileFailure();
        result.Message = message;
        return result;
    };
    if (!plan.Ready) return fail(plan.Refusal);
    const std::string refusal = CareersTargetRefusal(doc, path);
    if (!refusal.empty()) return fail(refusal);

    const std::vector<uint8_t> bytes = WritePlayerDataText(plan.Draft);
    if (ReadPlayerDataText(bytes).Verdict != ImportVerdict::Accepted)
        return fail(
            "The careers carried forward do not make a file the import takes. Nothing has been written.");
    std::string reason;
    if (!ReplaceFile(path, bytes, &reason))
        return fail("The player data could not be written to " + path + ": " + reason + ".");

    // The new file's book: this season's as it stands, or an empty one, so that a book an earlier file of
    // that name left behind does not come back.
    auto book = std::make_unique<RecordsBook>();
    if (records == CareersRecords::Carry) {
        *book = doc.Records;
    } else {
        std::memset(book.get(), 0, sizeof *book);
        EmptyRecordsBook(*book);
    }
    std::vector<uint8_t> image;
    WriteRecordsImage(*book, image);
    const RecordsPlace place = PlaceOfRecords(path.c_str(), doc.MatchType);
    const bool folder = !place.Elsewhere || MakePrivateFolders(FolderOf(place.Path), reason);
    if (!folder || !ReplaceFile(place.Path, image, &reason))
        return fail("The player data was written to " + path +
                    ", but its records book could not be written to " + place.Path + ": " + reason + ".");

    result.Ok = true;
    result.Message =
        "Careers carried forward over " + plan.Season + ": " + std::to_string(plan.Changes.size()) +
        " players written to " + path + ", with " +
        (records == CareersRecords::Carry ? "this season's records book" : "an empty records book") + " in " +
        place.Path + ".";
    return result;
}

}  // namespace creaseby
