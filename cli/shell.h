// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli: one document and one view driven by command lines, as the desktop program would run them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_file_trouble.h"
#include "cli/dialog_script.h"
#include "platform/repainter.h"
#include "platform/scripted.h"
#include "view/command_result.h"

namespace creaseby {

class CCreaseby4Doc;
class CCreaseby4View;
struct ForecastShard;

class Shell {
public:
    Shell(std::ostream& out, std::ostream& err, std::optional<uint32_t> seed);
    ~Shell();

    // Runs every line of the stream until its end or a stop signal: 2 when a line could not be understood
    // (no later line runs), otherwise 1 when a command could not read or write a file, else 0.
    int Run(std::istream& in, bool interactive);

    // Ends the run as the program's end does: writes the records book of the loaded data set. 1 when a
    // command or that write failed on a file, else 0.
    int End();

    // Whether any command so far could not read or write a file (a refused import or open, a failed save,
    // export, chart or records write).
    bool FileCommandFailed() const;

    // Whether the word is a command of the shell (a script row of the command table).
    static bool IsCommand(const std::string& word);
    // Whether the shell runs the command its own way rather than by the view's handler the table names.
    static bool HasOwnHandler(const std::string& word);

    // Runs one line; false when it could not be understood (the message has gone to err).
    bool RunLine(const std::string& line);

    // Runs one command already split into words, such as a file named on the command line.
    bool RunWords(const std::vector<std::string>& words);

    CCreaseby4Doc& Document() { return *doc_; }
    CCreaseby4View& View() { return *view_; }

private:
    class PageRepainter : public Repainter {
    public:
        void RepaintNow(CCreaseby4View& view) override;
    };

    using Words = std::vector<std::string>;
    struct OwnCommand {
        const char* Word;
        bool (Shell::*Run)(const Words& words);  // false: the line could not be understood
    };
    static const OwnCommand kOwnCommands[];
    static const OwnCommand* OwnCommandFor(const std::string& word);

    bool Fail(const std::string& message);
    void Report(CommandResult result);
    std::string FullPath(const std::string& path) const;
    bool Dispatch(const Words& words);
    bool NoArguments(const Words& words);
    bool Import(const Words& words);
    bool Open(const Words& words);
    bool Save(const Words& words);
    bool New(const Words& words);
    bool ScriptedDialog(const Words& words);
    bool QueueAnswers(const Words& words);
    bool Bench(const Words& words);
    bool Forecast(const Words& words);
    bool MergeForecast(const Words& words);
    bool Careers(const Words& words);
    bool Show(const Words& words);
    bool Copy(const Words& words);
    bool Innings(const Words& words);
    bool Reveal(const Words& words);
    bool ShowCommentary(const Words& words);
    bool Chart(const Words& words);
    bool Export(const Words& words);
    void ShowForecastReport(const ForecastShard& shard, bool json);

    std::ostream& out_;
    std::ostream& err_;
    int lineNumber_ = 0;      // of the line Run is on, named in its messages; 0 outside Run
    bool colour_ = false;     // ANSI colours on a terminal
    int failedCommands_ = 0;  // file commands that failed, beyond those the document counts itself
    ScriptedPrompter prompter_;
    CliFileTrouble fileTrouble_;
    ScriptedFileChooser files_;
    ScriptedClipboard clipboard_;
    ScriptedDialogRunner dialogs_;
    PageRepainter repainter_;
    std::unique_ptr<CCreaseby4Doc> doc_;
    std::unique_ptr<CCreaseby4View> view_;
};

}  // namespace creaseby
