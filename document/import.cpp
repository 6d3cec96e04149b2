// SPDX-License-Identifier: GPL-3.0-or-later
// Import of a player data text file: the teams, their players and the players' career figures.
#include <cstring>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/player_data_text.h"
#include "platform/prompter.h"

namespace creaseby {
namespace {

constexpr char kNotRecognised[] = "Selected file is not recognised by Creaseby";
constexpr char kNotRecognisedCaption[] = "Error";
constexpr char kMayContainErrors[] = "This file may contain errors, please check data.";
constexpr char kMayContainErrorsCaption[] = "Cannot open file";

// A row of a name table takes the characters the value took, as the import always kept them: a NUL cut
// a name short, and what followed it stays in the row behind the terminator.
void TakeName(char* row, const ValueText& value) {
    const std::string& bytes = value.NulCut ? value.Taken : value.Text;
    std::memcpy(row, bytes.data(), bytes.size());
}

bool CountFits(int32_t count, int32_t most) {
    return count >= 0 && count <= most;
}

}  // namespace

ImportOutcome CCreaseby4Doc::LoadPlayerData(const char* path) {
    if (path == nullptr) path = "";
    // A refused file is a file that could not be read: the command line ends such a run with status 1.
    auto tell = [this](const char* text, const char* caption, const std::string& details) {
        CountFileFailure();
        AskWithDetails(text, caption, Buttons::Ok, Icon::None, details);
    };

    ImportFailed = 0;

    // A path that DataFilePath cannot hold is refused before anything is asked or changed: the records file
    // is named after this path and the state-of-play file carries it, so a cut-down one would name another
    // file.
    if (std::strlen(path) >= sizeof DataFilePath) {
        ImportFailed = 1;
        tell(kNotRecognised, kNotRecognisedCaption,
             "The file's full name is " + std::to_string(std::strlen(path)) + " characters long; at most " +
                 std::to_string(sizeof DataFilePath - 1) + " are taken.");
        return DataLoaded == 1 ? ImportOutcome::RefusedSeasonKept : ImportOutcome::Refused;
    }

    const bool seasonLoaded = DataLoaded == 1;
    if (seasonLoaded) {
        if (Ask("Replace current data and results?", kAppTitle, Buttons::YesNoCancel, Icon::Question) !=
            Answer::Yes)
            return ImportOutcome::Declined;
        WriteRecordsFile(DataFilePath);
    }

    // The whole file is read and judged before anything is replaced.
    std::vector<uint8_t> bytes;
    std::string unreadable;
    if (!ReadPlayerDataFile(path, bytes, unreadable)) bytes.clear();
    const PlayerDataText text = ReadPlayerDataText(bytes);
    const bool recognised = text.Verdict != ImportVerdict::NotRecognised;
    auto refuse = [&] {
        std::string details =
            unreadable.empty() ? ProblemDetails(text) : "The file could not be read: " + unreadable + ".\n";
        if (recognised) {
            tell(kMayContainErrors, kMayContainErrorsCaption, details);
        } else {
            tell(kNotRecognised, kNotRecognisedCaption, details);
        }
    };
    // A season in play is kept whole: its data, results, view and chances are as they were before the
    // question, and its records file was written.
    if (seasonLoaded && text.Verdict != ImportVerdict::Accepted) {
        refuse();
        return ImportOutcome::RefusedSeasonKept;
    }

    DataLoaded = 1;
    // The last match was played by the outgoing players: its story would name the new ones.
    Match.Story.Forget(StoryStatus::NoMatch);
    std::memset(DataFilePath, 0, sizeof DataFilePath);
    std::memcpy(DataFilePath, path, std::strlen(path));
    Rng.Seed();

    // Whole rows are cleared, so that no byte of an old name is left behind in a saved state.
    std::memset(TeamName, 0, sizeof TeamName[0] * kMaxTeams);
    std::memset(PlayerName, 0, sizeof PlayerName);
    std::memset(CareerFigures, 0, sizeof CareerFigures);

    // The values the import takes, in file order; a refused file leaves in the tables what was read before
    // the value at fault (that value included).
    MatchType = CountOf(text.Form);
    TeamCount = CountOf(text.TeamCount);
    // The tables hold 25 teams: a count outside 0..25 refuses the file as not recognised, and the count
    // kept is 0 so that nothing walks past the tables. A player count is held to the same bounds below.
    if (!CountFits(TeamCount, kMaxTeams)) TeamCount = 0;
    int left = text.ValuesTaken - 2;
    for (int t = 0; t < static_cast<int>(text.Teams.size()) && left > 0; ++t) {
        const TeamText& team = text.Teams[t];
        TakeName(TeamName[t], team.Name);
        if (--left == 0) break;
        PlayerCount[t] = CountOf(team.Count);
        if (!CountFits(PlayerCount[t], kMaxPlayers)) PlayerCount[t] = 0;
        --left;
        for (int p = 0; p < static_cast<int>(team.Players.size()) && left > 0; ++p) {
            TakeName(PlayerName[t][p], team.Players[p].Name);
            --left;
            for (int f = 0; f < kFigureCount && left > 0; ++f, --left)
                CareerFigures[t][p][f] = FigureOf(team.Players[p].Figures[f]);
        }
    }

    if (text.Verdict != ImportVerdict::Accepted) {
        ImportFailed = 1;
        DataLoaded = 0;
        refuse();
        return ImportOutcome::Refused;
    }

    for (int t = 0; t < TeamCount; ++t) {
        TrimName(TeamName[t]);
        for (int p = 0; p < kMaxPlayers; ++p) {
            TrimName(PlayerName[t][p]);
            PadName(PlayerName[t][p]);
        }
    }
    FixtureCount = TeamCount * (TeamCount - 1) / 2;
    Results.FixtureCountCopy = FixtureCount;
    AdjustCareerFigures();
    ResetRecordsBook();
    ReadRecordsFile(DataFilePath, true);
    BowlersToPick = MatchType == OneDay ? 5 : 4;
    return ImportOutcome::Imported;
}

}  // namespace creaseby
