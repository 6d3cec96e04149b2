// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window over a document whose message boxes, file dialogs and team-selection dialog answer
// from a script, as creaseby-cli answers them: for the tests and the benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/unsaved_work.h"
#include "cli/dialog_script.h"
#include "platform/file_trouble.h"
#include "platform/scripted.h"

namespace creaseby {

class CCreaseby4Doc;
class CMainFrame;

// Records that cannot be kept in their place, answered as creaseby-cli answers: Discard, keep the other
// session's book; every report noted.
class SessionFileTrouble : public FileTrouble {
public:
    RecordsWriteChoice RecordsNotWritten(const std::string& path, const std::string& reason) override {
        Reports.push_back("not written: " + path + ": " + reason);
        return RecordsWriteChoice::Discard;
    }
    std::optional<std::string> ChooseRecordsPath(const std::string&) override { return std::nullopt; }
    void RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) override {
        Reports.push_back("kept elsewhere: " + dataPath + " in " + recordsPath);
    }
    void RecordsLockedByOther(const std::string& recordsPath) override {
        Reports.push_back("locked: " + recordsPath);
    }
    bool ReplaceOtherSessionsRecords(const std::string&) override { return false; }
    std::vector<std::string> Reports;
};

class ScriptedSession {
public:
    // With qtDialogs the team-selection and preferences forms are the real ones, shown modally.
    explicit ScriptedSession(std::optional<uint32_t> seed = 7, bool qtDialogs = false);
    ~ScriptedSession();

    CCreaseby4Doc& Doc() { return *doc_; }
    CMainFrame& Frame() { return *frame_; }
    ScriptedPrompter& Prompts() { return prompts_; }
    ScriptedFileChooser& Files() { return files_; }
    ScriptedClipboard& Clip() { return clip_; }
    // The question about unsaved play: Discard unless told otherwise.
    ScriptedUnsavedWorkAsker& Unsaved() { return unsaved_; }
    SessionFileTrouble& Trouble() { return trouble_; }

    // Triggers the command's action as a menu click would.
    void Trigger(int commandId);
    // Import through the File menu with path chosen in the file dialog.
    void Import(const std::string& path);
    // Play Match through the Match menu with a creaseby-cli play line ("play 0 1 overs=20").
    void Play(const std::string& line);
    // Preferences through the Options menu with a creaseby-cli preferences line ("preferences series=3").
    void Preferences(const std::string& line);
    // Continue until the final innings has been drawn.
    void Reveal();

private:
    void RunDialogCommand(const std::string& line, int commandId);
    ScriptedPrompter prompts_;
    ScriptedFileChooser files_;
    ScriptedClipboard clip_;
    ScriptedDialogRunner dialogs_;
    ScriptedUnsavedWorkAsker unsaved_;
    SessionFileTrouble trouble_;
    std::unique_ptr<CCreaseby4Doc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace creaseby
