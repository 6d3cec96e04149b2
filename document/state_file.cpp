// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open: the state of play written to and read from its file.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/fixed_text.h"
#include "document/records_place.h"
#include "document/state_file_layout.h"
#include "platform/prompter.h"

namespace creaseby {
namespace {

bool SamePath(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    return SameFile(a, b) ||
           std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

}  // namespace

bool CCreaseby4Doc::SaveWouldReplaceOtherFile(const std::string& path) const {
    const std::string target = FollowLinks(path).value_or(path);
    const std::string dataPath = FixedText(DataFilePath, kDataPathSize);
    if (!dataPath.empty()) {
        const RecordsPlace place = PlaceOfRecords(DataFilePath, MatchType);
        for (const std::string& kept : {dataPath, place.Path, place.Beside})
            if (SamePath(target, kept)) return true;
    }
    // Only a state of play of our own making may be replaced: any other file is somebody's work.
    FileContents existing = ReadWholeFile(target, kStateFileBytes);
    // A folder or a device is no file to lose; the write itself fails on it and says so.
    if (existing.Status == FileReadStatus::Missing || existing.Status == FileReadStatus::NotAFile)
        return false;
    return existing.Status != FileReadStatus::Read || !HasStateFileShape(existing.Bytes);
}

std::string CCreaseby4Doc::SaveRefusal(const std::string& path) const {
    if (!SaveWouldReplaceOtherFile(path)) return {};
    return path + " is not a state of play file. Nothing has been written; choose another name.";
}

bool CCreaseby4Doc::SaveState(const char* path) {
    if (const std::string why = SaveRefusal(path); !why.empty()) {
        Ask(why, kAppTitle, Buttons::Ok, Icon::Warning);
        CountFileFailure();
        return false;
    }
    auto image = std::make_unique<StateImage>();
    CaptureState(*this, *image);
    std::vector<uint8_t> bytes;
    WriteStateImage(*image, bytes);
    // Written beside the target and renamed over it, so a failed save leaves an earlier file whole.
    if (!ReplaceFile(path, bytes)) {
        Ask(std::string("The state of play could not be saved to ") + path + ".", "Error", Buttons::Ok,
            Icon::Error);
        CountFileFailure();
        return false;
    }
    StateSaved = 1;
    return true;
}

bool CCreaseby4Doc::LoadState(const char* path) {
    // The records of the data set being replaced survive in their own file, whatever becomes of the
    // file being opened: writing them is what ending the program would do anyway.
    if (DataLoaded == 1) WriteRecordsFile(DataFilePath);

    // The whole file is read and checked before any table of the document changes.
    FileContents file = ReadWholeFile(path, kStateFileBytes);
    if (file.Status == FileReadStatus::Missing || file.Status == FileReadStatus::Unreadable ||
        file.Status == FileReadStatus::NotAFile) {
        Ask(std::string("The file ") + path + " could not be opened.", "Error", Buttons::Ok, Icon::Error);
        CountFileFailure();
        return false;
    }
    auto image = std::make_unique<StateImage>();
    image->Results = Results;
    if (file.Status != FileReadStatus::Read || !ReadStateImage(file.Bytes, *image)) {
        Ask(std::string("The file ") + path +
                " is not a state of play file or is damaged. Nothing has been changed.",
            "Error", Buttons::Ok, Icon::Error);
        CountFileFailure();
        return false;
    }

    RestoreState(*image, *this);
    // The story in memory is of a match played before the Open, perhaps on other data, and the file holds
    // none: it is forgotten, while the match state the file brought is kept.
    Match.Story.Forget(StoryStatus::NoMatch);
    ResetRecordsBook();
    ReadRecordsFile(DataFilePath);
    DataLoaded = 1;
    return true;
}

}  // namespace creaseby
