// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/command_refusals.h"

#include "view/view.h"

// The reasons are marked for the desktop's translation catalogue, whose tool reads this mark; the core itself
// has no Qt, so the mark is the text alone here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace creaseby {

CommandResult NavigationHeld(const CCreaseby4View& view) {
    if (view.m_nWatchBalls >= 0)
        return CommandResult::Refused(
            QT_TRANSLATE_NOOP("creaseby::CommandRefusals",
                              "A match is being watched: wait for its end, or press Show whole match."));
    return CommandResult::Refused(QT_TRANSLATE_NOOP(
        "creaseby::CommandRefusals", "The match is not over yet: press Continue to see its next innings."));
}

CommandResult NoPlayerData() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP(
        "creaseby::CommandRefusals",
        "No player data is loaded: import a team data file or open a saved state of play."));
}

CommandResult NoScorecards(const CCreaseby4View& view) {
    if (!view.m_bMatchPlayed) return NoMatchPlayed();
    return CommandResult::Refused(
        QT_TRANSLATE_NOOP("creaseby::CommandRefusals",
                          "The scorecards of the last match are put away once another page is shown: play "
                          "another match to see new ones."));
}

CommandResult InningsNotPlayed(int innings) {
    switch (innings) {
        case 2:
            return CommandResult::Refused(
                QT_TRANSLATE_NOOP("creaseby::CommandRefusals", "The last match had no second innings."));
        case 3:
            return CommandResult::Refused(
                QT_TRANSLATE_NOOP("creaseby::CommandRefusals", "The last match had no third innings."));
        default:
            return CommandResult::Refused(
                QT_TRANSLATE_NOOP("creaseby::CommandRefusals", "The last match had no fourth innings."));
    }
}

CommandResult MatchOver() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP(
        "creaseby::CommandRefusals", "The match is over: play another match or look at the averages."));
}

CommandResult NoSeriesInProgress() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP("creaseby::CommandRefusals",
                                                    "No series is in progress: start one with Play Match."));
}

CommandResult NoMatchPlayed() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP(
        "creaseby::CommandRefusals", "No match has been played yet: press Play Match to play one."));
}

CommandResult NoCurrentSeries() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP(
        "creaseby::CommandRefusals", "Current averages are those of the series in progress, and none is."));
}

CommandResult NoRecordsYet() {
    return CommandResult::Refused(
        QT_TRANSLATE_NOOP("creaseby::CommandRefusals", "No records have been set yet: play a match first."));
}

CommandResult NoNextPage() {
    return CommandResult::Refused(
        QT_TRANSLATE_NOOP("creaseby::CommandRefusals", "There is no next page to turn to."));
}

CommandResult NoPreviousPage() {
    return CommandResult::Refused(
        QT_TRANSLATE_NOOP("creaseby::CommandRefusals", "There is no previous page to turn to."));
}

CommandResult NotOnTeamRecords() {
    return CommandResult::Refused(
        QT_TRANSLATE_NOOP("creaseby::CommandRefusals",
                          "Opposition pages belong to a team's records: show Records For Each Team first."));
}

CommandResult NoFurtherOpposition() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP("creaseby::CommandRefusals",
                                                    "No further opposition has records against this team."));
}

CommandResult NoEarlierOpposition() {
    return CommandResult::Refused(QT_TRANSLATE_NOOP("creaseby::CommandRefusals",
                                                    "No earlier opposition has records against this team."));
}

}  // namespace creaseby
