// SPDX-License-Identifier: GPL-3.0-or-later
// The team-selection dialog: the two sides, how each eleven is chosen, the one-day overs and the
// championship fixture. Works on copies; hands back the choices.
#pragma once

#include <cstdint>
#include <string>

#include "document/random.h"
#include "stats/championship.h"
#include "stats/eleven_rules.h"
#include "stats/stats.h"
#include "tables/capacities.h"
#include "tables/player_data.h"

namespace creaseby {

class DialogRunner;
class Prompter;

enum class Side { Home = 0, Touring = 1 };

// Copies handed in by Play Match.
struct TeamSelectionInput {
    PlayerData Data{};
    int32_t BowlersToPick = 0;
    int32_t Overs = 50;             // the limited-overs length to offer
    ChampionshipCopy Championship;  // the competition state; the dialog takes its TeamCount from Data
    std::string LastHomeName, LastTouringName;  // pre-select the two lists
};

// The copies Play Match hands in: the player data, the one-day length to offer (the last match's when a
// one-day match has been played and its length is valid, otherwise 50), the competition state and the
// view's last two sides and series flag.
TeamSelectionInput TeamSelectionInputFrom(const CCreaseby4Doc& doc, int32_t lastHomeTeam,
                                          int32_t lastTouringTeam, int32_t seriesInProgress,
                                          int32_t matchPlayed);

// What Play Match takes back after OK.
struct TeamSelectionResult {
    int32_t HomeTeam = -1, TouringTeam = -1;
    int32_t HomeEleven[kElevenSize] = {}, TouringEleven[kElevenSize] = {};
    int32_t HomeMode = ModeComputer, TouringMode = ModeComputer;
    int32_t Overs = 0;
    CompetitionChoices Competition;
};

class TeamSelectionModel {
public:
    static constexpr char kCaption[] = "Team Selection";
    static constexpr int kListTextLimit = 20;  // longest team name the lists hand back

    // The random draws of the selections are made on rng (the document's generator), in dialog order.
    TeamSelectionModel(const TeamSelectionInput& input, Prompter& prompts, DialogRunner& dialogs,
                       RandomSource& rng, const ElevenRules& rules = {});
    TeamSelectionModel(const TeamSelectionModel&) = delete;
    TeamSelectionModel& operator=(const TeamSelectionModel&) = delete;

    // Both lists hold teams 0..TeamCount-1 (list position = team index).
    int TeamCount() const { return teamCount_; }
    std::string TeamName(int team) const;

    int Team(Side side) const { return team_[Index(side)]; }
    // The user picks a team in a side's list (clears that side's confirmed hand selection); false when the
    // list has no such entry.
    bool SelectTeam(Side side, int team);

    // Radios: 0 computer selection, 1 first eleven, 2 manual.
    int Method(Side side) const { return method_[Index(side)]; }
    void ChooseMethod(Side side, int method);
    bool ManualButtonEnabled(Side side) const { return method_[Index(side)] == ModeManual; }
    bool ManualDone(Side side) const { return done_[Index(side)]; }

    // The overs box is open in one-day data only.
    bool OversEnabled() const { return in_.Data.MatchType == OneDay; }
    const std::string& OversText() const { return oversText_; }
    bool SetOversText(const std::string& text);

    // The side's "Manual Team Selection" button: opens the select-players dialog on a computer-chosen eleven.
    void PressManualSelection(Side side);
    // The "Championship" button: presents the next fixture in the two lists.
    void PressChampionship();
    // True when the choices are accepted and the dialog closes; otherwise a message has been shown.
    bool PressOk();
    void PressCancel() { result_ = 0; }

    int Result() const { return result_; }
    TeamSelectionResult Choices() const;
    const ChampionshipCopy& Championship() const { return champ_; }
    const int32_t (&Eleven(Side side) const)[kElevenSize] { return eleven_[Index(side)]; }
    int32_t SelectionMode(Side side) const { return mode_[Index(side)]; }

private:
    static int Index(Side side) { return side == Side::Home ? 0 : 1; }
    bool IsTeam(int team) const { return team >= 0 && team < teamCount_; }
    int PreselectedTeam(const std::string& lastName) const;
    void ShowTeam(int side, int team);
    bool PickAutomatically(int side);

    TeamSelectionInput in_;
    Prompter& prompts_;
    DialogRunner& dialogs_;
    RandomSource& rng_;
    ElevenRules rules_;
    int teamCount_;
    int team_[2];
    int method_[2] = {ModeComputer, ModeComputer};
    int32_t mode_[2] = {ModeComputer, ModeComputer};
    bool done_[2] = {false, false};
    int32_t eleven_[2][kElevenSize] = {};
    int32_t keeper_ = -1;
    std::string oversText_;
    int32_t overs_ = 0;
    ChampionshipCopy champ_;
    int result_ = 0;
};

}  // namespace creaseby
