// SPDX-License-Identifier: GPL-3.0-or-later
// What the import will make of a data file's records book after the editor saves other teams into it.
#include "stats/records_outlook.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/player_data_draft.h"
#include "document/player_data_text.h"
#include "tests/cli_runner.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

TEST(RecordsOutlook, ABookKeptForTheTeamsFitsThemAndNotAnotherOrderOrNumber) {
    const fs::path dir = testing::ScratchDir("records-outlook");
    const fs::path data = dir / "test.txt";
    fs::copy_file(fs::path(CREASEBY_SOURCE_DIR) / "data" / "test.txt", data);
    const PlayerDataDraft opened = DraftOf(ReadPlayerDataText(testing::ReadBytes(data.string())));
    EXPECT_EQ(OutlookOfRecords(data.string(), opened).What, RecordsOutlook::NoBook);

    // A test match between the first two teams leaves a records book beside the data file.
    testing::CliRun run = testing::RunCli(dir, "import test.txt\nplay 0 1\nreveal\n", "--seed 3");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ASSERT_TRUE(fs::exists(dir / "test3.rec"));

    RecordsBookOutlook same = OutlookOfRecords(data.string(), opened);
    EXPECT_EQ(same.What, RecordsOutlook::StillFits);
    EXPECT_EQ(same.Book, (dir / "test3.rec").string());

    PlayerDataDraft figures = opened;
    ASSERT_TRUE(ApplyEdit(figures, {edit::SetCell{0, 0, 1 + Matches, "99"}}));
    EXPECT_EQ(OutlookOfRecords(data.string(), figures).What, RecordsOutlook::StillFits)
        << "figures are not in the book";

    PlayerDataDraft swapped = opened;
    ASSERT_TRUE(ApplyEdit(swapped, {edit::MoveTeam{0, 1}}));
    EXPECT_EQ(OutlookOfRecords(data.string(), swapped).What, RecordsOutlook::SetAside);

    PlayerDataDraft fewer = opened;
    ASSERT_TRUE(ApplyEdit(fewer, {edit::RemoveTeam{0}}));
    EXPECT_EQ(OutlookOfRecords(data.string(), fewer).What, RecordsOutlook::SetAside);

    PlayerDataDraft firstClass = swapped;
    ASSERT_TRUE(ApplyEdit(firstClass, {edit::SetForm{FirstClass}}));
    EXPECT_EQ(OutlookOfRecords(data.string(), firstClass).What, RecordsOutlook::NoBook)
        << "another form of cricket has a book of its own";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
