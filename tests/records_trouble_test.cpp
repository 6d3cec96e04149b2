// SPDX-License-Identifier: GPL-3.0-or-later
// What becomes of the records book and the state of play when a file cannot be kept where it belongs: Save
// that would replace another kind of file, a records write that fails, a book another session holds, and a
// book of another data set.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/record_texts.h"
#include "document/records_file_layout.h"
#include "document/records_lock.h"
#include "document/records_place.h"
#include "platform/file_trouble.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "tests/match_setup.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Records what the document told it and answers from a script.
struct FakeTrouble : FileTrouble {
    std::vector<std::string> Told;
    std::vector<RecordsWriteChoice> Choices;  // for RecordsNotWritten, in turn; Discard when none are left
    std::optional<std::string> Chosen;
    bool Replace = false;
    std::function<void()> OnNotWritten;

    RecordsWriteChoice RecordsNotWritten(const std::string& path, const std::string& reason) override {
        Told.push_back("not written " + path + ": " + reason);
        if (OnNotWritten) OnNotWritten();
        if (Choices.empty()) return RecordsWriteChoice::Discard;
        RecordsWriteChoice c = Choices.front();
        Choices.erase(Choices.begin());
        return c;
    }
    std::optional<std::string> ChooseRecordsPath(const std::string& suggested) override {
        Told.push_back("choose " + suggested);
        return Chosen;
    }
    void RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) override {
        Told.push_back("elsewhere " + dataPath + " " + recordsPath);
    }
    void RecordsLockedByOther(const std::string& recordsPath) override {
        Told.push_back("locked " + recordsPath);
    }
    bool ReplaceOtherSessionsRecords(const std::string& recordsPath) override {
        Told.push_back("replace? " + recordsPath);
        return Replace;
    }
};

std::string Sample(const char* name) {
    return std::string(CREASEBY_SOURCE_DIR) + "/data/" + name;
}

struct RecordsTroubleTest : ::testing::Test {
    TempDir dir;
    ScriptedPrompter prompts;
    FakeTrouble trouble;

    // A document with a copy of a sample data file imported under name.
    std::unique_ptr<CCreaseby4Doc> Imported(const char* sample, const std::string& name) {
        std::filesystem::copy_file(Sample(sample), dir.File(name),
                                   std::filesystem::copy_options::overwrite_existing);
        auto doc = std::make_unique<CCreaseby4Doc>(&prompts, 5u);
        doc->SetFileTrouble(&trouble);
        ImportPlayerData(*doc, dir.File(name).c_str());
        EXPECT_EQ(doc->ImportFailed, 0);
        return doc;
    }
};

TEST_F(RecordsTroubleTest, SaveNeverReplacesTheDataItsRecordsOrAFileOfAnotherKind) {
    auto doc = Imported("test.txt", "teams.txt");
    ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    WriteBytes(dir.File("notes.ckt"), {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'});
    std::vector<uint8_t> sameSize(146094, 0);  // the size of a state of play, but not its length fields
    WriteBytes(dir.File("zeros.ckt"), sameSize);
    std::filesystem::create_symlink(dir.File("teams.txt"), dir.File("link.ckt"));

    const std::vector<std::string> refused = {dir.File("teams.txt"), dir.File("teams3.rec"),
                                              dir.File("notes.ckt"), dir.File("zeros.ckt"),
                                              dir.File("link.ckt")};
    std::vector<std::vector<uint8_t>> before;
    for (const std::string& path : refused) before.push_back(ReadBytes(path));
    for (size_t i = 0; i < refused.size(); ++i) {
        prompts.ClearShown();
        doc->StateSaved = 0;
        EXPECT_FALSE(doc->SaveState(refused[i].c_str())) << refused[i];
        ASSERT_EQ(prompts.Shown().size(), 1u) << refused[i];
        EXPECT_EQ(
            prompts.Shown()[0].Text,
            refused[i] + " is not a state of play file. Nothing has been written; choose another name.");
        EXPECT_EQ(prompts.Shown()[0].Caption, "creaseby4");
        EXPECT_EQ(prompts.Shown()[0].ButtonSet, Buttons::Ok);
        EXPECT_EQ(doc->StateSaved, 0);
        EXPECT_EQ(ReadBytes(refused[i]), before[i]) << refused[i];
        EXPECT_EQ(doc->FileFailures(), static_cast<int32_t>(i + 1));
    }
    // A state of play is replaced, through a link too; a new name is written.
    prompts.ClearShown();
    ASSERT_TRUE(doc->SaveState(dir.File("season.ckt").c_str()));
    std::filesystem::create_symlink(dir.File("season.ckt"), dir.File("season-link.ckt"));
    doc->OverallAverages[0][0].Runs = 77;
    EXPECT_TRUE(doc->SaveState(dir.File("season-link.ckt").c_str()));
    EXPECT_TRUE(doc->SaveState(dir.File("season.ckt").c_str()));
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("season-link.ckt")));
    EXPECT_EQ(doc->FileFailures(), 5);
    doc->DataLoaded = 0;
}

