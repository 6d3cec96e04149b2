// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/realism.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "document/document.h"
#include "document/figure_scaling.h"
#include "season/season_files.h"
#include "season/season_updates.h"
#include "stats/selection.h"

namespace creaseby::cricsheet {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLeadingBatsmen = 6;
constexpr size_t kLeadingBowlers = 4;
constexpr double kLastBattingPlace = 7;
constexpr int kDefaultOneDayOvers = 50;

bool WholeMatch(const MatchTally& match) {
    return match.Method.empty() && match.Result != "no result" && !match.Innings.empty();
}

// A folder of its own for the file the matches are played from, so that the records file an import reads
// is never one of the user's; removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        fs::path base = fs::temp_directory_path(error);
        if (error) return;
        std::string pattern = (base / "creaseby-realism-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double mean = (static_cast<double>(i) + static_cast<double>(j)) / 2 + 1;
        for (size_t k = i; k <= j; ++k) ranks[order[k]] = mean;
        i = j + 1;
    }
    return ranks;
}

// The leading players of a side: those who qualify with most matches for it, in the file's order among
// equals.
std::vector<size_t> Leading(const WrittenTeam& team, size_t count, bool (*qualifies)(const RecordedCareer&)) {
    std::vector<size_t> chosen;
    for (size_t i = 0; i < team.Players.size(); ++i) {
        if (qualifies(team.Players[i].Record)) chosen.push_back(i);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [&](size_t a, size_t b) {
        return team.Players[a].Record.MatchesForSide > team.Players[b].Record.MatchesForSide;
    });
    if (chosen.size() > count) chosen.resize(count);
    return chosen;
}

bool IsBatsman(const RecordedCareer& record) {
    return record.Innings > 0 && record.Position <= kLastBattingPlace;
}

// A bowler bowls at least an over a match on average.
bool IsBowler(const RecordedCareer& record) {
    return record.Balls > 0 && record.Balls >= 6 * record.Matches;
}

RankCorrelation Correlate(const std::vector<RealismPlayer>& players, double RealismPlayer::*real,
                          double RealismPlayer::*simulated, int64_t RealismPlayer::*count, int64_t least) {
    std::vector<double> x, y;
    for (const RealismPlayer& player : players) {
        if (player.*real < 0 || player.*simulated < 0 || player.*count < least) continue;
        x.push_back(player.*real);
        y.push_back(player.*simulated);
    }
    RankCorrelation result;
    result.Players = static_cast<int>(x.size());
    if (x.size() >= 3) result.Value = RankCorrelationOf(x, y);
    return result;
}

std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string RightAligned(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string FigureOrDash(double value) {
    return value < 0 ? "-" : Format("%.2f", value);
}

std::string CorrelationText(const RankCorrelation& correlation) {
    if (correlation.Players < 3)
        return "none over " + std::to_string(correlation.Players) +
               (correlation.Players == 1 ? " player" : " players");
    return Format("%.2f", correlation.Value) + " over " + std::to_string(correlation.Players) + " players";
}

}  // namespace

