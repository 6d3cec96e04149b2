// SPDX-License-Identifier: GPL-3.0-or-later
// A state of play saved after a real match, damaged where a user's disk or editor might damage it, and
// opened through the shell as a user would: the file is refused with its message and the season goes on.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/shell.h"
#include "document/document.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::PutI32;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class DamagedStateOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(CREASEBY_SOURCE_DIR) + "/data/one_day.txt",
                                   dir.File("one_day.txt"));
        shell = std::make_unique<Shell>(out, err, 11u);
    }
    std::string Run(const std::string& line) {
        out.str("");
        EXPECT_TRUE(shell->RunLine(line)) << line << ": " << err.str();
        return out.str();
    }

    // Imports, plays and reveals a one-day match, saves it, and gives back the saved bytes.
    std::vector<uint8_t> SaveAPlayedMatch() {
        Run("import " + dir.File("one_day.txt"));
        Run("play 0 1");
        Run("reveal");
        Run("save " + dir.File("season.ckt"));
        return ReadBytes(dir.File("season.ckt"));
    }

    TempDir dir;
    std::ostringstream out, err;
    std::unique_ptr<Shell> shell;
};

TEST_F(DamagedStateOpenTest, AnAveragesCountOfIntMinIsRefusedAndTheAveragesStillShow) {
    const std::vector<uint8_t> saved = SaveAPlayedMatch();
    Run("leading");
    const std::string leading = Run("show");

    // The first player's innings 1 and not-outs INT_MIN: his batting average would divide by 1 - INT_MIN.
    std::vector<uint8_t> damaged = saved;
    PutI32(damaged, 4, 1);
    PutI32(damaged, 8, INT_MIN);
    const std::string bad = dir.File("damaged.ckt");
    WriteBytes(bad, damaged);
    EXPECT_EQ(Run("open " + bad),
              "[Error] The file " + bad +
                  " is not a state of play file or is damaged. Nothing has been changed.\n");

    Run("leading");
    EXPECT_EQ(Run("show"), leading);
    Run("save " + dir.File("after.ckt"));
    EXPECT_TRUE(ReadBytes(dir.File("after.ckt")) == saved);
    // The season goes on from the state it had.
    Run("play 1 0");
    Run("reveal");
    EXPECT_NE(Run("show"), "");
}

TEST_F(DamagedStateOpenTest, EveryStateOfPlayAFuzzerFoundIsRefused) {
    const std::vector<uint8_t> saved = SaveAPlayedMatch();
    const std::filesystem::path corpus = std::string(CREASEBY_SOURCE_DIR) + "/fuzz/corpus/state";
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("found_", 0) != 0) continue;
        SCOPED_TRACE(name);
        ++found;
        // A copy, so the path in the message is one of ours.
        const std::string bad = dir.File(name);
        std::filesystem::copy_file(entry.path(), bad, std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(Run("open " + bad),
                  "[Error] The file " + bad +
                      " is not a state of play file or is damaged. Nothing has been changed.\n");
        Run("save " + dir.File("after.ckt"));
        EXPECT_TRUE(ReadBytes(dir.File("after.ckt")) == saved);
    }
    EXPECT_GE(found, 1);
}

}  // namespace
}  // namespace creaseby