TEST_F(RecordsTroubleTest, AFailedRecordsWriteIsToldAndRetriedDiscardedOrWrittenElsewhere) {
    auto doc = Imported("test.txt", "teams.txt");
    const std::string records = dir.File("teams3.rec");
    std::filesystem::create_directory(records);  // a folder in the book's place: every write fails
    doc->Records.HighestTotal[0][1] = {345, 6, 1};

    // Discard: told once, counted, nothing written.
    EXPECT_FALSE(doc->WriteRecordsFile(doc->DataFilePath));
    EXPECT_EQ(trouble.Told, std::vector<std::string>{"not written " + records + ": Is a directory"});
    EXPECT_EQ(doc->FileFailures(), 1);

    // Retry, after the user has cleared the way.
    trouble.Told.clear();
    trouble.Choices = {RecordsWriteChoice::Retry};
    trouble.OnNotWritten = [&] { std::filesystem::remove(records); };
    EXPECT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    EXPECT_EQ(trouble.Told.size(), 1u);
    EXPECT_EQ(ReadBytes(records).size(), kRecordsFileBytes);
    EXPECT_EQ(doc->FileFailures(), 1);

    // Save Records As...: written where the user chose; a cancelled choice counts as a failure.
    trouble.OnNotWritten = nullptr;
    std::filesystem::remove(records);
    std::filesystem::create_directory(records);
    trouble.Told.clear();
    trouble.Choices = {RecordsWriteChoice::SaveAs};
    trouble.Chosen = dir.File("kept.rec");
    EXPECT_TRUE(doc->WriteRecordsFile(doc->DataFilePath));
    EXPECT_EQ(trouble.Told,
              (std::vector<std::string>{"not written " + records + ": Is a directory", "choose " + records}));
    EXPECT_EQ(ReadBytes(dir.File("kept.rec")).size(), kRecordsFileBytes);
    trouble.Choices = {RecordsWriteChoice::SaveAs};
    trouble.Chosen.reset();
    EXPECT_FALSE(doc->WriteRecordsFile(doc->DataFilePath));
    EXPECT_EQ(doc->FileFailures(), 2);
    doc->DataLoaded = 0;
}

TEST_F(RecordsTroubleTest, ASecondSessionOnTheDataIsToldAndAsksBeforeWritingOverTheBook) {
    auto first = Imported("test.txt", "teams.txt");
    first->Records.HighestTotal[0][1] = {345, 6, 1};
    ASSERT_TRUE(first->CloseRecords());               // the book exists; the first session has ended
    auto holder = Imported("test.txt", "teams.txt");  // reads and locks it
    EXPECT_TRUE(trouble.Told.empty());
    const std::string records = dir.File("teams3.rec");
    const std::vector<uint8_t> held = ReadBytes(records);

    auto second = Imported("test.txt", "teams.txt");
    EXPECT_EQ(trouble.Told, std::vector<std::string>{"locked " + records});
    EXPECT_EQ(second->Records.HighestTotal[0][1].Runs, 345);  // read all the same
    second->Records.HighestTotal[0][1] = {400, 2, 1};
    trouble.Told.clear();
    EXPECT_FALSE(second->CloseRecords());
    EXPECT_EQ(trouble.Told, std::vector<std::string>{"replace? " + records});
    EXPECT_EQ(ReadBytes(records), held);
    EXPECT_EQ(second->FileFailures(), 0);  // declining is not a failure

    // The holder writes its book and keeps it held; once it ends, the book is free.
    ASSERT_TRUE(holder->WriteRecordsFile(holder->DataFilePath));
    auto third = Imported("test.txt", "teams.txt");
    third->Records.HighestTotal[0][1] = {500, 1, 1};
    trouble.Replace = true;
    trouble.Told.clear();
    EXPECT_TRUE(third->WriteRecordsFile(third->DataFilePath));
    EXPECT_EQ(trouble.Told, (std::vector<std::string>{"replace? " + records}));
    holder->DataLoaded = 0;  // ends without writing, so the book third wrote stays
    holder->CloseRecords();
    third->DataLoaded = 0;
    third->CloseRecords();
    trouble.Told.clear();
    auto fourth = Imported("test.txt", "teams.txt");
    EXPECT_TRUE(trouble.Told.empty());
    EXPECT_EQ(fourth->Records.HighestTotal[0][1].Runs, 500);
    fourth->DataLoaded = 0;
}

