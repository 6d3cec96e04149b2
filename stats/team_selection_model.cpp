// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/team_selection_model.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "document/fixed_text.h"
#include "document/leading_number.h"
#include "platform/dialog_runner.h"
#include "platform/prompter.h"
#include "stats/select_players_model.h"
#include "stats/selection.h"

namespace creaseby {
namespace {

// Builds the team-selection dialog's input from the document and runs the dialog's choices on
// copies. Index 0 is the home side and 1 the touring side in team_, method_, mode_, done_ and
// eleven_. The list, radio and button calls change those arrays one side at a time; PressOk then
// fills the automatic elevens, checks the fixture, hand selections, teams and overs, and sets
// result_ to 1. Choices copies out whatever the members hold, so read it only after PressOk has
// returned true.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

// An index outside the tables, such as -1 for no team, gives an empty name instead of reading
// outside TeamName.
std::string NameOf(const PlayerData& data, int team) {
    if (!IsTeamIndex(team)) return {};
    return FixedText(data.TeamName[team]);
}

}  // namespace

TeamSelectionInput TeamSelectionInputFrom(const CCreaseby4Doc& doc, int32_t lastHomeTeam,
                                          int32_t lastTouringTeam, int32_t seriesInProgress,
                                          int32_t matchPlayed) {
    TeamSelectionInput in;
    in.Data = doc;
    in.BowlersToPick = doc.BowlersToPick;
    // These limits match the 10 to 60 check in PressOk, so the offered length passes it: 40 is
    // offered again after a one-day match, while 5 or 61 gives 50.
    int32_t lastOvers = doc.Match.OversPerInnings;
    in.Overs =
        (doc.MatchType == OneDay && matchPlayed != 0 && lastOvers >= 10 && lastOvers <= 60) ? lastOvers : 50;
    ChampionshipCopy& c = in.Championship;
    c.FixtureCount = doc.FixtureCount;
    c.HomeAndAway = doc.HomeAndAway;
    c.Played = doc.Results.ChampionshipMatches;
    c.FixtureOffset = doc.Results.FixtureOffset;
    c.FixtureIndex = doc.Results.FixtureIndex;
    // The first TeamCount entries; the rest stay 0.
    std::copy_n(doc.Results.FixtureOrder, TeamsInTables(doc.TeamCount), c.FixtureOrder);
    c.Championship = doc.Results.ChampionshipInProgress;
    c.Series = seriesInProgress;
    in.LastHomeName = NameOf(doc, lastHomeTeam);
    in.LastTouringName = NameOf(doc, lastTouringTeam);
    return in;
}

TeamSelectionModel::TeamSelectionModel(const TeamSelectionInput& input, Prompter& prompts,
                                       DialogRunner& dialogs, RandomSource& rng, const ElevenRules& rules)
    : in_(input), prompts_(prompts), dialogs_(dialogs), rng_(rng), rules_(rules) {
    // Clamped to 0..25, so an index that passes IsTeam is also valid in the player tables.
    teamCount_ = TeamsInTables(in_.Data.TeamCount);
    char overs[16];
    std::snprintf(overs, sizeof overs, "%d", in_.Overs);
    oversText_ = overs;

    champ_ = in_.Championship;
    champ_.TeamCount = teamCount_;

    // PreselectedTeam loops up to teamCount_, so this must follow its assignment. An empty last
    // name is a prefix of any name and selects team 0, or -1 when there are no teams.
    team_[0] = PreselectedTeam(in_.LastHomeName);
    team_[1] = PreselectedTeam(in_.LastTouringName);
}

std::string TeamSelectionModel::TeamName(int team) const {
    return IsTeam(team) ? NameOf(in_.Data, team) : "";
}

// The first team whose name begins with the last match's side, ignoring case; none when nothing matches.
int TeamSelectionModel::PreselectedTeam(const std::string& lastName) const {
    for (int t = 0; t < teamCount_; ++t) {
        if (StartsWithIgnoringCase(TeamName(t), lastName)) return t;
    }
    return -1;
}

bool TeamSelectionModel::SelectTeam(Side side, int team) {
    if (!IsTeam(team)) return false;
    ShowTeam(Index(side), team);
    return true;
}

// A team put in a side's list, by the user or by the Championship button (none when it names no team); a
// hand-picked eleven of the team that was there does not carry over to another team.
void TeamSelectionModel::ShowTeam(int side, int team) {
    int shown = IsTeam(team) ? team : -1;
    // Compared before team_ is overwritten; choosing the same team again keeps its confirmed
    // eleven.
    if (team_[side] != shown) done_[side] = false;
    team_[side] = shown;
}

// Changes method_ alone. The mode_ that Choices reports follows once an eleven has been filled in
// that way.
void TeamSelectionModel::ChooseMethod(Side side, int method) {
    if (method < ModeComputer || method > ModeManual) return;
    method_[Index(side)] = method;
}

// The text is kept as typed; PressOk converts it and checks the range. Outside one-day data the
// box is closed and the length offered at the start stays.
bool TeamSelectionModel::SetOversText(const std::string& text) {
    if (!OversEnabled()) return false;
    oversText_ = text;
    return true;
}

void TeamSelectionModel::PressManualSelection(Side side) {
    int i = Index(side);
    int team = team_[i];
    if (method_[i] != ModeManual || !IsTeam(team)) return;
    const PlayerData& data = in_.Data;
    int32_t eleven[kElevenSize];
    int32_t keeper = -1;
    // Picks into locals, so a squad refused below leaves eleven_ and keeper_ untouched.
    if (!rules_.Computer(data, team, in_.BowlersToPick, rng_, eleven, keeper)) {
        // The computer cannot balance this squad, but the user may still pick eleven of its players.
        if (data.PlayerCount[team] < kElevenSize) {
            prompts_.Ask(rules_.CannotField(data, team, ModeComputer), kCannotFieldCaption, Buttons::Ok,
                         Icon::Warning);
            return;
        }
        // Starts the user off with players 0 to 10, which exist because the squad has at least
        // eleven.
        for (int r = 0; r < kElevenSize; ++r) eleven[r] = r;
        keeper = FirstKeeper(data, team);
    }
    std::copy(std::begin(eleven), std::end(eleven), eleven_[i]);
    keeper_ = keeper;
    mode_[i] = ModeManual;
    SelectPlayersModel players(SelectPlayersInput::FromTeam(data, team, eleven_[i], keeper_), prompts_);
    // Just a result of 1 confirms the side; without done_ set, PressOk refuses a manual side.
    if (dialogs_.RunSelectPlayers(players) && players.Result() == 1) {
        done_[i] = true;
        std::copy(std::begin(players.Eleven()), std::end(players.Eleven()), eleven_[i]);
    }
}

void TeamSelectionModel::PressChampionship() {
    FixturePair pair;
    // When no fixture is presented, both lists keep their teams and any confirmed elevens.
    if (!PresentChampionshipFixture(champ_, prompts_, pair)) return;
    ShowTeam(0, pair.Home);
    ShowTeam(1, pair.Touring);
}

// Computer or first-eleven selection for one side on OK; a squad that cannot field such an eleven is
// refused here, before anything is handed back.
bool TeamSelectionModel::PickAutomatically(int side) {
    int team = team_[side];
    // A side without a team passes here because PressOk refuses it later with its own message; a
    // manual side is checked there through done_.
    if (!IsTeam(team) || method_[side] == ModeManual) return true;
    const PlayerData& data = in_.Data;
    bool picked = method_[side] == ModeComputer
                      ? rules_.Computer(data, team, in_.BowlersToPick, rng_, eleven_[side], keeper_)
                      : rules_.FirstEleven(data, team, eleven_[side]);
    if (!picked) {
        prompts_.Ask(rules_.CannotField(data, team, method_[side]), kCannotFieldCaption, Buttons::Ok,
                     Icon::Warning);
        return false;
    }
    // Set after a successful pick, so mode_ describes how eleven_ was filled.
    mode_[side] = method_[side];
    return true;
}

bool TeamSelectionModel::PressOk() {
    int home = team_[0];
    int touring = team_[1];
    int32_t overs = LeadingNumber(oversText_);
    bool accepted = true;

    // Must come first, since a failed pick ends the press at once; if the home side fails, the
    // touring side is not picked and no second message appears.
    if (!PickAutomatically(0) || !PickAutomatically(1)) return false;
    // Records the refusal without returning, so the loop below can still report missing hand
    // selections in the same press.
    if (!CheckChampionshipSelection(champ_, home, touring, prompts_)) accepted = false;
    for (int side = 0; side < 2; ++side) {
        if (method_[side] == ModeManual && !done_[side]) {
            accepted = false;
            prompts_.Ask("You haven't selected the players for " + TeamName(team_[side]), "Manual selection",
                         Buttons::Ok, Icon::Warning);
        }
    }
    if (!accepted) return false;

    // Refuses a team against itself, a side with no team (-1) and overs outside the range: 9 and
    // 61 fail, 10 and 60 pass. Overs are tested for every match type.
    if (home == touring || !IsTeamIndex(home) || !IsTeamIndex(touring) || overs < 10 || overs > 60) {
        prompts_.Ask("Sorry, Invalid selection! ", "Invalid Selection", Buttons::Ok, Icon::Warning);
        return false;
    }
    // A match outside a championship is handed back with the series flag set.
    if (champ_.Championship == 0) champ_.Series = 1;
    for (int team : {home, touring}) {
        // A name row holds 25 bytes, more than the 20 characters allowed here, so a stored name
        // can fail.
        if (TeamName(team).size() > kListTextLimit) {
            prompts_.Ask("Please enter no more than 20 characters.", kAppTitle, Buttons::Ok, Icon::Warning);
            return false;
        }
    }
    // Stored after the last check, so a refused press does not change the overs or the result.
    overs_ = overs;
    result_ = 1;
    return true;
}

TeamSelectionResult TeamSelectionModel::Choices() const {
    TeamSelectionResult r;
    r.HomeTeam = team_[0];
    r.TouringTeam = team_[1];
    std::copy(std::begin(eleven_[0]), std::end(eleven_[0]), r.HomeEleven);
    std::copy(std::begin(eleven_[1]), std::end(eleven_[1]), r.TouringEleven);
    r.HomeMode = mode_[0];
    r.TouringMode = mode_[1];
    r.Overs = overs_;
    r.Competition.SeriesFlag = champ_.Series;
    r.Competition.ChampionshipFlag = champ_.Championship;
    r.Competition.FixtureOffset = champ_.FixtureOffset;
    r.Competition.FixtureIndex = champ_.FixtureIndex;
    r.Competition.StartTournament = champ_.StartTournament;
    r.Competition.SecondLeg = champ_.SecondLeg;
    return r;
}

}  // namespace creaseby
