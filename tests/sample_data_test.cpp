// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled sample player data: each file holds full, playable squads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace creaseby {
namespace {

struct SampleSquad {
    std::string Name;
    std::vector<std::vector<double>> Figures;  // ten per player, as the file carries them
};

struct SampleFile {
    int Form = 0;
    int TeamCount = 0;
    std::vector<SampleSquad> Teams;
};

// A plain reading of the comma-ended values after the "$"; the sample files keep every value well inside its
// width, so splitting on commas is enough here.
SampleFile ReadSample(const std::string& name) {
    std::ifstream in(std::string(CREASEBY_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SampleFile file;
    size_t dollar = text.find('$');
    if (text.empty() || dollar == std::string::npos || dollar > 2000) return file;
    std::vector<std::string> values;
    std::stringstream body(text.substr(dollar + 1));
    for (std::string value; std::getline(body, value, ',');) values.push_back(value);
    size_t next = 0;
    auto take = [&]() { return next < values.size() ? values[next++] : std::string(); };
    file.Form = std::atoi(take().c_str());
    file.TeamCount = std::atoi(take().c_str());
    for (int t = 0; t < file.TeamCount && next < values.size(); ++t) {
        SampleSquad squad;
        squad.Name = take();
        squad.Name.erase(0, squad.Name.find_first_not_of("\n "));
        int players = std::atoi(take().c_str());
        for (int p = 0; p < players; ++p) {
            take();  // the name
            std::vector<double> figures;
            for (int k = 0; k < 10; ++k) figures.push_back(std::atof(take().c_str()));
            squad.Figures.push_back(figures);
        }
        file.Teams.push_back(squad);
    }
    return file;
}

struct SampleCase {
    const char* File;
    int Form;
    int MinTeams;
    int MinPlayers;
    int MaxPlayers;
};

const SampleCase kSamples[] = {
    {"one_day.txt", 1, 8, 15, 18},
    {"first_class.txt", 2, 8, 15, 18},
    {"test.txt", 3, 8, 15, 18},
    {"capacity.txt", 2, 25, 25, 25},
};

TEST(SampleData, EverySquadHasAFirstElevenKeepersAndAnAttack) {
    for (const SampleCase& c : kSamples) {
        SCOPED_TRACE(c.File);
        SampleFile file = ReadSample(c.File);
        EXPECT_EQ(file.Form, c.Form);
        EXPECT_GE(file.TeamCount, c.MinTeams);
        EXPECT_LE(file.TeamCount, 25);
        ASSERT_EQ(static_cast<int>(file.Teams.size()), file.TeamCount);
        for (const SampleSquad& team : file.Teams) {
            SCOPED_TRACE(team.Name);
            EXPECT_LE(team.Name.size(), 22u);
            int players = static_cast<int>(team.Figures.size());
            EXPECT_GE(players, c.MinPlayers);
            EXPECT_LE(players, c.MaxPlayers);
            int firstEleven = 0, keepers = 0, bowlers = 0;
            for (const std::vector<double>& f : team.Figures) {
                firstEleven += f[1] < 0;
                keepers += f[7] == -1;
                bool bowls = f[4] > 0;
                bowlers += bowls;
                // A bowler has a place in the bowling order; a non-bowler sorts after every bowler.
                if (bowls) {
                    EXPECT_GE(f[7], 1);
                    EXPECT_LE(f[7], 7);
                } else if (f[7] != -1) {
                    EXPECT_GT(f[7], 7);
                }
            }
            EXPECT_EQ(firstEleven, 11);
            EXPECT_GE(keepers, 1);
            EXPECT_LE(keepers, 2);
            EXPECT_GE(bowlers, 5);
            EXPECT_LE(bowlers, 7);
        }
    }
}

}  // namespace
}  // namespace creaseby