// The lock is taken at the import whether or not a book exists yet, in the runtime folder, never beside the
// data; New writes the book first, as a replacing import does, and lets the lock go.
TEST_F(RecordsTroubleTest, TwoSessionsBeforeAnyBookExistsAreToldAsWhenItExists) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string keep = saved != nullptr ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", dir.File("run").c_str(), 1);
    const std::string records = dir.File("teams3.rec");
    auto first = Imported("test.txt", "teams.txt");
    EXPECT_FALSE(std::filesystem::exists(records));
    auto second = Imported("test.txt", "teams.txt");
    EXPECT_EQ(trouble.Told, std::vector<std::string>{"locked " + records});
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"run", "teams.txt"}));
    ASSERT_EQ(std::filesystem::path(RecordsLockPath(records)).parent_path(), dir.File("run/creaseby"));
    EXPECT_TRUE(std::filesystem::exists(RecordsLockPath(records)));

    first->Records.HighestTotal[0][1] = {345, 6, 1};
    second->Records.HighestTotal[0][1] = {400, 2, 1};
    trouble.Told.clear();
    ASSERT_TRUE(OnNewDocument(*first));  // New keeps the records since the import
    EXPECT_EQ(first->DataLoaded, 0);
    EXPECT_TRUE(trouble.Told.empty());
    ASSERT_TRUE(std::filesystem::exists(records));
    const std::vector<uint8_t> written = ReadBytes(records);
    // New let the lock go, so the second session, which started while the first held it, writes freely.
    EXPECT_TRUE(second->CloseRecords());
    EXPECT_TRUE(trouble.Told.empty());
    EXPECT_NE(ReadBytes(records), written);

    // Runs whose records are off take no lock.
    auto holder = Imported("test.txt", "teams.txt");
    auto unlocked = std::make_unique<CCreaseby4Doc>(&prompts, 5u);
    unlocked->SetFileTrouble(&trouble);
    unlocked->SetRecordsLocking(false);
    trouble.Told.clear();
    ImportPlayerData(*unlocked, dir.File("teams.txt").c_str());
    EXPECT_TRUE(trouble.Told.empty());
    unlocked->DataLoaded = 0;
    holder->DataLoaded = 0;
    if (saved != nullptr) {
        ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
}

TEST_F(RecordsTroubleTest, ABookOfAnotherDataSetIsKeptAsideWithAWarning) {
    // Written against the 25 teams of the capacity data, read against a 10-team file of the same form.
    auto big = Imported("capacity.txt", "county.txt");
    big->Records.HighestTotal[20][21] = {300, 5, 21};
    ASSERT_TRUE(big->CloseRecords());
    prompts.ClearShown();
    auto ten = Imported("first_class.txt", "county.txt");
    const std::string records = dir.File("county2.rec");
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(prompts.Shown()[0].Text, "The records file " + records +
                                           " does not fit this player data; it has been kept as " + records +
                                           ".bad and the records book starts empty.");
    EXPECT_EQ(prompts.Shown()[0].Caption, "Warning");
    EXPECT_EQ(ten->Records.HighestTotal[20][21].Runs, 0);
    EXPECT_EQ(ReadBytes(records + ".bad").size(), kRecordsFileBytes);
    ten->DataLoaded = 0;
}

