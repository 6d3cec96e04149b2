// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/cricsheet/match_file_maker.h"

#include <cstdio>

namespace creaseby::bench {
namespace {

// A small generator of our own: the files must come out the same on every machine.
class Draws {
public:
    // The product wraps at 32 bits before it is widened. The multiplier is odd, so different seeds
    // still give different starting states.
    explicit Draws(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // Returns 0 to n - 1; n must not be 0. The state wraps at 64 bits, and the result comes from
    // its upper bits because the low bits of such a generator repeat after short cycles.
    uint32_t Next(uint32_t n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>((state_ >> 33) % n);
    }

private:
    uint64_t state_;
};

// Nothing is escaped, so the text must hold no quote, backslash or control character, or the file
// stops being valid JSON.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// Only the team's first letter goes in: Northland's third player is "N Player 3". The two teams of
// a match need different first letters, or their players would share names and registry
// identifiers.
std::string MadePlayerName(const std::string& team, int n) {
    return std::string(1, team.empty() ? 'X' : team[0]) + " Player " + std::to_string(n);
}

// Appends the JSON piece by piece while playing the match ball by ball. All chance comes from one
// Draws object, so the same seed and shape give the same text, and adding, removing or reordering
// a draw changes everything after it.
std::string MakeMatchFile(uint32_t seed, const MadeMatchShape& shape) {
    Draws draws(seed);
    std::vector<std::string> sides[2];
    for (int s = 0; s < 2; ++s) {
        // Eleven of the squad play: the first six always, then five of the rest in turn.
        const int squad = shape.Squad < 11 ? 11 : shape.Squad;
        for (int p = 1; p <= 6; ++p) sides[s].push_back(MadePlayerName(shape.Teams[s], p));
        // A squad of 16 has six possible starts, 0 to 5; start 5 picks players 12 to 16. A squad
        // of 11 always picks 7 to 11, yet still uses up a draw.
        int start = static_cast<int>(draws.Next(static_cast<uint32_t>(squad - 6 - 4)));
        for (int p = 0; p < 5; ++p)
            sides[s].push_back(MadePlayerName(shape.Teams[s], 7 + (start + p) % (squad - 6)));
    }
    std::string out;
    out.reserve(256 * 1024);
    out +=
        "{\n  \"meta\": {\n    \"data_version\": \"1.1.0\",\n    \"created\": \"2024-01-01\",\n"
        "    \"revision\": 1\n  },\n  \"info\": {\n    \"balls_per_over\": 6,\n    \"city\": "
        "\"Townsville\",\n"
        "    \"dates\": [\n      " +
        Quoted(shape.Date) +
        "\n    ],\n"
        "    \"event\": {\n      \"name\": \"Made-up Series\",\n      \"match_number\": 1\n    },\n"
        "    \"gender\": " +
        Quoted(shape.Gender) + ",\n    \"match_type\": " + Quoted(shape.MatchType) + ",\n";
    if (shape.Overs > 0) out += "    \"overs\": " + std::to_string(shape.Overs) + ",\n";
    out += "    \"players\": {\n";
    for (int s = 0; s < 2; ++s) {
        out += "      " + Quoted(shape.Teams[s]) + ": [\n";
        for (size_t p = 0; p < sides[s].size(); ++p)
            out += "        " + Quoted(sides[s][p]) + (p + 1 < sides[s].size() ? ",\n" : "\n");
        out += s == 0 ? "      ],\n" : "      ]\n";
    }
    out += "    },\n    \"registry\": {\n      \"people\": {\n";
    for (int s = 0; s < 2; ++s) {
        for (size_t p = 0; p < sides[s].size(); ++p) {
            // The same person has the same identifier in every match: a hash of his name.
            uint32_t hash = 2166136261u;
            // The cast gives the same hash whether the platform's char is signed or not.
            for (char c : sides[s][p]) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
            char id[16];
            std::snprintf(id, sizeof id, "%08x", static_cast<unsigned>(hash));
            // Both sides share one JSON object, so only the last player of the second side goes
            // without a comma.
            out += "        " + Quoted(sides[s][p]) + ": " + Quoted(id) +
                   (s == 1 && p + 1 == sides[s].size() ? "\n" : ",\n");
        }
    }
    out +=
        "      }\n    },\n    \"season\": \"2023\",\n    \"team_type\": \"international\",\n"
        "    \"teams\": [\n      " +
        Quoted(shape.Teams[0]) + ",\n      " + Quoted(shape.Teams[1]) +
        "\n    ],\n"
        "    \"toss\": {\n      \"decision\": \"bat\",\n      \"winner\": " +
        Quoted(shape.Teams[0]) +
        "\n    },\n"
        "    \"venue\": \"Made-up Ground\"\n  },\n  \"innings\": [\n";

    const int overs = shape.Overs > 0 ? shape.Overs : 90;
    for (int i = 0; i < shape.Innings; ++i) {
        // The first team bats in innings 0 and 2, in keeping with the toss written above, which it
        // wins and chooses to bat.
        const int bat = i % 2;
        const std::vector<std::string>& batters = sides[bat];
        const std::vector<std::string>& fielders = sides[1 - bat];
        out += "    {\n      \"team\": " + Quoted(shape.Teams[bat]) + ",\n      \"overs\": [\n";
        int striker = 0;
        int other = 1;
        // The next batter to come in. The ninth wicket brings in index 10, the last player, and
        // the tenth ends the innings, so this never runs past the eleven.
        int next = 2;
        int wickets = 0;
        bool allOut = false;
        for (int over = 0; over < overs && !allOut; ++over) {
            // Even overs rotate indexes 6 to 8 and odd overs 9 and 10, so nobody bowls two overs
            // in a row. Overs 0 to 5 go to 6, 9, 7, 10, 8, 9.
            const std::string& bowler = fielders[6 + (over % 2 == 0 ? over / 2 % 3 : 3 + over / 2 % 2)];
            out += std::string(over == 0 ? "" : ",\n") +
                   "        {\n          \"over\": " + std::to_string(over) +
                   ",\n          \"deliveries\": [\n";
            int legal = 0;
            // Wides and no-balls lengthen an over, so its last ball is not known in advance; the
            // comma goes before each delivery except the first.
            bool firstBall = true;
            while (legal < 6 && !allOut) {
                // One roll in a thousand settles the kind of ball: 30 wides, 10 no-balls, 10 byes,
                // 10 leg byes and 35 wickets, with the remaining 905 scored off the bat.
                uint32_t roll = draws.Next(1000);
                int offBat = 0;
                std::string extras;
                std::string wicket;
                int extraRuns = 0;
                if (roll < 30) {
                    extraRuns = 1;
                    extras = "\"wides\": 1";
                } else if (roll < 40) {
                    extraRuns = 1;
                    extras = "\"noballs\": 1";
                    offBat = static_cast<int>(draws.Next(3));
                } else if (roll < 60) {
                    extraRuns = 1 + static_cast<int>(draws.Next(4));
                    extras = (roll < 50 ? "\"byes\": " : "\"legbyes\": ") + std::to_string(extraRuns);
                } else if (roll < 95) {
                    // "caught" is listed twice to make it twice as likely as each other kind.
                    static const char* const kKinds[] = {"bowled",  "caught",  "lbw",
                                                         "run out", "stumped", "caught"};
                    std::string kind = kKinds[draws.Next(6)];
                    std::string fielder;
                    if (kind == "caught") fielder = fielders[draws.Next(11)];
                    if (kind == "run out") fielder = fielders[draws.Next(11)];
                    if (kind == "stumped") fielder = fielders[5];
                    wicket =
                        ",\n              \"wickets\": [\n                {\n                  "
                        "\"player_out\": " +
                        Quoted(batters[striker]) + ",\n                  \"kind\": " + Quoted(kind);
                    // Bowled and lbw name no fielder, so the "fielders" list is left out for them.
                    if (!fielder.empty())
                        wicket +=
                            ",\n                  \"fielders\": [\n                    {\n"
                            "                      \"name\": " +
                            Quoted(fielder) + "\n                    }\n                  ]";
                    wicket += "\n                }\n              ]";
                } else {
                    // Repeats act as weights: a single comes up 4 times in 13, a six once.
                    static const int kRuns[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 4, 4, 6};
                    offBat = kRuns[draws.Next(13)];
                }
                out += std::string(firstBall ? "" : ",\n") +
                       "            {\n              \"batter\": " + Quoted(batters[striker]) +
                       ",\n              \"bowler\": " + Quoted(bowler) +
                       ",\n              \"non_striker\": " + Quoted(batters[other]) + ",\n";
                if (!extras.empty())
                    out += "              \"extras\": {\n                " + extras + "\n              },\n";
                out += "              \"runs\": {\n                \"batter\": " + std::to_string(offBat) +
                       ",\n                \"extras\": " + std::to_string(extraRuns) +
                       ",\n                \"total\": " + std::to_string(offBat + extraRuns) +
                       "\n              }" + wicket + "\n            }";
                firstBall = false;
                // Byes and leg byes count towards the six balls; wides and no-balls do not. The
                // test relies on `extras` beginning with its quoted key.
                if (extras.rfind("\"wides\"", 0) != 0 && extras.rfind("\"noballs\"", 0) != 0) ++legal;
                if (!wicket.empty()) {
                    // Counted before a replacement is taken, so the tenth wicket asks for no
                    // twelfth batter. It also cuts the over short, perhaps below six balls.
                    if (++wickets == 10) {
                        allOut = true;
                    } else {
                        striker = next++;
                    }
                } else if (offBat % 2 == 1) {
                    std::swap(striker, other);
                }
            }
            out += "\n          ]\n        }";
            // The ends change after each over. A single off the last ball has already swapped the
            // pair, so this second swap keeps its scorer on strike.
            std::swap(striker, other);
        }
        out += "\n      ]\n    }";
        out += i + 1 < shape.Innings ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace creaseby::bench
