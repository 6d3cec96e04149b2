// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-careers-seasons FILE.txt [seasons=N] [seed=S] [folder=DIR]: plays a whole championship on a player
// data file, carries the careers forward, and does so again on the file written, N times (5 unless given).
// For each file it prints the mean batting average (every player), strike rate and economy (every bowler);
// for each season the simulated aggregates against the file's (the drift that comes from the rules), and the
// share of balls bowled in unfinished overs, which the averages do not count (the bowling lean).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/shell.h"
#include "document/document.h"
#include "document/player_data_text.h"
#include "stats/careers_figures.h"

using namespace creaseby;

namespace {

struct FileFigures {
    double MeanAverage = 0, MeanStrikeRate = 0, MeanEconomy = 0;
    // Over the whole file: career runs over dismissals, balls over wickets, runs conceded over overs.
    double Average = 0, StrikeRate = 0, Economy = 0;
};

FileFigures FiguresOf(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string why;
    ReadPlayerDataFile(path, bytes, why);
    const PlayerDataText text = ReadPlayerDataText(bytes);
    // Overs as cricket writes them (1474.4), except in a file made from Cricsheet's matches (decimals).
    const bool cricketNotation = text.Preamble.find("made from Cricsheet match files") == std::string::npos;
    FileFigures f;
    int players = 0, bowlers = 0;
    double runs = 0, dismissals = 0, balls = 0, wickets = 0, conceded = 0;
    for (const TeamText& team : text.Teams) {
        for (const PlayerText& p : team.Players) {
            const double average = FigureOf(p.Figures[BattingAverage]);
            const double careerRuns = FigureOf(p.Figures[Reserved]);
            f.MeanAverage += average;
            ++players;
            if (careerRuns > 0 && average > 0) {
                runs += careerRuns;
                dismissals += std::max(1.0, std::round(careerRuns / average));
            }
            const double b = static_cast<double>(BallsOfOvers(FigureOf(p.Figures[Overs]), cricketNotation));
            if (b <= 0) continue;
            const double strikeRate = FigureOf(p.Figures[StrikeRate]);
            const double economy = FigureOf(p.Figures[Economy]);
            f.MeanStrikeRate += strikeRate;
            f.MeanEconomy += economy;
            ++bowlers;
            balls += b;
            wickets += strikeRate > 0 ? std::round(b / strikeRate) : 0;
            conceded += economy * b / 6;
        }
    }
    f.MeanAverage /= std::max(players, 1);
    f.MeanStrikeRate /= std::max(bowlers, 1);
    f.MeanEconomy /= std::max(bowlers, 1);
    f.Average = runs / std::max(dismissals, 1.0);
    f.StrikeRate = balls / std::max(wickets, 1.0);
    f.Economy = conceded * 6 / std::max(balls, 1.0);
    return f;
}

struct SeasonTally {
    double Runs = 0, Dismissals = 0, CompletedBalls = 0, UnfinishedBalls = 0, Conceded = 0, Wickets = 0;
};

void PrintFile(const char* name, const FileFigures& f) {
    std::printf("%-9s %8.2f %8.2f %8.3f | %7.2f %7.2f %7.3f |", name, f.MeanAverage, f.MeanStrikeRate,
                f.MeanEconomy, f.Average, f.StrikeRate, f.Economy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: creaseby-careers-seasons FILE.txt [seasons=N] [seed=S] [folder=DIR]\n");
        return 2;
    }
    int seasons = 5;
    uint32_t seed = 1000;
    std::string folder = (std::filesystem::temp_directory_path() / "creaseby-careers-seasons").string();
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.starts_with("seasons=")) seasons = std::stoi(word.substr(8));
        if (word.starts_with("seed=")) seed = static_cast<uint32_t>(std::stoul(word.substr(5)));
        if (word.starts_with("folder=")) folder = word.substr(7);
    }
    std::filesystem::create_directories(folder);
    std::string current = folder + "/season0.txt";
    std::filesystem::copy_file(argv[1], current, std::filesystem::copy_options::overwrite_existing);

    std::printf("%-9s %8s %8s %8s | %7s %7s %7s | %30s | %s\n", "file", "mean avg", "mean sr", "mean ec",
                "avg", "sr", "ec", "season's matches: avg, sr, ec", "balls in unfinished overs");
    PrintFile("season 0", FiguresOf(current));
    std::printf("\n");
    for (int s = 1; s <= seasons; ++s) {
        std::ostringstream out, err;
        SeasonTally tally;
        const std::string next = folder + "/season" + std::to_string(s) + ".txt";
        {
            Shell shell(out, err, seed + static_cast<uint32_t>(s));
            shell.RunLine("import " + current);
            const CCreaseby4Doc& d = shell.Document();
            const int fixtures = d.FixtureCount;
            for (int f = 0; f < fixtures; ++f) {
                shell.RunLine("fixture");
                shell.RunLine("reveal");
                for (int i = 1; i <= d.Match.InningsCount; ++i) {
                    for (const BowlingFigures& b : d.Match.Innings[i].Figures) {
                        tally.CompletedBalls += b.Overs * 6;
                        tally.UnfinishedBalls += b.Balls;
                        tally.Conceded += b.Runs;
                        tally.Wickets += b.Wickets;
                    }
                }
            }
            for (int t = 0; t < d.TeamCount; ++t) {
                for (int p = 0; p < d.PlayerCount[t]; ++p) {
                    tally.Runs += d.OverallAverages[t][p].Runs;
                    tally.Dismissals += d.OverallAverages[t][p].Innings - d.OverallAverages[t][p].NotOuts;
                }
            }
            shell.RunLine("careers out=" + next);
            shell.End();
        }
        if (out.str().find("[Carry Careers Forward] Careers carried forward") == std::string::npos) {
            std::fprintf(stderr, "season %d: %s%s", s, out.str().c_str(), err.str().c_str());
            return 1;
        }
        current = next;
        const std::string name = "season " + std::to_string(s);
        PrintFile(name.c_str(), FiguresOf(current));
        const double allBalls = tally.CompletedBalls + tally.UnfinishedBalls;
        std::printf(" %9.2f %9.2f %9.3f | %.0f of %.0f (%.2f%%)\n",
                    tally.Runs / std::max(tally.Dismissals, 1.0),
                    tally.CompletedBalls / std::max(tally.Wickets, 1.0),
                    tally.Conceded * 6 / std::max(tally.CompletedBalls, 1.0), tally.UnfinishedBalls, allBalls,
                    100 * tally.UnfinishedBalls / std::max(allBalls, 1.0));
    }
    return 0;
}