TEST_F(RecordsTroubleTest, WhatABookMustHoldToFitTheData) {
    auto doc = Imported("first_class.txt", "county.txt");
    auto holder = [&](int t, int p) {
        HolderText cut;
        CutHolderName(doc->PlayerName[t][p], cut);
        return std::string(cut);
    };
    struct Case {
        const char* What;
        std::function<void(RecordsBook&)> Set;
        bool Fits;
    };
    const Case cases[] = {
        {"records of its own players",
         [&](RecordsBook& b) {
             std::snprintf(b.HighestInningsHolder[0][1], kPlayerNameSize, "%s", holder(0, 3).c_str());
             b.HighestInnings[0][1] = {-120, 1};
             PartnershipText(doc->PlayerName[2][0], doc->PlayerName[2][1], b.PartnershipsBatsmen[2][5][0]);
             b.Partnerships[2][5][0] = {150, 5};
             std::snprintf(b.SeriesWicketsHolder[4], kPlayerNameSize, "%s", holder(4, 9).c_str());
         },
         true},
        {"one player since gone among three",
         [&](RecordsBook& b) {
             std::snprintf(b.HighestInningsHolder[0][1], kPlayerNameSize, "%s", holder(0, 3).c_str());
             std::snprintf(b.FastestCenturyHolder[0][1], kPlayerNameSize, "%s", holder(0, 4).c_str());
             std::snprintf(b.SeriesWicketsHolder[0], kPlayerNameSize, "%s", "Z Long Gone ");
         },
         true},
        {"strangers' names",
         [&](RecordsBook& b) {
             std::snprintf(b.HighestInningsHolder[0][1], kPlayerNameSize, "%s", "A Stranger ");
             std::snprintf(b.BestInningsBowlingHolder[1][0], kPlayerNameSize, "%s", "B Stranger ");
             std::snprintf(b.PartnershipsBatsmen[3][3][2], kPairTextSize, "%s", "C One/ D Two ");
         },
         false},
        {"a player filed under another team",
         [&](RecordsBook& b) {
             std::snprintf(b.HighestInningsHolder[0][1], kPlayerNameSize, "%s", holder(1, 3).c_str());
         },
         false},
        {"a team beyond the count",
         [&](RecordsBook& b) {
             b.HighestTotal[10][1] = {250, 4, 1};
         },
         false},
        {"an opposition beyond the count",
         [&](RecordsBook& b) {
             b.LowestAllOut[1][12] = {40, 12};
         },
         false},
        {"an opponent beyond the count",
         [&](RecordsBook& b) {
             b.SeriesWickets[2] = {30, 17};
         },
         false},
        {"an opponent other than its column",
         [&](RecordsBook& b) {
             b.FastestCentury[2][3] = {60, 4};
         },
         false},
        {"a partnership beyond the count",
         [&](RecordsBook& b) {
             b.Partnerships[0][15][3] = {80, 15};
         },
         false},
        {"unused partnership slots beyond the count",
         [&](RecordsBook& b) {
             b.Partnerships[20][20][11] = {5, 99};
         },
         true},
    };
    const std::string records = dir.File("county2.rec");
    for (const Case& c : cases) {
        auto book = std::make_unique<RecordsBook>(doc->Records);
        doc->ResetRecordsBook();
        c.Set(doc->Records);
        ASSERT_TRUE(doc->WriteRecordsFile(doc->DataFilePath)) << c.What;
        const std::vector<uint8_t> written = ReadBytes(records);
        prompts.ClearShown();
        std::filesystem::remove(records + ".bad");
        auto fresh = Imported("first_class.txt", "county.txt");
        EXPECT_EQ(prompts.Shown().empty(), c.Fits) << c.What;
        EXPECT_EQ(std::filesystem::exists(records), c.Fits) << c.What;
        if (c.Fits) {
            EXPECT_EQ(std::memcmp(&fresh->Records, &doc->Records, sizeof(RecordsBook)), 0) << c.What;
        }
        fresh->DataLoaded = 0;
        fresh.reset();
        if (!c.Fits) {
            EXPECT_EQ(ReadBytes(records + ".bad"), written) << c.What;
        }
    }
    doc->DataLoaded = 0;
}

