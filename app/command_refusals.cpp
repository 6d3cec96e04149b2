// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_refusals.h"

#include <QCoreApplication>

#include "app/command_table.h"
#include "tables/capacities.h"
#include "document/document.h"
#include "view/view.h"
#include "view/view_queries.h"

namespace creaseby {
namespace {

// Picks the one message that explains why a command has nothing to do, from the state of the view
// and the document, and changes neither. WhyCommandCannotAct tests the broad obstacles first, a
// match still being shown and then missing player data, and only afterwards the conditions of the
// single command; the first that holds gives the text. The list here names the commands that wait
// until navigation is free. Continue and the four innings commands are not in it, so they stay
// usable while a match is being shown.
bool NeedsFreeNavigation(int id) {
    switch (id) {
        case kPlayMatchId:
        case kRematchId:
        case kLeadingAveragesId:
        case kTeamAveragesId:
        case kCurrentAveragesId:
        case kNextPageId:
        case kPreviousPageId:
        case kOverallRecordsId:
        case kTeamRecordsId:
        case kNextOppositionId:
        case kPreviousOppositionId:
        case kShowResultsTableId:
        case kPreferencesId:
        case kForecastCommandId:
            return true;
        default:
            return false;
    }
}

// Play Match, Rematch and Forecast wait for free navigation but are absent here, so missing player
// data alone does not make this code refuse them. The page and opposition commands are absent too.
bool NeedsPlayerData(int id) {
    return id == kLeadingAveragesId || id == kTeamAveragesId || id == kCurrentAveragesId ||
           id == kOverallRecordsId || id == kTeamRecordsId || id == kShowResultsTableId;
}

// Called only when m_bScorecardsAvailable is false. m_bMatchPlayed then separates a session
// without a match from one whose scorecards have been put away.
QString NoScorecards(const CCreaseby4View& view) {
    if (!view.m_bMatchPlayed)
        return QCoreApplication::translate("creaseby::CommandRefusals",
                                           "No match has been played yet: press Play Match to play one.");
    return QCoreApplication::translate(
        "creaseby::CommandRefusals",
        "The scorecards of the last match are put away once another page is shown: play another "
        "match to see new ones.");
}

// Takes 2, 3 or 4. The first innings never gets here because it counts as played, and the default
// branch therefore speaks for the fourth.
QString InningsNotPlayed(int innings) {
    switch (innings) {
        case 2:
            return QCoreApplication::translate("creaseby::CommandRefusals",
                                               "The last match had no second innings.");
        case 3:
            return QCoreApplication::translate("creaseby::CommandRefusals",
                                               "The last match had no third innings.");
        default:
            return QCoreApplication::translate("creaseby::CommandRefusals",
                                               "The last match had no fourth innings.");
    }
}

}  // namespace

QString WhyCommandCannotAct(int id, const CCreaseby4View& view, const CCreaseby4Doc& doc) {
    if (NeedsFreeNavigation(id) && !view.m_bNavigationFree) {
        // A ball count of 0 already means that a match is being watched; a negative count means
        // that none is, and then Continue is the way on.
        if (view.m_nWatchBalls >= 0)
            return QCoreApplication::translate(
                "creaseby::CommandRefusals",
                "A match is being watched: wait for its end, or press Show whole match.");
        return QCoreApplication::translate(
            "creaseby::CommandRefusals",
            "The match is not over yet: press Continue to see its next innings.");
    }
    // Stands before the single cases so that a document without data is told to load some, not to
    // play a match.
    if (NeedsPlayerData(id) && doc.DataLoaded != 1)
        return QCoreApplication::translate(
            "creaseby::CommandRefusals",
            "No player data is loaded: import a team data file or open a saved state of play.");

    switch (id) {
        case kContinueId:
            if (!view.m_bScorecardsAvailable) return NoScorecards(view);
            // With 2 of 4 innings shown Continue may act; with 4 of 4 the match is over.
            if (view.m_nInningsShown >= view.m_nInningsPlayed)
                return QCoreApplication::translate(
                    "creaseby::CommandRefusals",
                    "The match is over: play another match or look at the averages.");
            return {};
        case kRematchId:
            if (!view.m_bSeriesInProgress)
                return QCoreApplication::translate("creaseby::CommandRefusals",
                                                   "No series is in progress: start one with Play Match.");
            return {};
        case kLeadingAveragesId:
            if (!AnyPlayerHasPlayed(doc))
                return QCoreApplication::translate(
                    "creaseby::CommandRefusals",
                    "No match has been played yet: press Play Match to play one.");
            return {};
        case kTeamAveragesId:
        case kShowResultsTableId:
            if (FirstTeamThatHasPlayed(doc) < 0)
                return QCoreApplication::translate(
                    "creaseby::CommandRefusals",
                    "No match has been played yet: press Play Match to play one.");
            return {};
        case kCurrentAveragesId:
            // The index test has to come first: it keeps a value that is no team from being used
            // as an index into PlayedSeries.
            if (!IsTeamIndex(view.m_nFirstTeam) || doc.Results.PlayedSeries[view.m_nFirstTeam] <= 0)
                return QCoreApplication::translate(
                    "creaseby::CommandRefusals",
                    "Current averages are those of the series in progress, and none is.");
            return {};
        case kOverallRecordsId:
        case kTeamRecordsId:
            if (FirstTeamWithRecords(doc) < 0)
                return QCoreApplication::translate("creaseby::CommandRefusals",
                                                   "No records have been set yet: play a match first.");
            return {};
        case kNextPageId:
            return QCoreApplication::translate("creaseby::CommandRefusals",
                                               "There is no next page to turn to.");
        case kPreviousPageId:
            return QCoreApplication::translate("creaseby::CommandRefusals",
                                               "There is no previous page to turn to.");
        case kNextOppositionId:
        case kPreviousOppositionId:
            if (!view.m_bTeamRecords)
                return QCoreApplication::translate(
                    "creaseby::CommandRefusals",
                    "Opposition pages belong to a team's records: show Records For Each Team first.");
            return id == kNextOppositionId
                       ? QCoreApplication::translate("creaseby::CommandRefusals",
                                                     "No further opposition has records against this team.")
                       : QCoreApplication::translate("creaseby::CommandRefusals",
                                                     "No earlier opposition has records against this team.");
        default:
            break;
    }
    // Relies on the four innings ids being consecutive and in playing order: kFirstInningsId + 2
    // gives innings 3.
    if (id >= kFirstInningsId && id <= kFourthInningsId) {
        if (!view.m_bScorecardsAvailable) return NoScorecards(view);
        const int innings = id - kFirstInningsId + 1;
        // The first innings counts as played whenever scorecards are available. After a match of 3
        // innings, 2 and 3 pass the at-least test while 4 fails, since it needs a count of exactly
        // 4.
        const bool played =
            innings == 1 || (innings == 4 ? view.m_nInningsPlayed == 4 : view.m_nInningsPlayed >= innings);
        if (!played) return InningsNotPlayed(innings);
    }
    // Commands without a condition of their own, such as Save, end here with an empty text.
    return {};
}

}  // namespace creaseby
