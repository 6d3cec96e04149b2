// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the dialog runner and the automatic selections, for the dialog and command tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/preferences_model.h"
#include "platform/dialog_runner.h"
#include "stats/eleven_rules.h"
#include "stats/select_players_model.h"
#include "stats/team_selection_model.h"

namespace creaseby::testing {

// Each dialog does what its hook does; without a hook the dialog is cancelled.
class FakeDialogRunner : public DialogRunner {
public:
    std::function<bool(TeamSelectionModel&)> OnTeamSelection;
    std::function<bool(SelectPlayersModel&)> OnSelectPlayers;
    std::function<bool(PreferencesModel&)> OnPreferences;
    int TeamSelectionRuns = 0, SelectPlayersRuns = 0, PreferencesRuns = 0;

    bool RunTeamSelection(TeamSelectionModel& m) override {
        ++TeamSelectionRuns;
        return OnTeamSelection ? OnTeamSelection(m) : false;
    }
    bool RunSelectPlayers(SelectPlayersModel& m) override {
        ++SelectPlayersRuns;
        return OnSelectPlayers ? OnSelectPlayers(m) : false;
    }
    bool RunPreferences(PreferencesModel& m) override {
        ++PreferencesRuns;
        return OnPreferences ? OnPreferences(m) : false;
    }
};

// Automatic selections that log each call ('C' computer, 'F' first eleven, with the team), draw one number
// per call from the generator they are given, and pick players 0..10 (10 - slot for the first eleven).
// A team listed in Refuse cannot field a side.
struct SelectionLog {
    static inline std::vector<std::pair<char, int>> Calls;
    static inline std::vector<int> Refuse;
    static inline RandomSource* LastGenerator = nullptr;
    static void Clear() {
        Calls.clear();
        Refuse.clear();
        LastGenerator = nullptr;
    }
    static bool Refused(int team) {
        for (int t : Refuse)
            if (t == team) return true;
        return false;
    }
};

inline bool FakeComputer(const PlayerData&, int team, int, RandomSource& rng, int32_t (&eleven)[kElevenSize],
                         int32_t& keeper) {
    SelectionLog::Calls.push_back({'C', team});
    SelectionLog::LastGenerator = &rng;
    if (SelectionLog::Refused(team)) return false;
    rng.Random(100);
    for (int i = 0; i < kElevenSize; ++i) eleven[i] = i;
    keeper = 6;
    return true;
}

inline bool FakeFirstEleven(const PlayerData&, int team, int32_t (&eleven)[kElevenSize]) {
    SelectionLog::Calls.push_back({'F', team});
    if (SelectionLog::Refused(team)) return false;
    for (int i = 0; i < kElevenSize; ++i) eleven[i] = 10 - i;
    return true;
}

inline std::string FakeCannotField(const PlayerData&, int team, int mode) {
    return "Team " + std::to_string(team) + " cannot field an eleven by mode " + std::to_string(mode);
}

inline ElevenRules FakeRules() {
    ElevenRules r;
    r.Computer = FakeComputer;
    r.FirstEleven = FakeFirstEleven;
    r.CannotField = FakeCannotField;
    return r;
}

}  // namespace creaseby::testing