TEST(RecordsPlaceTest, TheUsersFolderForADataFileIsNamedFromItsWholePath) {
    struct Case {
        std::string Path;
        std::string Name;
    };
    const Case cases[] = {
        {"/usr/share/creaseby/data/test.txt", "%2Fusr%2Fshare%2Fcreaseby%2Fdata%2Ftest.txt"},
        {"/srv/a b/t~1.txt", "%2Fsrv%2Fa%20b%2Ft%7E1.txt"},
        {"/x/caf\xc3\xa9.txt", "%2Fx%2Fcaf%C3%A9.txt"},
        {"/a/test.txt", "%2Fa%2Ftest.txt"},
        {"/b/test.txt", "%2Fb%2Ftest.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordsFolderName(c.Path), c.Name) << c.Path;
    // A long path keeps its head and ends with a hash of the whole, so two long paths still differ.
    const std::string longA = "/" + std::string(230, 'a') + "/one.txt";
    const std::string longB = "/" + std::string(230, 'a') + "/two.txt";
    const std::string a = RecordsFolderName(longA);
    EXPECT_EQ(a.size(), 217u);
    EXPECT_EQ(a.substr(0, 3), "%2F");
    EXPECT_EQ(a[200], '~');
    EXPECT_NE(a, RecordsFolderName(longB));
}

TEST(RecordsPlaceTest, TheUsersDataFolderFollowsTheSetting) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", "/var/tmp/xdg", 1);
    EXPECT_EQ(UserRecordsFolder(), "/var/tmp/xdg/creaseby/records");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        EXPECT_EQ(UserRecordsFolder(), std::string(home) + "/.local/share/creaseby/records");
    }
    if (saved != nullptr) {
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    // A folder the user can write keeps the book beside the data.
    TempDir dir;
    const std::string data = dir.File("county.txt");
    const RecordsPlace place = PlaceOfRecords(data.c_str(), 2);
    EXPECT_EQ(place.Path, dir.File("county2.rec"));
    EXPECT_FALSE(place.Elsewhere);
}

}  // namespace
}  // namespace creaseby

namespace creaseby {
namespace {

// Which of its two places a data file's book is kept in: beside a writable data folder, unless a book is
// already kept in the user's folder (it stays there) or the data is the program's own installed sample data
// (whoever runs it, root included, so that nothing is written into the package's folder).
TEST(RecordsPlaceTest, ABookInTheUsersFolderStaysThereAndInstalledDataKeepsItsBookThere) {
    TempDir dir;
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string keep = saved != nullptr ? saved : "";
    ::setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);
    std::filesystem::create_directories(dir.File("data"));
    std::filesystem::create_directories(dir.File("installed/data"));
    const std::string data = dir.File("data/teams.txt");
    const std::string installed = dir.File("installed/data/teams.txt");
    const std::string keptFor = RecordsFolderName(data);
    const std::string inUserFolder = dir.File("xdg/creaseby/records/" + keptFor + "/teams3.rec");
    const struct {
        std::string Data;
        bool BookInUserFolder;
        bool Elsewhere;
    } kCases[] = {
        {data, false, false},
        {data, true, true},
        {installed, false, true},
        {dir.File("installed/../installed/data/teams.txt"), false, true},
        {dir.File("installed-not/teams.txt"), false, false},
    };
    for (const auto& c : kCases) {
        std::filesystem::remove_all(dir.File("xdg"));
        if (c.BookInUserFolder) {
            std::filesystem::create_directories(std::filesystem::path(inUserFolder).parent_path());
            WriteBytes(inUserFolder, {1});
        }
        const RecordsPlace place = PlaceOfRecords(c.Data.c_str(), 3, dir.File("installed/data"));
        EXPECT_EQ(place.Elsewhere, c.Elsewhere) << c.Data;
        EXPECT_FALSE(place.FolderUnwritable) << c.Data;
        EXPECT_EQ(place.Path, c.Elsewhere ? place.InUserFolder : place.Beside) << c.Data;
        EXPECT_EQ(place.InUserFolder.substr(0, dir.File("xdg/").size()), dir.File("xdg/")) << c.Data;
    }
    // The compiled-in folder is the one the package installs its data in.
    EXPECT_TRUE(InstalledDataFolder().ends_with("/creaseby/data")) << InstalledDataFolder();
    if (saved != nullptr) {
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace creaseby
