// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that name the right thing and give the reason: the odd shard of a merge, a shard that is empty,
// starts with a byte-order mark or is not JSON, a data file whose full name is too long, a zip entry that
// lies about its size, out= through a link to a name not yet made, and file names that hold a newline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli_runner.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;

TEST(MessagesTest, NameTheRightThingAndGiveTheReason) {
    const fs::path dir = testing::ScratchDir("messages");
    fs::copy_file(std::string(CREASEBY_SOURCE_DIR) + "/data/test.txt", dir / "test.txt");
    std::ofstream(dir / "empty.json");
    std::ofstream(dir / "bom.json") << "\xEF\xBB\xBF{}";
    std::ofstream(dir / "broken.json") << "{\"format\":";
    // A folder deep enough that a data file in it has a full name of 260 bytes.
    const fs::path deep = dir / std::string(250 - dir.string().size(), 'x');
    fs::create_directories(deep);
    fs::copy_file(dir / "test.txt", deep / "test.txt");
    ASSERT_EQ((deep / "test.txt").string().size(), 260u);
    const std::string fixture = std::string(CREASEBY_SOURCE_DIR) + "/tests/data/cricsheet/odi_worked.json";
    const struct {
        std::string Name;
        std::string Script;  // bash, in the scratch folder, $CLI naming the program
        std::string Part;    // in what it printed, standard error after standard output
        std::string Not;     // never printed ("" for nothing to look for)
    } kCases[] = {
        {"an empty shard", "echo 'forecast-merge empty.json' | \"$CLI\" -",
         "empty.json is not a forecast shard file: the file is empty.", ""},
        {"a shard with a byte-order mark", "echo 'forecast-merge bom.json' | \"$CLI\" -",
         "bom.json is not a forecast shard file: it starts with a byte-order mark", ""},
        {"a shard that is not JSON", "echo 'forecast-merge broken.json' | \"$CLI\" -",
         "broken.json is not a forecast shard file: it is not JSON (", ""},
        {"the odd shard first",
         "printf 'import test.txt\\nforecast runs=6 seed=1 shard=0/2 out=a0.json\\n"
         "forecast runs=6 seed=1 shard=1/2 out=a1.json\\nforecast runs=6 seed=2 shard=0/2 out=b0.json\\n' | "
         "\"$CLI\" - > /dev/null\necho 'forecast-merge b0.json a0.json a1.json' | \"$CLI\" -",
         "b0.json is a shard of a different forecast (another base seed).", "a0.json is a shard"},
        {"a data file at a 260-byte path", "echo 'import " + (deep / "test.txt").string() + "' | \"$CLI\" -",
         "creaseby-cli: line 1: " + (deep / "test.txt").string() +
             ": its full name is 260 characters long, and the import takes at most 249\n[Error] Selected "
             "file is "
             "not recognised by Creaseby\n",
         ""},
        {"a zip entry that lies about its size",
         "python3 - <<'END'\nimport struct, zipfile\ndata = open('" + fixture +
             "', 'rb').read()\n"
             "with zipfile.ZipFile('lie.zip', 'w', zipfile.ZIP_DEFLATED) as z: z.writestr('1.json', data)\n"
             "b = bytearray(open('lie.zip', 'rb').read())\n"
             "for sig, at in ((b'PK\\x03\\x04', 22), (b'PK\\x01\\x02', 24)):\n"
             "    i = b.find(sig); struct.pack_into('<I', b, i + at, len(data) + 100)\n"
             "open('lie.zip', 'wb').write(b)\nEND\n\"$CLI\" cricsheet lie.zip out=lie.txt",
         "lie.zip:1.json: is damaged in the zip file (it holds ", "No error"},
        {"out= through a link to a name not made yet",
         "ln -s made.txt link.txt\n\"$CLI\" cricsheet " + fixture +
             " out=link.txt > made.out\ngrep -o 'Player data written to link.txt: .*' made.out\n"
             "[ -f made.txt ] && echo made",
         "Player data written to link.txt: 2 teams, 10 players.\nmade", "is there already"},
        {"a file name with a newline",
         "cp test.txt $'two\\nlines.txt'\nprintf 'Teams$1,1,\\nNorth,0000000000,' "
         "> $'bad\\nname.txt'\n\"$CLI\" check $'bad\\nname.txt'",
         "\"bad\\nname.txt\":2:7: warning: the number of players of team 1 (North) runs 1 character past",
         ""},
    };
    for (const auto& c : kCases) {
        std::ofstream(dir / "run.sh") << "CLI='" CREASEBY_CLI "'\ncd '" << dir.string() << "'\n"
                                      << c.Script << "\n";
        const std::string command =
            "bash '" + (dir / "run.sh").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
        (void)std::system(command.c_str());
        const std::string printed = testing::ReadWhole(dir / "out.txt");
        EXPECT_NE(printed.find(c.Part), std::string::npos) << c.Name << ":\n" << printed;
        if (!c.Not.empty()) {
            EXPECT_EQ(printed.find(c.Not), std::string::npos) << c.Name << ":\n" << printed;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace creaseby
