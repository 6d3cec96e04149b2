// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's copy of the state of play: the bytes Save writes, written silently, StateSaved untouched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/document.h"
#include "platform/scripted.h"
#include "season/season_files.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::ReadBytes;
using testing::TempDir;

class StateCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(CREASEBY_SOURCE_DIR "/data/test.txt", dir.File("test.txt"));
        doc = std::make_unique<CCreaseby4Doc>(&prompts, 11);
        OnNewDocument(*doc);
        ImportPlayerData(*doc, dir.File("test.txt").c_str());
        ASSERT_EQ(doc->DataLoaded, 1);
        prompts.ClearShown();
    }

    TempDir dir;
    ScriptedPrompter prompts;
    std::unique_ptr<CCreaseby4Doc> doc;
};

TEST_F(StateCopyTest, HoldsWhatSaveWritesAndLeavesStateSavedAsItWas) {
    for (int32_t saved : {0, 1}) {
        doc->StateSaved = saved;
        const std::string copy = dir.File("copy" + std::to_string(saved) + ".ckt");
        ASSERT_TRUE(doc->WriteStateCopy(copy.c_str()));
        EXPECT_EQ(doc->StateSaved, saved);

        const std::string save = dir.File("save.ckt");
        ASSERT_TRUE(doc->SaveState(save.c_str()));
        EXPECT_EQ(doc->StateSaved, 1);
        EXPECT_EQ(ReadBytes(copy).size(), 146094u);
        EXPECT_EQ(ReadBytes(copy), ReadBytes(save));
    }
    EXPECT_TRUE(prompts.Shown().empty());

    // The copy opens as a saved file would.
    auto other = std::make_unique<CCreaseby4Doc>(&prompts, 11);
    ASSERT_TRUE(other->LoadState(dir.File("copy0.ckt").c_str()));
    EXPECT_STREQ(other->TeamName[1], doc->TeamName[1]);
    EXPECT_STREQ(other->DataFilePath, doc->DataFilePath);
}

TEST_F(StateCopyTest, AFailedCopySaysNothingAndReplacesNothing) {
    doc->StateSaved = 0;
    EXPECT_FALSE(doc->WriteStateCopy(dir.File("missing/copy.ckt").c_str()));
    std::filesystem::create_directory(dir.File("folder.ckt"));
    EXPECT_FALSE(doc->WriteStateCopy(dir.File("folder.ckt").c_str()));
    EXPECT_EQ(doc->StateSaved, 0);
    EXPECT_TRUE(prompts.Shown().empty());
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder.ckt", "test.txt"}));
}

}  // namespace
}  // namespace creaseby
