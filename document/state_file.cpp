// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open: the state of play written to and read from its file.
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/fixed_text.h"
#include "document/recovery_mark.h"
#include "document/state_file_layout.h"
#include "document/write_over_rule.h"
#include "platform/prompter.h"

namespace creaseby {

bool CCreaseby4Doc::SaveWouldReplaceOtherFile(const std::string& path) const {
    if (WritesOverDataOrRecords(path, *this)) return true;
    const std::string target = FollowLinks(path).value_or(path);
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
    std::string reason;
    if (!ReplaceFile(path, bytes, &reason)) {
        Ask(std::string("The state of play could not be saved to ") + path + ": " + reason + ".", "Error",
            Buttons::Ok, Icon::Error);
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
    FileContents file = ReadWholeFile(path, kLargestStateFileBytes);
    if (file.Status == FileReadStatus::Missing || file.Status == FileReadStatus::Unreadable ||
        file.Status == FileReadStatus::NotAFile) {
        Ask(std::string("The file ") + path + " could not be opened.", "Error", Buttons::Ok, Icon::Error);
        CountFileFailure();
        return false;
    }
    // The desktop's recovery file holds more than a state of play and is offered at start, not opened.
    if (file.Status == FileReadStatus::Read && IsRecoveryFile(file.Bytes)) {
        Ask(std::string("The file ") + path +
                " is a recovery file, not a state of play file: Creaseby offers it when it starts after "
                "ending without Exit. Nothing has been changed.",
            "Error", Buttons::Ok, Icon::Error);
        CountFileFailure();
        return false;
    }
    if (file.Status != FileReadStatus::Read || !RestoreStateOfPlay(file.Bytes)) {
        Ask(std::string("The file ") + path +
                " is not a state of play file or is damaged. Nothing has been changed.",
            "Error", Buttons::Ok, Icon::Error);
        CountFileFailure();
        return false;
    }
    return true;
}

bool CCreaseby4Doc::RestoreStateOfPlay(const std::vector<uint8_t>& bytes) {
    auto image = std::make_unique<StateImage>();
    image->Results = Results;
    if (bytes.size() > kStateFileBytes || !ReadStateImage(bytes, *image)) return false;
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