double RankCorrelationOf(const std::vector<double>& x, const std::vector<double>& y) {
    const std::vector<double> rx = Ranks(x);
    const std::vector<double> ry = Ranks(y);
    const double n = static_cast<double>(rx.size());
    if (n < 2) return 0;
    double mx = 0, my = 0;
    for (size_t i = 0; i < rx.size(); ++i) {
        mx += rx[i];
        my += ry[i];
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < rx.size(); ++i) {
        sxy += (rx[i] - mx) * (ry[i] - my);
        sxx += (rx[i] - mx) * (rx[i] - mx);
        syy += (ry[i] - my) * (ry[i] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

MatchAggregates RealAggregates(const std::vector<const MatchTally*>& matches) {
    MatchAggregates out;
    int64_t firstInnings = 0, runs = 0, balls = 0, wickets = 0, allOut = 0, drawn = 0;
    for (const MatchTally* match : matches) {
        if (!WholeMatch(*match)) continue;
        ++out.Matches;
        firstInnings += match->Innings.front().Runs;
        drawn += match->Result == "draw";
        for (const InningsTally& innings : match->Innings) {
            ++out.Innings;
            runs += innings.Runs;
            balls += innings.LegalBalls;
            wickets += innings.Wickets;
            allOut += innings.Wickets >= 10;
        }
    }
    if (out.Matches == 0) return out;
    out.FirstInningsTotal = static_cast<double>(firstInnings) / static_cast<double>(out.Matches);
    out.RunsPerOver = balls > 0 ? static_cast<double>(runs) * 6 / static_cast<double>(balls) : 0;
    out.WicketsPerInnings = static_cast<double>(wickets) / static_cast<double>(out.Innings);
    out.AllOutShare = static_cast<double>(allOut) / static_cast<double>(out.Innings);
    out.DrawnShare = static_cast<double>(drawn) / static_cast<double>(out.Matches);
    return out;
}

int RealismOvers(const MatchSelection& selection) {
    if (selection.Form == MatchForm::T20) return kT20Overs;
    if (selection.Form != MatchForm::OneDay) return 0;
    std::map<int, size_t> counts;
    for (const MatchTally* match : selection.Kept)
        ++counts[match->Overs > 0 ? match->Overs : kDefaultOneDayOvers];
    int overs = kDefaultOneDayOvers;
    size_t most = 0;
    for (const auto& [value, count] : counts) {
        if (count > most) {
            most = count;
            overs = value;
        }
    }
    return overs;
}

RealismFigures MeasureRealism(const MatchSelection& selection, const std::vector<WrittenTeam>& teams,
                              const std::string& fileText, int matches, uint32_t seed) {
    RealismFigures figures;
    figures.Seed = seed;
    figures.Overs = RealismOvers(selection);
    figures.Real = RealAggregates(selection.Kept);
    if (matches <= 0) return figures;

    ScratchFolder scratch;
    if (scratch.Path().empty()) return figures;
    const fs::path path = scratch.Path() / "realism.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file.write(fileText.data(), static_cast<std::streamsize>(fileText.size()));
        if (!file) return figures;
    }
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, seed);
    OnNewDocument(*doc);
    if (ImportPlayerData(*doc, path.string().c_str()) != ImportOutcome::Imported) return figures;

    // The sides that can field an eleven; a squad too small to sits out.
    std::vector<int> sides;
    for (int t = 0; t < doc->TeamCount; ++t) {
        int32_t eleven[kElevenSize];
        if (FirstElevenSelection(*doc, t, eleven)) sides.push_back(t);
    }
    const int count = static_cast<int>(sides.size());
    figures.TeamsPlaying = count;
    if (count < 2) {
        doc->DataLoaded = 0;
        return figures;
    }

    std::vector<std::vector<int64_t>> balls(kMaxTeams, std::vector<int64_t>(kMaxPlayers, 0));
    std::vector<std::vector<int64_t>> wickets(kMaxTeams, std::vector<int64_t>(kMaxPlayers, 0));
    MatchAggregates& sim = figures.Simulated;
    int64_t firstInnings = 0, runs = 0, ballsBowled = 0, wicketsFallen = 0, allOut = 0, drawn = 0;
    const int pairs = count * (count - 1);
    for (int n = 0; n < matches; ++n) {
        // Every ordered pair of sides in turn, so each side plays every other at home and away.
        const int pair = n % pairs;
        const int home = sides[pair / (count - 1)];
        int awayIndex = pair % (count - 1);
        if (awayIndex >= pair / (count - 1)) awayIndex += 1;
        const int away = sides[awayIndex];
        int32_t homeEleven[kElevenSize], awayEleven[kElevenSize];
        int32_t keeper = 0;
        ComputerSelection(*doc, home, doc->BowlersToPick, doc->Rng, homeEleven, keeper);
        ComputerSelection(*doc, away, doc->BowlersToPick, doc->Rng, awayEleven, keeper);
        PlayMatch(*doc, home, away, homeEleven, awayEleven, 0, 0,
                  figures.Overs > 0 ? figures.Overs : kDefaultOneDayOvers);

        const MatchState& m = doc->Match;
        ++sim.Matches;
        firstInnings += m.Innings[1].Runs;
        if (m.Winner < 0 && std::strstr(m.ResultText, "Tied") == nullptr) ++drawn;
        for (int i = 1; i <= m.InningsCount && i < kInningsSlots; ++i) {
            const InningsCard& card = m.Innings[i];
            const int field = m.FieldingTeamOf[i];
            if (!IsTeamIndex(field)) continue;
            ++sim.Innings;
            runs += card.Runs;
            wicketsFallen += card.Wickets;
            allOut += card.Wickets >= 10;
            for (int p = 0; p < kMaxPlayers; ++p) {
                const int64_t bowled = int64_t{card.Figures[p].Overs} * 6 + card.Figures[p].Balls;
                ballsBowled += bowled;
                balls[field][p] += bowled;
                wickets[field][p] += card.Figures[p].Wickets;
            }
        }
    }
    figures.Played = true;
    figures.MatchesPlayed = matches;
    sim.FirstInningsTotal = static_cast<double>(firstInnings) / static_cast<double>(sim.Matches);
    sim.RunsPerOver = ballsBowled > 0 ? static_cast<double>(runs) * 6 / static_cast<double>(ballsBowled) : 0;
    sim.WicketsPerInnings = sim.Innings > 0 ? static_cast<double>(wicketsFallen) / sim.Innings : 0;
    sim.AllOutShare = sim.Innings > 0 ? static_cast<double>(allOut) / sim.Innings : 0;
    sim.DrawnShare = static_cast<double>(drawn) / static_cast<double>(sim.Matches);

    for (size_t t = 0; t < teams.size() && t < static_cast<size_t>(kMaxTeams); ++t) {
        const WrittenTeam& team = teams[t];
        auto row = [&](size_t p) {
            const WrittenPlayer& player = team.Players[p];
            const RecordedCareer& record = player.Record;
            const PlayerAverages& averages = doc->OverallAverages[t][p];
            RealismPlayer out;
            out.Team = team.Name;
            out.Name = player.Name;
            out.RealInnings = record.Innings;
            out.RealAverage = static_cast<double>(record.Runs) /
                              static_cast<double>(std::max<int64_t>(record.Dismissals, 1));
            out.RealStrikeRate = record.Wickets > 0
                                     ? static_cast<double>(record.Balls) / static_cast<double>(record.Wickets)
                                     : -1;
            out.SimInnings = averages.Innings;
            out.SimDismissals = int64_t{averages.Innings} - averages.NotOuts;
            out.SimAverage =
                out.SimDismissals > 0 ? static_cast<double>(averages.Runs) / out.SimDismissals : -1;
            out.SimBalls = balls[t][p];
            out.SimWickets = wickets[t][p];
            out.SimStrikeRate = out.SimWickets > 0 ? static_cast<double>(out.SimBalls) / out.SimWickets : -1;
            return out;
        };
        for (size_t p : Leading(team, kLeadingBatsmen, IsBatsman)) figures.Batsmen.push_back(row(p));
        for (size_t p : Leading(team, kLeadingBowlers, IsBowler)) figures.Bowlers.push_back(row(p));
    }
    figures.Batting = Correlate(figures.Batsmen, &RealismPlayer::RealAverage, &RealismPlayer::SimAverage,
                                &RealismPlayer::SimInnings, 0);
    figures.BattingRegular =
        Correlate(figures.Batsmen, &RealismPlayer::RealAverage, &RealismPlayer::SimAverage,
                  &RealismPlayer::SimInnings, kRegularInnings);
    figures.Bowling = Correlate(figures.Bowlers, &RealismPlayer::RealStrikeRate,
                                &RealismPlayer::SimStrikeRate, &RealismPlayer::SimWickets, 0);
    figures.BowlingRegular =
        Correlate(figures.Bowlers, &RealismPlayer::RealStrikeRate, &RealismPlayer::SimStrikeRate,
                  &RealismPlayer::SimWickets, kRegularWickets);
    // The matches' records are not kept anywhere.
    doc->DataLoaded = 0;
    return figures;
}

std::string RealismText(const RealismFigures& figures, MatchForm form) {
    std::string text = "\nRealism: ";
    if (!figures.Played) {
        text += figures.TeamsPlaying == 1 || (figures.TeamsPlaying == 0 && figures.Real.Matches > 0)
                    ? "no matches played: fewer than two teams can field an eleven\n"
                    : "no matches played\n";
        return text;
    }
    const bool multiDay = form == MatchForm::FirstClass || form == MatchForm::Test;
    text += std::to_string(figures.MatchesPlayed) + " plain matches played from the file, ";
    text += multiDay ? "whole matches" : std::to_string(figures.Overs) + " overs a side";
    text +=
        " (seed " + std::to_string(figures.Seed) + "): every pair of its " +
        std::to_string(figures.TeamsPlaying) +
        " teams in turn,\nelevens picked by the computer, against the " +
        std::to_string(figures.Real.Matches) +
        " whole matches kept (super overs, matches decided by a rain rule\nand matches without a result left "
        "out)\n";
    const MatchAggregates& real = figures.Real;
    const MatchAggregates& sim = figures.Simulated;
    auto line = [&](const char* label, const std::string& a, const std::string& b) {
        text += "  " + Padded(label, 26) + RightAligned(a, 8) + RightAligned(b, 11) + "\n";
    };
    const bool anyReal = real.Matches > 0;
    auto realOr = [&](const std::string& value) { return anyReal ? value : std::string("-"); };
    line("", "real", "simulated");
    line("Mean first-innings total", realOr(Format("%.1f", real.FirstInningsTotal)),
         Format("%.1f", sim.FirstInningsTotal));
    line("Runs per over", realOr(Format("%.2f", real.RunsPerOver)), Format("%.2f", sim.RunsPerOver));
    line("Wickets per innings", realOr(Format("%.2f", real.WicketsPerInnings)),
         Format("%.2f", sim.WicketsPerInnings));
    line("Innings all out", realOr(Format("%.1f%%", 100 * real.AllOutShare)),
         Format("%.1f%%", 100 * sim.AllOutShare));
    if (multiDay)
        line("Matches drawn", realOr(Format("%.1f%%", 100 * real.DrawnShare)),
             Format("%.1f%%", 100 * sim.DrawnShare));

    auto table = [&](const char* heading, const std::vector<RealismPlayer>& players, bool batting) {
        text += std::string("\n") + heading + "\n";
        text += "  " + Padded("Team", 21) + Padded("Player", 19) +
                (batting ? RightAligned("Real inns", 10) + RightAligned("Real avg", 10) +
                               RightAligned("Sim inns", 10) + RightAligned("Sim avg", 10)
                         : RightAligned("Real b/w", 10) + RightAligned("Sim balls", 10) +
                               RightAligned("Sim wkts", 10) + RightAligned("Sim b/w", 10)) +
                "\n";
        for (const RealismPlayer& p : players) {
            text += "  " + Padded(p.Team, 21) + Padded(p.Name, 19);
            if (batting) {
                text += RightAligned(std::to_string(p.RealInnings), 10) +
                        RightAligned(FigureOrDash(p.RealAverage), 10) +
                        RightAligned(std::to_string(p.SimInnings), 10) +
                        RightAligned(FigureOrDash(p.SimAverage), 10);
            } else {
                text += RightAligned(FigureOrDash(p.RealStrikeRate), 10) +
                        RightAligned(std::to_string(p.SimBalls), 10) +
                        RightAligned(std::to_string(p.SimWickets), 10) +
                        RightAligned(FigureOrDash(p.SimStrikeRate), 10);
            }
            text += "\n";
        }
    };
    table(
        "Each side's six most-capped batsmen (batting positions 1 to 7): batting average, real and simulated",
        figures.Batsmen, true);
    text += "  Rank correlation: " + CorrelationText(figures.Batting) + "; " +
            CorrelationText(figures.BattingRegular) + " with at least " + std::to_string(kRegularInnings) +
            " simulated innings\n";
    table(
        "Each side's four most-capped bowlers (an over a match or more): balls per wicket, real and "
        "simulated",
        figures.Bowlers, false);
    text += "  Rank correlation: " + CorrelationText(figures.Bowling) + "; " +
            CorrelationText(figures.BowlingRegular) + " with at least " + std::to_string(kRegularWickets) +
            " simulated wickets\n";
    return text;
}

}  // namespace creaseby::cricsheet
