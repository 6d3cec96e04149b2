// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shell.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "bench/bench.h"
#include "cli/stop_signals.h"
#include "cli/words.h"
#include "document/document.h"
#include "document/file_io.h"
#include "forecast/forecast_request.h"
#include "forecast/report.h"
#include "season/season_files.h"
#include "shards/shard_merge.h"
#include "shards/shard_target.h"
#include "stats/careers.h"
#include "view/command_table.h"
#include "view/export.h"
#include "view/render_page.h"
#include "view/view.h"

namespace creaseby {
namespace {

void PrintBox(const ShownBox& box, void* context) {
    auto& out = *static_cast<std::ostream*>(context);
    out << '[' << box.Caption << "] " << box.Text << '\n';
}

std::optional<Answer> ParseAnswer(const std::string& word) {
    if (word == "yes") return Answer::Yes;
    if (word == "no") return Answer::No;
    if (word == "ok") return Answer::Ok;
    if (word == "cancel") return Answer::Cancel;
    return std::nullopt;
}

}  // namespace

// The page, prepared by the view, is drawn as it would be on screen, and not printed.
void Shell::PageRepainter::RepaintNow(CCreaseby4View& view) {
    RenderPage(view, false);
}

Shell::Shell(std::ostream& out, std::ostream& err, std::optional<uint32_t> seed)
    : out_(out), err_(err), fileTrouble_(err) {
    colour_ = isatty(STDOUT_FILENO) != 0;
    prompter_.OnShown = PrintBox;
    prompter_.OnShownContext = &out_;
    doc_ = std::make_unique<CCreaseby4Doc>(&prompter_, seed);
    doc_->SetFileTrouble(&fileTrouble_);
    OnNewDocument(*doc_);
    ViewPorts ports;
    ports.Prompts = &prompter_;
    ports.Files = &files_;
    ports.Clip = &clipboard_;
    ports.Dialogs = &dialogs_;
    ports.Repaint = &repainter_;
    view_ = std::make_unique<CCreaseby4View>(*doc_, ports);
}

Shell::~Shell() {
    view_.reset();
    doc_.reset();  // writes the records file of the loaded data set, unless End has
}

bool Shell::FileCommandFailed() const {
    return failedCommands_ > 0 || doc_->FileFailures() > 0;
}

int Shell::End() {
    doc_->CloseRecords();
    return FileCommandFailed() ? 1 : 0;
}

bool Shell::IsCommand(const std::string& word) {
    return CommandByWord(word) != nullptr;
}

bool Shell::Fail(const std::string& message) {
    err_ << "creaseby-cli: ";
    if (lineNumber_ > 0) err_ << "line " << lineNumber_ << ": ";
    err_ << message << '\n';
    return false;
}

// As a file dialog hands it back: a relative path gets the current directory and a slash, nothing more.
std::string Shell::FullPath(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return path;
    return std::filesystem::current_path().string() + "/" + path;
}

int Shell::Run(std::istream& in, bool interactive) {
    std::string line;
    while (true) {
        if (interactive) {
            out_ << "creaseby> " << std::flush;
        }
        // A stop signal ends the run between commands, as the end of the input would.
        if (StopRequested() || !std::getline(in, line) || StopRequested()) break;
        ++lineNumber_;
        if (!RunLine(line)) return 2;
        // Output that cannot be written (a closed pipe, a full disk) ends the run at once: what the
        // commands would go on to print is lost, and the records book is still written at the end.
        if (!out_.flush()) {
            ++failedCommands_;
            break;
        }
    }
    lineNumber_ = 0;
    return FileCommandFailed() ? 1 : 0;
}

bool Shell::RunLine(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return true;
    auto words = SplitWords(line);
    if (!words) return Fail("unterminated quote in: " + line);
    if (words->empty()) return true;
    return Dispatch(*words);
}

bool Shell::RunWords(const std::vector<std::string>& words) {
    return Dispatch(words);
}

// The commands the shell runs its own way: with arguments, a scripted dialog, or what they print. Every
// other command of the table runs the view's handler, and takes no arguments.
const Shell::OwnCommand Shell::kOwnCommands[] = {
    {"import", &Shell::Import},
    {"open", &Shell::Open},
    {"save", &Shell::Save},
    {"new", &Shell::New},
    {"play", &Shell::ScriptedDialog},
    {"fixture", &Shell::ScriptedDialog},
    {"preferences", &Shell::ScriptedDialog},
    {"answer", &Shell::QueueAnswers},
    {"bench", &Shell::Bench},
    {"forecast", &Shell::Forecast},
    {"forecast-merge", &Shell::MergeForecast},
    {"careers", &Shell::Careers},
    {"show", &Shell::Show},
    {"copy", &Shell::Copy},
    {"innings", &Shell::Innings},
    {"reveal", &Shell::Reveal},
    {"commentary", &Shell::ShowCommentary},
    {"chart", &Shell::Chart},
    {"export", &Shell::Export},
};

const Shell::OwnCommand* Shell::OwnCommandFor(const std::string& word) {
    for (const OwnCommand& own : kOwnCommands)
        if (word == own.Word) return &own;
    return nullptr;
}

bool Shell::HasOwnHandler(const std::string& word) {
    return OwnCommandFor(word) != nullptr;
}

bool Shell::Dispatch(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    const CommandSpec* row = CommandByWord(cmd);
    if (!row) return Fail("unknown command '" + cmd + "'");
    if (const OwnCommand* own = OwnCommandFor(cmd)) return (this->*own->Run)(w);
    if (!NoArguments(w)) return false;
    if (row->Run) Report(row->Run(*view_));
    return true;
}

bool Shell::NoArguments(const std::vector<std::string>& w) {
    if (w.size() != 1) return Fail("'" + w[0] + "' takes no arguments");
    return true;
}

// A command that could not act says why on standard error, which leaves what the run prints and its status
// as the rules' silent commands leave them.
void Shell::Report(CommandResult result) {
    if (result.Done()) return;
    err_ << "creaseby-cli: ";
    if (lineNumber_ > 0) err_ << "line " << lineNumber_ << ": ";
    err_ << result.Refusal << '\n';
}

// A refused import, a failed Save or Open: the document counts each as a file not read or written.
bool Shell::Import(const std::vector<std::string>& w) {
    if (w.size() != 2) return Fail("usage: " + w[0] + " PATH");
    // The rules' one line says only that the file is not recognised: why goes to standard error.
    const std::string full = FullPath(w[1]);
    if (full.size() >= static_cast<size_t>(kDataPathSize)) {
        Fail(w[1] + ": its full name is " + std::to_string(full.size()) +
             " characters long, and the import takes at most " + std::to_string(kDataPathSize - 1));
    }
    view_->ImportFile(full);
    return true;
}

bool Shell::Open(const std::vector<std::string>& w) {
    if (w.size() != 2) return Fail("usage: " + w[0] + " PATH");
    view_->OpenFile(FullPath(w[1]));
    return true;
}

bool Shell::Save(const std::vector<std::string>& w) {
    if (w.size() != 2) return Fail("usage: " + w[0] + " PATH");
    view_->SaveFile(FullPath(w[1]));
    return true;
}

bool Shell::New(const std::vector<std::string>& w) {
    if (!NoArguments(w)) return false;
    view_->OnFileNew();
    return true;
}

// Play Match, the next fixture and Preferences, their dialogs answered from the command's words.
bool Shell::ScriptedDialog(const std::vector<std::string>& w) {
    std::string bad = dialogs_.Expect(w);
    if (!bad.empty()) return Fail(bad);
    const CommandResult result = w[0] == "preferences" ? view_->OnPreferences() : view_->OnPlayMatch();
    std::string problem = dialogs_.Finish();
    if (!problem.empty()) return Fail(problem);
    Report(result);
    return true;
}

bool Shell::QueueAnswers(const std::vector<std::string>& w) {
    if (w.size() < 2) return Fail("usage: answer WORD...");
    for (size_t i = 1; i < w.size(); ++i) {
        auto a = ParseAnswer(w[i]);
        if (!a) return Fail("unknown answer '" + w[i] + "' (yes, no, ok or cancel)");
        prompter_.Queue(*a);
    }
    return true;
}

bool Shell::Bench(const std::vector<std::string>& w) {
    const std::string problem = RunBenchCommand(out_, {w.begin() + 1, w.end()});
    if (!problem.empty()) return Fail(problem);
    return true;
}

bool Shell::Show(const std::vector<std::string>& w) {
    if (!NoArguments(w)) return false;
    out_ << PrepareAndRenderPage(*view_, colour_);
    return true;
}

bool Shell::Copy(const std::vector<std::string>& w) {
    if (!NoArguments(w)) return false;
    view_->OnEditCopy();
    out_ << clipboard_.Text() << '\n';
    return true;
}

bool Shell::Innings(const std::vector<std::string>& w) {
    if (w.size() != 2 || w[1].size() != 1 || w[1][0] < '1' || w[1][0] > '4') {
        return Fail("usage: innings N (N from 1 to 4)");
    }
    Report(view_->OnInnings(w[1][0] - '0'));
    return true;
}

bool Shell::Reveal(const std::vector<std::string>& w) {
    if (!NoArguments(w)) return false;
    // Continue until the final innings has been drawn; each Continue repaints. With nothing left to show,
    // the first Continue says why.
    const CommandResult first = view_->OnContinue();
    if (!first.Done()) {
        Report(first);
        return true;
    }
    while (view_->m_bScorecardsAvailable && view_->m_nInningsShown < view_->m_nInningsPlayed) {
        view_->OnContinue();
    }
    return true;
}

bool Shell::ShowCommentary(const std::vector<std::string>& w) {
    int innings = 0;
    if (w.size() > 2 || (w.size() == 2 && (w[1].size() != 9 || w[1].compare(0, 8, "innings=") != 0 ||
                                           w[1][8] < '1' || w[1][8] > '4'))) {
        return Fail("usage: commentary [innings=N] (N from 1 to 4)");
    }
    if (w.size() == 2) innings = w[1][8] - '0';
    // Without an innings, the whole story: every innings in turn.
    const int last = doc_->Match.Story.Status == StoryStatus::Kept ? doc_->Match.InningsCount : 1;
    for (int i = innings > 0 ? innings : 1; i <= (innings > 0 ? innings : last); ++i) {
        view_->OnCommentary(i);
        if (view_->m_nPage != Commentary || view_->m_nCommentaryInnings != i) break;
        out_ << PrepareAndRenderPage(*view_, colour_);
    }
    return true;
}

bool Shell::Chart(const std::vector<std::string>& w) {
    if (w.size() != 3 || (w[1] != "worm" && w[1] != "manhattan")) {
        return Fail("usage: chart worm|manhattan FILE.svg");
    }
    if (!ExportStoryPage(*view_, w[1] == "worm" ? WormChart : ManhattanChart, 0, FullPath(w[2])))
        ++failedCommands_;
    return true;
}

bool Shell::Export(const std::vector<std::string>& w) {
    static const struct {
        const char* Name;
        int32_t Page;
    } kStoryPages[] = {{"commentary", Commentary}, {"worm", WormChart}, {"manhattan", ManhattanChart}};
    if (w.size() != 3) return Fail("usage: export page|match|commentary|worm|manhattan FILE.csv|FILE.html");
    const std::string path = FullPath(w[2]);
    auto written = [&](bool ok) {
        if (!ok) ++failedCommands_;
        return true;
    };
    if (w[1] == "page") return written(ExportShownPage(*view_, path));
    if (w[1] == "match") return written(ExportMatch(*view_, path));
    for (const auto& story : kStoryPages) {
        if (w[1] == story.Name) return written(ExportStoryPage(*view_, story.Page, 0, path));
    }
    return Fail("unknown page '" + w[1] + "' (page, match, commentary, worm or manhattan)");
}

// Plays the forecast from the state of play; a shard writes its tallies, a whole forecast prints its report
// and shows it on its page.
bool Shell::Forecast(const std::vector<std::string>& w) {
    ForecastRequest request;
    std::string error;
    if (!ParseForecastRequest({w.begin() + 1, w.end()}, request, error)) return Fail(error);
    ForecastRunOptions options;
    options.Runs = request.Runs;
    options.Threads = request.Threads.value_or(AllCores());
    options.Seed = request.Seed.value_or(DefaultForecastSeed(doc_->Rng.FixedSeed()));
    options.ShardIndex = request.ShardIndex;
    options.ShardCount = request.ShardCount;
    const ForecastSetup setup = view_->ForecastSetupNow();
    // A forecast that can be played checks where its tallies go before the runs, and again before they are
    // written, since the runs may take long.
    const std::string out = request.Out.empty() ? "" : FullPath(request.Out);
    auto mayWrite = [&]() {
        if (MayWriteShardTo(out, doc_->DataFilePath, doc_->MatchType)) return true;
        prompter_.Ask(NotAShardMessage(out), kAppTitle, Buttons::Ok, Icon::Warning);
        ++failedCommands_;
        return false;
    };
    if (!out.empty() && PlanForecast(*doc_, setup, error) && !mayWrite()) return true;
    // A stop signal cancels the runs, as Cancel does the desktop's: each thread looks before its next run.
    ForecastProgress progress;
    progress.RunPlayed = [&progress](int64_t) {
        if (StopRequested()) progress.Cancel = true;
    };
    auto shard = PlayForecast(*doc_, setup, options, error, &progress);
    if (!shard) {
        if (StopRequested()) return true;
        prompter_.Ask(error, kForecastCaption, Buttons::Ok, Icon::Warning);
        // The tallies asked for are not written: a failure, as a file not written is.
        if (!out.empty()) ++failedCommands_;
        return true;
    }
    if (!out.empty()) {
        if (!mayWrite()) return true;
        const std::string json = ShardJson(*shard);
        if (!ReplaceFile(out, {json.begin(), json.end()})) {
            // A file that could not be written: the run goes on and ends with status 1.
            Fail("cannot write the forecast tallies to " + request.Out);
            ++failedCommands_;
        }
    }
    if (!request.Sharded) ShowForecastReport(*shard, request.Json);
    return true;
}

bool Shell::MergeForecast(const std::vector<std::string>& w) {
    std::vector<std::string> paths;
    bool json = false;
    for (size_t i = 1; i < w.size(); ++i) {
        if (w[i] == "format=json" || w[i] == "format=table") {
            json = w[i] == "format=json";
        } else {
            paths.push_back(FullPath(w[i]));
        }
    }
    if (paths.empty()) return Fail("usage: forecast-merge FILE... [format=json]");
    std::string refusal;
    auto merged = MergeShardFiles(paths, refusal);
    if (!merged) return Fail(refusal);
    ShowForecastReport(*merged, json);
    return true;
}

// Writes the next season's player data from the file the season was played from and its overall averages.
bool Shell::Careers(const std::vector<std::string>& w) {
    const char* usage = "usage: careers out=NEXT.txt [records=carry|new]";
    std::string out;
    CareersRecords records = CareersRecords::New;
    for (size_t i = 1; i < w.size(); ++i) {
        if (w[i].starts_with("out=") && w[i].size() > 4) {
            out = FullPath(w[i].substr(4));
        } else if (w[i] == "records=carry" || w[i] == "records=new") {
            records = w[i] == "records=carry" ? CareersRecords::Carry : CareersRecords::New;
        } else {
            return Fail(usage);
        }
    }
    if (out.empty()) return Fail(usage);
    const CareersWritten written = WriteCareers(*doc_, PlanCareers(*doc_), out, records);
    prompter_.Ask(written.Message, kCareersCaption, Buttons::Ok,
                  written.Ok ? Icon::Information : Icon::Warning);
    return true;
}

void Shell::ShowForecastReport(const ForecastShard& shard, bool json) {
    auto report = std::make_shared<ForecastReport>(BuildReport(shard.Header, shard.Tally));
    out_ << (json ? ReportJson(*report) : ReportTable(*report));
    view_->ShowForecast(std::move(report));
}

}  // namespace creaseby
