// The real main window over a document whose message boxes, file dialogs and team-selection dialog answer
// from a script, as creaseby-cli answers them: for the tests and the benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/dialog_script.h"
#include "platform/scripted.h"

namespace creaseby {

class CCreaseby4Doc;
class CMainFrame;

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
    std::unique_ptr<CCreaseby4Doc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace creaseby
