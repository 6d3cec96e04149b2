// SPDX-License-Identifier: GPL-3.0-or-later
// Play Match, Rematch and Preferences: the commands that start a match or change the settings.
#include <cstring>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/preferences_model.h"
#include "platform/dialog_runner.h"
#include "platform/prompter.h"
#include "season/season_updates.h"
#include "stats/rematch.h"
#include "stats/stats.h"
#include "stats/team_selection_model.h"
#include "view/command_refusals.h"
#include "view/view.h"

namespace creaseby {
// A match is about to be simulated: its team sheets come first, and navigation stays locked until its
// final innings has been drawn.
void CCreaseby4View::ShowNewMatch() {
    m_nPage = TeamSheets;
    m_nInningsShown = 0;
    m_bScorecardsAvailable = 1;
    m_bNavigationFree = 0;
    m_bCurrentAverages = 0;
    m_nLeadingPage = 0;
    m_nWatchBalls = -1;  // a match being watched gives way to the new one
}

CommandResult CCreaseby4View::OnPlayMatch() {
    if (!m_bNavigationFree) return NavigationHeld(*this);
    CCreaseby4Doc& doc = GetDocument();
    Prompter* prompts = Ports().Prompts;
    if (doc.DataLoaded != 1) {
        if (prompts)
            prompts->Ask("You must load player data before starting a match!", "Warning", Buttons::Ok,
                         Icon::Warning);
        return kDone;
    }
    m_bAveragesMode = 0;
    m_bTeamRecords = 0;
    if (!prompts || !Ports().Dialogs) return kDone;

    // The dialog works on copies; they are large, so they live on the heap for the length of the command.
    auto input = std::make_unique<TeamSelectionInput>(
        TeamSelectionInputFrom(doc, m_nFirstTeam, m_nSecondTeam, m_bSeriesInProgress, m_bMatchPlayed));
    auto model = std::make_unique<TeamSelectionModel>(*input, *prompts, *Ports().Dialogs, doc.Rng);
    if (!Ports().Dialogs->RunTeamSelection(*model) || model->Result() != 1) return kDone;
    TeamSelectionResult choice = model->Choices();

    ResetSeries(doc);
    ShowNewMatch();
    AdvanceCompetition(doc, choice.Competition, m_bSeriesInProgress);
    m_nFirstTeam = choice.HomeTeam;
    m_nSecondTeam = choice.TouringTeam;
    PlayMatch(doc, choice.HomeTeam, choice.TouringTeam, choice.HomeEleven, choice.TouringEleven,
              choice.HomeMode, choice.TouringMode, choice.Overs);
    m_nInningsPlayed = doc.Match.InningsCount;
    m_bMatchPlayed = 1;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnRematch() {
    if (!m_bNavigationFree) return NavigationHeld(*this);
    if (!m_bSeriesInProgress) return NoSeriesInProgress();
    CCreaseby4Doc& doc = GetDocument();
    Prompter* prompts = Ports().Prompts;
    if (!prompts) return kDone;
    // After New the series flag may still be up, but there is no squad left to play.
    if (doc.DataLoaded != 1) {
        prompts->Ask("You must load player data before starting a match!", "Warning", Buttons::Ok,
                     Icon::Warning);
        return kDone;
    }
    if (doc.Results.ChampionshipInProgress == 1 &&
        prompts->Ask("A rematch will terminate championship! Continue?", "Championship in progress",
                     Buttons::YesNo, Icon::Question) != Answer::Yes) {
        return kDone;
    }
    bool newSeries = false;
    if (IsTeamIndex(m_nFirstTeam) && doc.Results.PlayedSeries[m_nFirstTeam] == m_nMatchesPerSeries) {
        if (prompts->Ask("Start a new series?", "Current series completed", Buttons::YesNo, Icon::Question) !=
            Answer::Yes) {
            return kDone;
        }
        newSeries = true;
    }

    // Both elevens are settled before anything changes, so a side that cannot field one stops the rematch
    // cleanly.
    int32_t homeEleven[kElevenSize];
    int32_t awayEleven[kElevenSize];
    std::string refusal;
    if (!SelectRematchElevens(doc, m_nFirstTeam, m_nSecondTeam, homeEleven, awayEleven, refusal)) {
        prompts->Ask(refusal, kCannotFieldCaption, Buttons::Ok, Icon::Warning);
        return kDone;
    }
    if (newSeries) ResetSeries(doc);

    ContinueSeriesForRematch(doc);
    m_bSeriesInProgress = 1;
    ShowNewMatch();
    int32_t overs = doc.Match.OversPerInnings;
    PlayMatch(doc, m_nFirstTeam, m_nSecondTeam, homeEleven, awayEleven, doc.Match.SelectionMode[0],
              doc.Match.SelectionMode[1], overs);
    m_nInningsPlayed = doc.Match.InningsCount;
    Repaint();
    return kDone;
}

CommandResult CCreaseby4View::OnPreferences() {
    if (!m_bNavigationFree) return NavigationHeld(*this);
    if (!Ports().Dialogs) return kDone;
    CCreaseby4Doc& doc = GetDocument();
    int teams = TeamsInTables(doc.TeamCount);
    PreferencesInput input;
    input.TeamCount = teams;
    input.NoData = doc.DataLoaded == 0 ? 1 : 0;
    for (int t = 0; t < teams; ++t) {
        std::memcpy(input.VenueName[t], doc.TeamName[t], kTeamNameSize);
        input.VenueName[t][kTeamNameSize - 1] = '\0';
        input.Pitch[t] = doc.Pitch[t];
    }
    input.MatchesPerSeries = m_nMatchesPerSeries;
    input.HomeAndAway = doc.HomeAndAway;
    input.DataCorrection = doc.DataCorrection;

    PreferencesModel model(input);
    if (!Ports().Dialogs->RunPreferences(model) || model.Result() != 1) return kDone;
    PreferencesResult chosen = model.Choices();
    for (int t = 0; t < teams; ++t) doc.Pitch[t] = chosen.Pitch[t];
    m_nMatchesPerSeries = chosen.MatchesPerSeries;
    doc.HomeAndAway = chosen.HomeAndAway;
    doc.DataCorrection = chosen.DataCorrection;
    return kDone;
}

}  // namespace creaseby
