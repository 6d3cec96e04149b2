// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/command_table.h"

#include "view/view.h"

namespace creaseby {
namespace {

using V = CCreaseby4View;
using P = CommandPlace;

template <CommandResult (CCreaseby4View::*Command)()>
CommandResult ViewCommand(CCreaseby4View& view) {
    return (view.*Command)();
}

// A command that always acts, or speaks for itself with a message box.
template <void (CCreaseby4View::*Command)()>
CommandResult Acts(CCreaseby4View& view) {
    (view.*Command)();
    return kDone;
}

template <int Innings>
CommandResult ShowInnings(CCreaseby4View& view) {
    return view.OnInnings(Innings);
}

CommandResult ShowCommentary(CCreaseby4View& view) {
    view.OnCommentary();
    return kDone;
}

// clang-format off
constexpr CommandSpec kCommands[] = {
    {kImportTeamDataId, P::Script, "import", "PATH", "import a player data file"},
    {kOpenId, P::Script, "open", "PATH", "open a state-of-play file"},
    {kSaveId, P::Script, "save", "PATH", "save the state of play"},
    {kNewId, P::Script, "new", "", "start afresh"},
    {kPlayMatchId, P::Script, "play", "HOME AWAY [overs=N] [home=computer|first|manual:P,...] [away=...]",
     "play a match; teams by exact name or index; a\n"
     "manual eleven lists 11 player indexes in\n"
     "batting order"},
    {0, P::Script, "fixture", "[overs=N] [home=...] [away=...]", "play the next championship fixture"},
    {kRematchId, P::Script, "rematch", "", "play the next match of the series", ViewCommand<&V::OnRematch>},
    {kContinueId, P::Script, "continue", "", "show the next innings", ViewCommand<&V::OnContinue>},
    {0, P::Script, "innings", "N", "show innings N, 1 to 4"},
    {0, P::Script, "reveal", "", "show every innings up to the last"},
    {kLeadingAveragesId, P::Script, "leading", "", "show the leading averages", ViewCommand<&V::OnLeadingAverages>},
    {kTeamAveragesId, P::Script, "team-averages", "", "show the averages for each team", ViewCommand<&V::OnTeamAverages>},
    {kCurrentAveragesId, P::Script, "current-averages", "", "show the averages of the current series", ViewCommand<&V::OnCurrentAverages>},
    {kOverallRecordsId, P::Script, "records", "", "show the overall records", ViewCommand<&V::OnOverallRecords>},
    {kTeamRecordsId, P::Script, "team-records", "", "show the records for each team", ViewCommand<&V::OnTeamRecords>},
    {kNextPageId, P::Script, "next", "", "show the next page", ViewCommand<&V::OnNextPage>},
    {kPreviousPageId, P::Script, "previous", "", "show the previous page", ViewCommand<&V::OnPreviousPage>},
    {kNextOppositionId, P::Script, "next-opposition", "", "show the records against the next team", ViewCommand<&V::OnNextOpposition>},
    {kPreviousOppositionId, P::Script, "previous-opposition", "", "show the records against the previous team", ViewCommand<&V::OnPreviousOpposition>},
    {kShowResultsTableId, P::Script, "results", "", "show the results table", ViewCommand<&V::OnShowResultsTable>},
    {kPreferencesId, P::Script, "preferences", "[venue=T pace=V movement=V turn=V] [series=N]\n"
                                               "[home-and-away=0|1] [correction=0|1]",
     "change the preferences", ViewCommand<&V::OnPreferences>},
    {0, P::Script, "answer", "WORD...", "answer the next questions: yes, no, ok or\n"
                                        "cancel"},
    {kCopyId, P::Script, "copy", "", "print the text the Copy command gives", Acts<&V::OnEditCopy>},
    {0, P::Script, "show", "", "print the current page"},
    {kCommentaryId, P::Script, "commentary", "[innings=N]", "print the last match ball by ball: every\n"
                                                            "innings, or innings N", ShowCommentary},
    {kWormChartId, P::Script, "worm", "", "show the worm of the last match", Acts<&V::OnWormChart>},
    {kManhattanChartId, P::Script, "manhattan", "", "show the Manhattan of the last match", Acts<&V::OnManhattanChart>},
    {0, P::Script, "chart", "worm|manhattan FILE.svg", "write a chart of the last match as SVG"},
    {0, P::Script, "export", "PAGE FILE.csv|FILE.html",
     "write a page for other programs: page (the\n"
     "page shown), match (the whole last match),\n"
     "commentary, worm or manhattan"},
    {kForecastCommandId, P::Script, "forecast", "[runs=N] [threads=N] [seed=S] [shard=K/N out=FILE] [format=json]",
     "the odds of the current series or\n"
     "championship, or of the next match, from\n"
     "many runs (10,000 unless runs=N)"},
    {0, P::Script, "forecast-merge", "FILE... [format=json]", "add up the shards of one forecast into its\n"
                                                              "report"},
    {kCarryCareersId, P::Script, "careers", "out=NEXT.txt [records=carry|new]",
     "write the next season's player data: each\n"
     "career in the file imported carried forward\n"
     "by the matches in the overall averages; the\n"
     "records book starts empty, or carries on"},
    {0, P::Script, "bench", "[forecast] [generator=own|std|both]",
     "play a fixed set of matches and print their\n"
     "speed; with forecast, the speed of a forecast\n"
     "on one thread and on every core; with our own\n"
     "generator, the standard library's, or both in\n"
     "turn"},
    {0, P::Script, "bench", "draws [count=N]", "time N bare draws (10^9 unless given) of each\n"
                                               "generator"},

    {0, P::Subcommand, "check", "[--strict] FILE...",
     "check player data files as the import reads\n"
     "them: each problem is printed as\n"
     "FILE:LINE:COLUMN: error: MESSAGE (the import\n"
     "refuses the file) or ...: warning: MESSAGE;\n"
     "status 0 when every file would import, 1 when\n"
     "one would not (or, with --strict, has a\n"
     "warning), 2 for a bad option; check --help\n"
     "says more"},
    {0, P::Subcommand, "cricsheet", "SOURCE... out=FILE.txt [form=one-day|t20|first-class|test]\n"
                                    "[from=YYYY-MM-DD] [to=YYYY-MM-DD] [teams=NAME,...] [gender=male|female]\n"
                                    "[styles=FILE.csv] [keepers=FILE.csv]",
     "make player data from Cricsheet's match files\n"
     "(files, folders or zips); exit status 0 when\n"
     "written, 1 when some files could not be read or\n"
     "nothing could be written, 2 for a bad option"},

    // The desktop's own forms of commands above.
    {kFirstInningsId, P::DesktopOnly, "", "", "", ShowInnings<1>},
    {kSecondInningsId, P::DesktopOnly, "", "", "", ShowInnings<2>},
    {kThirdInningsId, P::DesktopOnly, "", "", "", ShowInnings<3>},
    {kFourthInningsId, P::DesktopOnly, "", "", "", ShowInnings<4>},
    {kExportId, P::DesktopOnly, "", "", "", Acts<&V::OnFileExport>},
    {kExportMatchId, P::DesktopOnly, "", "", "", Acts<&V::OnFileExportMatch>},
};
// clang-format on

}  // namespace

std::span<const CommandSpec> CommandTable() {
    return kCommands;
}

const CommandSpec* CommandById(int id) {
    if (id == 0) return nullptr;
    for (const CommandSpec& row : kCommands)
        if (row.Id == id) return &row;
    return nullptr;
}

const CommandSpec* CommandByWord(std::string_view word, CommandPlace place) {
    for (const CommandSpec& row : kCommands)
        if (row.Place == place && word == row.Word) return &row;
    return nullptr;
}

}  // namespace creaseby
