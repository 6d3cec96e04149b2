// Import of a player data text file: the teams, their players and the players' career figures.
#include <cstring>

#include "document/document.h"
#include "document/import_reader.h"
#include "document/number_text.h"
#include "platform/prompter.h"

namespace creaseby {
namespace {

constexpr int kPreambleLimit = 2001;  // the "$" must be among the first 2001 characters
constexpr int kCountWidth = 9;
constexpr int kFigureWidth = 9;
constexpr int kTeamNameWidth = 22;

constexpr char kNotRecognised[] = "Selected file is not recognised by Creaseby";
constexpr char kNotRecognisedCaption[] = "Error";
constexpr char kMayContainErrors[] = "This file may contain errors, please check data.";
constexpr char kMayContainErrorsCaption[] = "Cannot open file";

int32_t ReadCount(ImportReader& reader) {
    char text[kCountWidth + 1];
    reader.ReadValue(text, kCountWidth);
    return CountFromText(text);
}

// Reads one figure into value; false when it reads as 0 without being written as the single character 0.
bool ReadFigure(ImportReader& reader, double& value) {
    char text[kFigureWidth + 1];
    reader.ReadValue(text, kFigureWidth);
    value = FigureFromText(text);
    return value != 0.0 || std::strcmp(text, "0") == 0;
}

}  // namespace

void CCreaseby4Doc::ImportPlayerData(const char* path) {
    if (path == nullptr) path = "";
    auto tell = [this](const char* text, const char* caption) {
        Ask(text, caption, Buttons::Ok, Icon::None);
    };

    ImportFailed = 0;

    // A path that DataFilePath cannot hold is refused before anything is asked or changed: the records file
    // is named after this path and the state-of-play file carries it, so a cut-down one would name another
    // file.
    if (std::strlen(path) >= sizeof DataFilePath) {
        ImportFailed = 1;
        tell(kNotRecognised, kNotRecognisedCaption);
        return;
    }

    if (DataLoaded == 1) {
        if (Ask("Replace current data and results?", kAppTitle, Buttons::YesNoCancel, Icon::Question) !=
            Answer::Yes)
            return;
        WriteRecordsFile(DataFilePath);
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

    ImportReader reader(path);
    bool recognised = reader.SkipPreamble(kPreambleLimit);
    MatchType = ReadCount(reader);
    if (MatchType != OneDay && MatchType != FirstClass && MatchType != TestMatch) recognised = false;
    TeamCount = ReadCount(reader);
    // The tables hold 25 teams: a count outside 0..25 refuses the file as not recognised, and the count
    // kept is 0 so that nothing walks past the tables. A player count is held to the same bounds below.
    if (TeamCount < 0 || TeamCount > kMaxTeams) {
        TeamCount = 0;
        recognised = false;
    }

    auto refuse = [&] {
        ImportFailed = 1;
        DataLoaded = 0;
        tell(kNotRecognised, kNotRecognisedCaption);
        reader.Close();
    };
    if (!recognised) return refuse();
    auto mayContainErrors = [&] {
        ImportFailed = 1;
        DataLoaded = 0;
        reader.Close();
        tell(kMayContainErrors, kMayContainErrorsCaption);
    };

    for (int t = 0; t < TeamCount; ++t) {
        reader.ReadValue(TeamName[t], kTeamNameWidth);
        PlayerCount[t] = ReadCount(reader);
        if (PlayerCount[t] < 0 || PlayerCount[t] > kMaxPlayers) {
            PlayerCount[t] = 0;
            return refuse();
        }
        for (int p = 0; p < PlayerCount[t]; ++p) {
            reader.ReadValue(PlayerName[t][p], kPlayerNameWidth);
            for (int f = 0; f < kFigureCount; ++f) {
                if (!ReadFigure(reader, CareerFigures[t][p][f])) return mayContainErrors();
            }
        }
    }
    reader.Close();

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
    ResetResults();
    BowlersToPick = MatchType == OneDay ? 5 : 4;
}

}  // namespace creaseby
