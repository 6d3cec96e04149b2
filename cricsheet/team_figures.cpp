// SPDX-License-Identifier: GPL-3.0-or-later
// The teams and players written, and the ten figures of each player, from the matches kept.
#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "cricsheet/conversion_steps.h"
#include "cricsheet/fitted_names.h"
#include "document/figure_scaling.h"
#include "document/figure_text.h"
#include "tables/capacities.h"

namespace creaseby::cricsheet {
namespace {

// Builds the teams to write in two passes over the kept matches. The first adds up a career for
// each person over all of them, whichever side he played for; the second, run for each team,
// gathers its members, cuts them to a squad, picks a keeper, ranks the bowlers and writes the
// figures. Most figures come from the career, but squad order, keeper choice and selection weight
// rest on what the player did for that team. The squad index ties everything together: written
// names, keeper and bowling order all use the same positions, so the squad must not be reordered
// once names are fitted.
constexpr int kLastPlace = 11;
// Length of the window behind the selection weight, counted back from the team's own last match
// rather than from today.
constexpr int64_t kDaysInYear = 365;
// A bowler without a wicket is rated no better than this many times the strike rate of all the wickets.
constexpr double kWicketlessFactor = 2.0;

// A person: the registry's identifier when the file gives one, otherwise the name.
std::string IdentityOf(const PlayerInMatch& player) {
    // The prefix keeps a name from being taken for another player's identifier. Someone with an
    // identifier in one file and none in another counts as two people.
    return player.Id.empty() ? "name:" + player.Name : player.Id;
}

struct Career {
    const std::string* Identity = nullptr;  // the key it is found by
    std::string Name;                       // the latest spelling
    std::string Id;
    std::string LatestDay;
    int64_t Matches = 0;
    int64_t Runs = 0;
    int64_t Dismissals = 0;
    int64_t Balls = 0;
    int64_t Conceded = 0;
    int64_t Wickets = 0;
    std::vector<int> Places;
};

// One person's record for a single team. Person points into the careers map of MakeTeams, whose
// elements stay where they are even when the map grows.
struct Member {
    const Career* Person = nullptr;
    int64_t MatchesForTeam = 0;
    int64_t Recent = 0;  // matches for the team in its last year
    std::string LastDay;
    int64_t Stumpings = 0;
    int64_t CatchesNotBowling = 0;  // catches in matches in which he bowled no ball
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Works on its own copy, so sorting leaves the career alone. Places are held to 1 to 11, and a
// player who never batted gets 11. An even count averages the middle two: 3 and 4 give 3.5, while
// 1, 5 and 7 give 5.
double Median(std::vector<int> places) {
    if (places.empty()) return kLastPlace;
    for (int& place : places) place = std::clamp(place, 1, kLastPlace);
    std::sort(places.begin(), places.end());
    size_t n = places.size();
    if (n % 2 == 1) return places[n / 2];
    return (places[n / 2 - 1] + places[n / 2]) / 2.0;
}

// Rounds 10 x share to a whole number, halves up, in integers so that no share lands on the wrong side.
int64_t Weight(int64_t his, int64_t side) {
    if (side <= 0) return 0;
    // Adding side before dividing by 2 x side is what rounds halves up: 1 match of 4 gives (20 +
    // 4) / 8 = 3 for a share of 2.5, and 1 of 3 gives 23 / 6 = 3.
    return (20 * his + side) / (2 * side);
}

// A list may name a player by latest spelling, by identifier or by the name as fitted for the
// output. The comparison is exact, case included.
bool Names(const Career& person, const std::string& written, const std::string& given) {
    return given == person.Name || given == person.Id || given == written;
}

}  // namespace

double StrikeRateFactor(MatchForm form, const ConversionRequest& request) {
    if (request.StrikeRateScale > 0) return request.StrikeRateScale;
    return form == MatchForm::T20 && !request.RecordedFigures ? kT20StrikeRateScale : 1.0;
}

// Gives days since 1970-01-01, which is day 0, so two dates can be subtracted. The date must be in
// YYYY-MM-DD form, since the parts are cut out by position and stoll throws on text that is not a
// number.
int64_t DayNumber(const std::string& date) {
    int64_t y = std::stoll(date.substr(0, 4));
    int64_t m = std::stoll(date.substr(5, 2));
    int64_t d = std::stoll(date.substr(8, 2));
    // Days from the civil calendar (proleptic Gregorian), March-based year.
    y -= m <= 2;
    // Rounds down for negative years too, keeping the year within the era between 0 and 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Counting from March puts the leap day at the end of the year, so month lengths follow one
    // formula: March starts at 0, April at 155 / 5 = 31, May at 308 / 5 = 61.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::vector<WrittenTeam> MakeTeams(const MatchSelection& selection, const ConversionRequest& request,
                                   std::vector<std::string>& listNotes) {
    std::vector<bool> keeperRowUsed(request.Keepers.size(), false);  // its team is among those written
    std::vector<bool> styleRowUsed(request.Styles.size(), false);
    // Careers over every match kept, whichever side a player was on.
    std::unordered_map<std::string, Career> careers;
    size_t mentions = 0;
    for (const MatchTally* match : selection.Kept) mentions += match->Players.size();
    careers.reserve(mentions);
    int64_t allBalls = 0;
    int64_t allWickets = 0;
    // Each player of each match kept: his career, found once.
    std::vector<std::vector<const Career*>> careerOf(selection.Kept.size());
    for (size_t k = 0; k < selection.Kept.size(); ++k) {
        const MatchTally* match = selection.Kept[k];
        careerOf[k].reserve(match->Players.size());
        for (const PlayerInMatch& player : match->Players) {
            auto [at, added] = careers.try_emplace(IdentityOf(player));
            Career& career = at->second;
            if (added) career.Identity = &at->first;
            careerOf[k].push_back(&career);
            if (career.LatestDay.empty() || match->FirstDay >= career.LatestDay) {
                career.Name = player.Name;
                career.LatestDay = match->FirstDay;
            }
            career.Id = player.Id;
            ++career.Matches;
            career.Runs += player.Runs;
            career.Dismissals += player.Dismissals;
            career.Balls += player.LegalBalls;
            career.Conceded += player.RunsConceded;
            career.Wickets += player.Wickets;
            career.Places.insert(career.Places.end(), player.Places.begin(), player.Places.end());
            allBalls += player.LegalBalls;
            allWickets += player.Wickets;
        }
    }
    const double allStrikeRate = allWickets > 0 ? static_cast<double>(allBalls) / allWickets : 0;
    // T20 strike rates are written as the one-day rules must read them to play them as they were.
    const double strikeRateFactor = StrikeRateFactor(selection.Form, request);

    std::vector<WrittenTeam> teams;
    for (const std::string& teamName : selection.Teams) {
        std::string lastDay;
        for (const MatchTally* match : selection.Kept) {
            if (match->Teams[0] == teamName || match->Teams[1] == teamName)
                lastDay = std::max(lastDay, match->FirstDay);
        }
        if (lastDay.empty()) continue;
        const int64_t windowStart = DayNumber(lastDay) - kDaysInYear;

        std::unordered_map<const Career*, Member> members;
        int64_t teamMatches = 0;
        int64_t teamRecent = 0;
        for (size_t k = 0; k < selection.Kept.size(); ++k) {
            const MatchTally* match = selection.Kept[k];
            int side = match->Teams[0] == teamName ? 0 : (match->Teams[1] == teamName ? 1 : -1);
            if (side < 0) continue;
            const bool recent = DayNumber(match->FirstDay) > windowStart;
            ++teamMatches;
            teamRecent += recent;
            for (size_t p = 0; p < match->Players.size(); ++p) {
                const PlayerInMatch& player = match->Players[p];
                if (player.Side != side) continue;
                Member& member = members[careerOf[k][p]];
                member.Person = careerOf[k][p];
                ++member.MatchesForTeam;
                member.Recent += recent;
                member.LastDay = std::max(member.LastDay, match->FirstDay);
                member.Stumpings += player.Stumpings;
                if (player.Deliveries == 0) member.CatchesNotBowling += player.Catches;
            }
        }

        // Those with most matches for the team; then the latest to play, then by name and identity. Only
        // the first 25 are put in order, so that a file naming many players costs no more than it must.
        std::vector<Member> squad;
        squad.reserve(members.size());
        for (auto& [identity, member] : members) squad.push_back(member);
        const size_t kept = std::min(squad.size(), static_cast<size_t>(kMaxPlayers));
        std::partial_sort(squad.begin(), squad.begin() + static_cast<std::ptrdiff_t>(kept), squad.end(),
                          [](const Member& a, const Member& b) {
                              if (a.MatchesForTeam != b.MatchesForTeam)
                                  return a.MatchesForTeam > b.MatchesForTeam;
                              if (a.LastDay != b.LastDay) return a.LastDay > b.LastDay;
                              if (a.Person->Name != b.Person->Name) return a.Person->Name < b.Person->Name;
                              return *a.Person->Identity < *b.Person->Identity;
                          });
        squad.resize(kept);

        WrittenTeam team;
        team.Original = teamName;
        team.Matches = static_cast<size_t>(teamMatches);
        std::vector<std::string> originals;
        for (const Member& member : squad) originals.push_back(member.Person->Name);
        std::vector<std::string> written = FitNames(originals, kPlayerNameBytes);

        // The keeper: from the keepers list, else the player with most stumpings, else with most catches in
        // matches he did not bowl in, else the player with most matches who never bowled.
        int keeper = -1;
        for (size_t r = 0; r < request.Keepers.size(); ++r) {
            const KeeperRow& row = request.Keepers[r];
            if (Lower(row.Team) != Lower(teamName)) continue;
            keeperRowUsed[r] = true;
            for (size_t i = 0; i < squad.size() && keeper < 0; ++i) {
                if (Names(*squad[i].Person, written[i], row.Player)) keeper = static_cast<int>(i);
            }
            if (keeper >= 0) {
                team.KeeperNote = written[keeper] + " (from the keepers list)";
                break;
            }
            team.Notes.push_back("the keepers list names " + row.Player + " (line " +
                                 std::to_string(row.Line) + "), who is not among the players of " + teamName);
        }
        // The one with most of a count; among equals the first, who has most matches for the side. The
        // note says the count is the side's own and, for a tie, who else had as many.
        auto most = [&](int64_t Member::*count) {
            int best = -1;
            for (size_t i = 0; i < squad.size(); ++i) {
                if (squad[i].*count > 0 && (best < 0 || squad[i].*count > squad[best].*count))
                    best = static_cast<int>(i);
            }
            return best;
        };
        auto tied = [&](int best, int64_t Member::*count) {
            std::vector<std::string> others;
            for (size_t i = 0; i < squad.size(); ++i) {
                if (static_cast<int>(i) != best && squad[i].*count == squad[best].*count)
                    others.push_back(written[i]);
            }
            if (others.empty()) return std::string();
            std::string names;
            for (size_t i = 0; i < others.size(); ++i)
                names += (i == 0 ? "" : (i + 1 == others.size() ? " and " : ", ")) + others[i];
            return "; tied with " + names + ", taken as the one with most matches for the side";
        };
        if (keeper < 0 && (keeper = most(&Member::Stumpings)) >= 0) {
            team.KeeperNote = written[keeper] + " (" + std::to_string(squad[keeper].Stumpings) +
                              (squad[keeper].Stumpings == 1 ? " stumping" : " stumpings") + " for " +
                              teamName + tied(keeper, &Member::Stumpings) + ")";
        }
        if (keeper < 0 && (keeper = most(&Member::CatchesNotBowling)) >= 0) {
            team.KeeperNote = written[keeper] +
                              " (no stumpings in the side; the most catches while not bowling: " +
                              std::to_string(squad[keeper].CatchesNotBowling) + " for " + teamName +
                              tied(keeper, &Member::CatchesNotBowling) + ")";
        }
        if (keeper < 0) {
            for (size_t i = 0; i < squad.size() && keeper < 0; ++i) {
                if (squad[i].Person->Balls == 0) keeper = static_cast<int>(i);
            }
            if (keeper < 0) keeper = 0;
            team.KeeperNote = written[keeper] +
                              " (a guess: no stumpings or catches to go by; the player with most matches who "
                              "does not bowl)";
        }

        // Bowling order: overs per match, most first; the keeper is -1.
        std::vector<int> byOvers;
        for (size_t i = 0; i < squad.size(); ++i) {
            if (static_cast<int>(i) != keeper) byOvers.push_back(static_cast<int>(i));
        }
        std::stable_sort(byOvers.begin(), byOvers.end(), [&](int a, int b) {
            const Career& x = *squad[a].Person;
            const Career& y = *squad[b].Person;
            // Balls per match compared without division: x.Balls / x.Matches against y.Balls / y.Matches.
            int64_t left = x.Balls * y.Matches;
            int64_t right = y.Balls * x.Matches;
            if (left != right) return left > right;
            return x.Balls > y.Balls;
        });
        std::vector<int> order(squad.size(), -1);
        for (size_t rank = 0; rank < byOvers.size(); ++rank)
            order[byOvers[rank]] = static_cast<int>(rank) + 1;

        for (size_t i = 0; i < squad.size(); ++i) {
            const Member& member = squad[i];
            const Career& person = *member.Person;
            bool spin = false;
            bool styled = false;
            for (size_t r = 0; r < request.Styles.size(); ++r) {
                const StyleRow& row = request.Styles[r];
                if (Names(person, written[i], row.Player)) {
                    spin = row.Spin;
                    styled = true;
                    styleRowUsed[r] = true;
                }
            }
            if (spin) team.Spinners.push_back(written[i]);
            if (!styled && person.Balls > 0) team.AssumedSeamers.push_back(written[i]);

            double strikeRate = 0;
            if (person.Balls > 0) {
                strikeRate = person.Wickets > 0 ? static_cast<double>(person.Balls) / person.Wickets
                                                : std::max(static_cast<double>(person.Balls),
                                                           kWicketlessFactor * allStrikeRate);
            }
            const double economy = person.Balls > 0 ? person.Conceded * 6.0 / person.Balls : 0;
            WrittenPlayer out;
            out.Name = written[i];
            out.Original = person.Name;
            out.Figures[Matches] = FigureText(static_cast<double>(person.Matches), 0);
            out.Figures[BattingPosition] = FigureText(Median(person.Places), 1);
            out.Figures[BattingAverage] =
                FigureText(request.AverageScale * static_cast<double>(person.Runs) /
                               static_cast<double>(std::max<int64_t>(person.Dismissals, 1)),
                           2);
            // Career runs: the match rules never read them, but a season carried forward combines its runs
            // with them, so that a career's average stays exact.
            out.Figures[Reserved] = FigureText(static_cast<double>(person.Runs), 0);
            out.Figures[Overs] = FigureText(person.Balls / 6.0, 2);
            out.Figures[StrikeRate] = FigureText(strikeRate * strikeRateFactor, 2);
            out.Figures[Economy] = FigureText(economy * request.EconomyScale, 2);
            out.Figures[BowlingOrder] = FigureText(order[i], 0);
            out.Figures[BowlingType] = spin ? "3" : "1";
            out.Figures[SelectionWeight] =
                FigureText(static_cast<double>(Weight(member.Recent, teamRecent)), 0);
            out.Record.Matches = person.Matches;
            out.Record.MatchesForSide = member.MatchesForTeam;
            out.Record.Runs = person.Runs;
            out.Record.Dismissals = person.Dismissals;
            out.Record.Innings = static_cast<int64_t>(person.Places.size());
            out.Record.Balls = person.Balls;
            out.Record.Wickets = person.Wickets;
            out.Record.Position = Median(person.Places);
            team.Players.push_back(std::move(out));
        }
        teams.push_back(std::move(team));
    }

    std::vector<std::string> teamOriginals;
    for (const WrittenTeam& team : teams) teamOriginals.push_back(team.Original);
    std::vector<std::string> teamNames = FitNames(teamOriginals, kTeamNameBytes);
    for (size_t t = 0; t < teams.size(); ++t) teams[t].Name = teamNames[t];

    for (size_t r = 0; r < request.Keepers.size(); ++r) {
        if (keeperRowUsed[r]) continue;
        const KeeperRow& row = request.Keepers[r];
        std::string note = "keepers list line " + std::to_string(row.Line) + " (" + row.Team + "," +
                           row.Player + "): no team of that name among the teams written";
        for (const WrittenTeam& team : teams) {
            if (team.Name != team.Original && Lower(team.Name) == Lower(row.Team))
                note += " (that is how the file writes " + team.Original + "; name it as the match files do)";
        }
        listNotes.push_back(note);
    }
    for (size_t r = 0; r < request.Styles.size(); ++r) {
        if (styleRowUsed[r]) continue;
        const StyleRow& row = request.Styles[r];
        listNotes.push_back("styles list line " + std::to_string(row.Line) + " (" + row.Player +
                            "): no player of that name or identifier among the players written");
    }
    return teams;
}

}  // namespace creaseby::cricsheet
