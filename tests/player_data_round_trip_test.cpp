// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's draft written back: every sample and fixture file reads back to the same values and the same
// imported tables, and a file the editor wrote comes back byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/player_data_check.h"
#include "document/player_data_csv.h"
#include "document/player_data_draft.h"
#include "document/player_data_writer.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A name as the import keeps it: no line break or space in front, no space behind.
std::string Trimmed(std::string name) {
    name.erase(0, name.find_first_not_of("\n "));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The values as the import takes them: counts as numbers, names as the import keeps them, figures as their
// texts.
std::string ValuesOf(const PlayerDataText& r) {
    std::string out = std::to_string(CountOf(r.Form)) + "|" + std::to_string(CountOf(r.TeamCount)) + "\n";
    for (const TeamText& t : r.Teams) {
        out += Trimmed(t.Name.Text) + "|" + std::to_string(CountOf(t.Count)) + "\n";
        for (const PlayerText& p : t.Players) {
            out += " " + Trimmed(p.Name.Text);
            for (const ValueText& f : p.Figures) out += "|" + f.Text;
            out += "\n";
        }
    }
    return out;
}

struct Imported {
    ImportOutcome Outcome;
    std::unique_ptr<CCreaseby4Doc> Doc;
};

Imported Import(const std::string& path) {
    static ScriptedPrompter quiet;
    Imported result{ImportOutcome::Refused, std::make_unique<CCreaseby4Doc>(&quiet, 7u)};
    OnNewDocument(*result.Doc);
    result.Outcome = ImportPlayerData(*result.Doc, path.c_str());
    result.Doc->DataLoaded = 0;  // no records file written beside the copies
    return result;
}

void ExpectSameTables(const PlayerData& a, const PlayerData& b, const std::string& what) {
    EXPECT_EQ(a.MatchType, b.MatchType) << what;
    ASSERT_EQ(a.TeamCount, b.TeamCount) << what;
    for (int t = 0; t < a.TeamCount; ++t) {
        EXPECT_STREQ(a.TeamName[t], b.TeamName[t]) << what << " team " << t;
        ASSERT_EQ(a.PlayerCount[t], b.PlayerCount[t]) << what << " team " << t;
        for (int p = 0; p < kMaxPlayers; ++p) EXPECT_STREQ(a.PlayerName[t][p], b.PlayerName[t][p]) << what;
    }
    EXPECT_EQ(std::memcmp(a.CareerFigures, b.CareerFigures, sizeof a.CareerFigures), 0) << what;
}

TEST(PlayerDataRoundTrip, EveryFileReadsBackToTheSameValuesAndTables) {
    TempDir scratch;
    std::vector<std::string> files = FilesIn(fs::path(CREASEBY_SOURCE_DIR) / "data");
    for (const std::string& f : FilesIn(fs::path(CREASEBY_SOURCE_DIR) / "tests" / "data" / "import")) {
        files.push_back(f);
    }
    ASSERT_GE(files.size(), 10u);
    for (const std::string& file : files) {
        const std::vector<uint8_t> bytes = ReadBytes(file);
        const PlayerDataText reading = ReadPlayerDataText(bytes);
        const PlayerDataDraft draft = DraftOf(reading);
        const std::vector<uint8_t> written = WritePlayerDataText(draft);
        const PlayerDataText again = ReadPlayerDataText(written);
        EXPECT_EQ(ValuesOf(again), ValuesOf(reading)) << file;
        EXPECT_EQ(again.Verdict, reading.Verdict) << file;

        const std::string copy = scratch.File("rewritten.txt");
        WriteBytes(copy, written);
        Imported before = Import(file), after = Import(copy);
        EXPECT_EQ(after.Outcome, before.Outcome) << file;
        if (before.Outcome == ImportOutcome::Imported) ExpectSameTables(*before.Doc, *after.Doc, file);

        // The sample files are written in the layout the editor writes: they come back byte for byte.
        if (fs::path(file).parent_path().filename() == "data") {
            EXPECT_TRUE(written == bytes) << file << " is not written back byte for byte";
        }
        // Once written by the editor, a file reads back to the same draft.
        EXPECT_EQ(WritePlayerDataText(DraftOf(again)), written) << file;
    }
}

TEST(PlayerDataRoundTrip, EverySampleGoesOutAsCsvAndComesBackTheSame) {
    for (const std::string& file : FilesIn(fs::path(CREASEBY_SOURCE_DIR) / "data")) {
        const PlayerDataDraft draft = DraftOf(ReadPlayerDataText(ReadBytes(file)));
        CsvPlayers csv = ReadPlayersCsv(PlayersCsv(draft, -1));
        ASSERT_TRUE(csv.Errors.empty()) << file << ": " << csv.Errors[0];
        std::vector<std::string> errors;
        EXPECT_EQ(TeamsOfCsv(csv, draft, errors), draft.Teams) << file;
        EXPECT_TRUE(errors.empty()) << file;
        for (size_t t = 0; t < draft.Teams.size(); ++t) {
            CsvPlayers team = ReadPlayersCsv(PlayersCsv(draft, static_cast<int>(t)));
            ASSERT_EQ(team.Rows.size(), draft.Teams[t].Players.size()) << file << " team " << t;
            for (size_t p = 0; p < team.Rows.size(); ++p)
                EXPECT_EQ(team.Rows[p].Player, draft.Teams[t].Players[p]);
        }
    }
}

TEST(PlayerDataRoundTrip, AFileTheEditorWroteComesBackByteForByte) {
    PlayerDataDraft draft = DraftOf(ReadPlayerDataText(ReadBytes(CREASEBY_SOURCE_DIR "/data/test.txt")));
    // Edits of every kind, with the spacing a person may type, names of the whole width and values the import
    // would refuse. (A value longer than its width is read as the start of the next: the editor warns of it
    // before it writes one.)
    PlayerDraft odd = BlankPlayer("  Spaced   Out ");
    odd.Figures[Overs] = " 12.5 ";
    odd.Figures[Matches] = "0.0";
    odd.Figures[BattingAverage] = "";
    const std::vector<DraftEdit> edits = {
        {edit::SetPreamble{"Line one\nline two\n\n"}},
        {edit::SetForm{FirstClass}},
        {edit::InsertTeam{0, {" New  Side ", {odd, BlankPlayer("")}, 1000}}},
        {edit::SetCell{1, 0, 0, "Eighteen Character"}},
        {edit::SetTeamName{1, "Twenty-Two Characters!"}},
        {edit::MoveTeam{2, 1}},
        {edit::RemovePlayers{3, 0, 2}},
    };
    for (const DraftEdit& e : edits) ASSERT_TRUE(ApplyEdit(draft, e));
    const std::vector<uint8_t> first = WritePlayerDataText(draft);
    const std::vector<uint8_t> second = WritePlayerDataText(DraftOf(ReadPlayerDataText(first)));
    EXPECT_EQ(std::string(second.begin(), second.end()), std::string(first.begin(), first.end()));
}

TEST(PlayerDataRoundTrip, TheCheckMarksTheCellsOfTheDraft) {
    PlayerDataDraft draft = DraftOf(ReadPlayerDataText(ReadBytes(CREASEBY_SOURCE_DIR "/data/one_day.txt")));
    ASSERT_EQ(CheckDraft(draft).Verdict, ImportVerdict::Accepted);
    ASSERT_TRUE(ApplyEdit(draft, {edit::SetCell{2, 4, 1 + StrikeRate, "0.0"}}));
    ASSERT_TRUE(ApplyEdit(draft, {edit::SetTeamName{3, "A Name Of Twenty-One C"}}));
    PlayerDataText check = CheckDraft(draft);
    EXPECT_EQ(check.Verdict, ImportVerdict::MayContainErrors);
    int atCell = 0, atTeam = 0;
    for (const DataProblem& p : check.Problems) {
        if (IsCellProblem(p, 2, 4, 1 + StrikeRate)) {
            ++atCell;
            EXPECT_EQ(p.Kind, ProblemKind::Refusal);
        }
        if (IsTeamProblem(p, 3)) {
            ++atTeam;
            EXPECT_EQ(p.Kind, ProblemKind::Warning);
        }
        EXPECT_FALSE(IsCellProblem(p, 2, 4, 1 + Economy)) << p.Message;
    }
    EXPECT_EQ(atCell, 1);
    EXPECT_EQ(atTeam, 1) << "a name of 22 characters is longer than the team-selection dialog takes";
}

}  // namespace
}  // namespace creaseby
