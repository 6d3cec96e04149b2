// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "tests/view_harness.h"

// The expectations name only the members a case is about; the others stay unchecked.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace creaseby {
namespace {

using testing::ViewHarness;

// Runs sequences of menu commands against a view and checks where they lead: the page, the team or
// innings shown, the mode flags and how often a repaint was asked for. In the table test each case
// gets a new harness, which Populate fills with the same matches and records; the starting state
// and then the case's own preparation are laid over that before RunCommand passes on the commands
// one by one. Check then compares just the values the case names. The second test draws between
// commands, because the lock on navigation after a match is lifted in the course of drawing the
// final innings.
enum Cmd {
    TeamAv,
    CurrentAv,
    Leading,
    Next,
    Prev,
    TeamRec,
    OverallRec,
    NextOpp,
    PrevOpp,
    Results,
    Continue,
    Inn1,
    Inn2,
    Inn3,
    Inn4
};

// Turns a table entry into the matching handler call, so that a case can list its commands as
// plain values. The four innings entries share one handler and differ in the one-based innings
// number. There is no default branch: a new enumerator without its own case would run nothing, and
// the test would go on as if the command had been ignored.
void RunCommand(CCreaseby4View& v, Cmd c) {
    switch (c) {
        case TeamAv:
            v.OnTeamAverages();
            break;
        case CurrentAv:
            v.OnCurrentAverages();
            break;
        case Leading:
            v.OnLeadingAverages();
            break;
        case Next:
            v.OnNextPage();
            break;
        case Prev:
            v.OnPreviousPage();
            break;
        case TeamRec:
            v.OnTeamRecords();
            break;
        case OverallRec:
            v.OnOverallRecords();
            break;
        case NextOpp:
            v.OnNextOpposition();
            break;
        case PrevOpp:
            v.OnPreviousOpposition();
            break;
        case Results:
            v.OnShowResultsTable();
            break;
        case Continue:
            v.OnContinue();
            break;
        case Inn1:
            v.OnInnings(1);
            break;
        case Inn2:
            v.OnInnings(2);
            break;
        case Inn3:
            v.OnInnings(3);
            break;
        case Inn4:
            v.OnInnings(4);
            break;
    }
}

// Free keeps the state the view was constructed with, apart from the teams Populate sets.
// AfterMatch is written member by member in the test loop, without simulating a match.
enum class Start {
    Free,        // navigation free, welcome page
    AfterMatch,  // a three-innings match just simulated: team sheets, navigation locked
};

// An empty optional means "not checked", which a plain int could not express, since 0 is a real
// expectation for flags, counts and team indices. The cases fill this with designated
// initializers, which C++ requires in declaration order, so a new member has to be named at its
// own place in each case that uses it.
struct Expect {
    std::optional<int> Page, InningsShown, Scorecards, AveragesTeam, CurrentSide, RecordsTeam,
        RecordsOpponent, Versus, LeadingPage, TeamRecords, Repaints;
};

// Prepare stands last and defaults to nullptr, so that most cases can leave it out. It receives
// both document and view because a case may need to take away data, change a view flag, or do
// both.
struct Case {
    const char* What;
    Start From;
    std::vector<Cmd> Commands;
    Expect Want;
    std::function<void(CCreaseby4Doc&, CCreaseby4View&)> Prepare = nullptr;
};

// Teams 1 and 3 have played (the last match was 1 against 3); teams 2 and 5 have records, team 5 against
// oppositions 1 and 3, team 2 against 4.
void Populate(CCreaseby4Doc& doc, CCreaseby4View& view) {
    // Team 2 has no match between teams 1 and 3, so stepping through the averages has to skip an
    // index: Next Page goes from 1 straight to 3, and a second one finds nothing.
    doc.Results.Played[1] = doc.Results.Played[3] = 2;
    // Kept apart from Played because the current averages depend on series matches: one case
    // clears this count for team 1 alone, and the command then stays on the welcome page.
    doc.Results.PlayedSeries[1] = doc.Results.PlayedSeries[3] = 2;
    // The one match count set here in the overall averages. It is enough to open the leading
    // averages, and the case that sets it back to 0 finds them closed.
    doc.OverallAverages[1][0].MatchCount = 2;
    // Equal indices hold a team's record against all teams, different indices its record against
    // one opposition. Entries left at 0 runs count as no record, so teams 0, 1, 3 and 4 are passed
    // over.
    doc.Records.HighestTotal[2][2].Runs = 300;
    doc.Records.HighestTotal[2][4].Runs = 300;
    doc.Records.HighestTotal[5][5].Runs = 250;
    doc.Records.HighestTotal[5][1].Runs = 250;
    doc.Records.HighestTotal[5][3].Runs = 200;
    // The two sides of the current averages: the command opens with team 1 as side 0, and Next
    // Page moves to team 3 as side 1.
    view.m_nFirstTeam = 1;
    view.m_nSecondTeam = 3;
}

// Uses EXPECT rather than ASSERT, so one case can report several wrong members, and the remaining
// cases still run. The case description and member name go into the message because the failing
// line is the same for the whole table.
void Check(const char* what, const char* field, const std::optional<int>& want, int got) {
    if (want) {
        EXPECT_EQ(got, *want) << what << ": " << field;
    }
}

TEST(ViewNavigation, CommandSequences) {
    // Repaints tells an ignored command from one that took effect. {TeamAv, Next, Next} expects 2:
    // the first shows team 1, the second team 3, and the third finds no later team and asks for no
    // repaint. Where a command changes state without repainting, as with team records when there
    // are none, the page is checked as well.
    const Case cases[] = {
        {"locked after a match: page commands do nothing",
         Start::AfterMatch,
         {TeamAv, CurrentAv, Leading, Results, TeamRec, OverallRec, Next, Prev, NextOpp, PrevOpp},
         {.Page = TeamSheets, .Scorecards = 1, .Repaints = 0}},
        {"Continue reveals the innings one by one and stops at the last",
         Start::AfterMatch,
         {Continue, Continue, Continue, Continue},
         {.Page = Scorecard, .InningsShown = 3, .Repaints = 3}},
        {"three innings: Fourth Innings does nothing",
         Start::AfterMatch,
         {Inn4},
         {.Page = TeamSheets, .InningsShown = 0, .Repaints = 0}},
        {"three innings: Third Innings shows innings 3",
         Start::AfterMatch,
         {Inn3},
         {.Page = Scorecard, .InningsShown = 3, .Repaints = 1}},
        {"Second Innings after Continue",
         Start::AfterMatch,
         {Continue, Inn2},
         {.Page = Scorecard, .InningsShown = 2}},
        {"after the results table the Innings commands do nothing",
         Start::AfterMatch,
         {Results, Inn1, Continue},
         {.Page = ResultsTable, .Scorecards = 0, .Repaints = 1},
         [](CCreaseby4Doc&, CCreaseby4View& v) { v.m_bNavigationFree = 1; }},
        {"team averages start at the lowest team that has played",
         Start::Free,
         {TeamAv},
         {.Page = TeamAverages, .AveragesTeam = 1, .Repaints = 1}},
        {"Next Page on the last team that has played does nothing",
         Start::Free,
         {TeamAv, Next, Next},
         {.Page = TeamAverages, .AveragesTeam = 3, .Repaints = 2}},
        {"Previous Page on the lowest team that has played does nothing",
         Start::Free,
         {TeamAv, Prev},
         {.AveragesTeam = 1, .Repaints = 1}},
        {"Previous Page goes back a team",
         Start::Free,
         {TeamAv, Next, Prev},
         {.AveragesTeam = 1, .Repaints = 3}},
        {"current averages show the second side once",
         Start::Free,
         {CurrentAv, Next, Next},
         {.Page = TeamAverages, .AveragesTeam = 3, .CurrentSide = 1, .Repaints = 2}},
        {"current averages: Previous Page returns to the first side",
         Start::Free,
         {CurrentAv, Next, Prev},
         {.AveragesTeam = 1, .CurrentSide = 0, .Repaints = 3}},
        {"a hidden records mode moves silently on the second Next Page",
         Start::Free,
         {TeamRec, CurrentAv, Next, Next},
         {.Page = TeamAverages, .AveragesTeam = 3, .RecordsTeam = 5, .RecordsOpponent = 5, .Repaints = 4}},
        {"current averages stop when the first side has no series match, scorecards cleared",
         Start::Free,
         {CurrentAv},
         {.Page = Welcome, .Scorecards = 0, .Repaints = 0},
         [](CCreaseby4Doc& d, CCreaseby4View& v) {
             // Team 3 keeps its series matches, so it is the first side alone that stops the
             // command.
             d.Results.PlayedSeries[1] = 0;
             // Raised beforehand so that the expected 0 proves the command cleared it, although
             // the page did not change.
             v.m_bScorecardsAvailable = 1;
         }},
        {"leading averages: batting to bowling and no further",
         Start::Free,
         {Leading, Next, Next},
         {.Page = LeadingAverages, .LeadingPage = 2, .Repaints = 2}},
        {"leading averages: back to batting and no further",
         Start::Free,
         {Leading, Next, Prev, Prev},
         {.Page = LeadingAverages, .LeadingPage = 1, .Repaints = 3}},
        {"leading averages without any match do nothing but leave the records mode",
         Start::Free,
         {TeamRec, Leading},
         {.Page = Records, .TeamRecords = 0, .Repaints = 1},
         [](CCreaseby4Doc& d, CCreaseby4View&) { d.OverallAverages[1][0].MatchCount = 0; }},
        {"team records start at the lowest team with records",
         Start::Free,
         {TeamRec},
         {.Page = Records,
          .RecordsTeam = 2,
          .RecordsOpponent = 2,
          .Versus = 0,
          .TeamRecords = 1,
          .Repaints = 1}},
        {"Next Page goes to the next team with records",
         Start::Free,
         {TeamRec, Next},
         {.RecordsTeam = 5, .RecordsOpponent = 5, .Repaints = 2}},
        {"Next Page after the last team with records does nothing",
         Start::Free,
         {TeamRec, Next, Next},
         {.RecordsTeam = 5, .Repaints = 2}},
        {"Next Opposition shows the first opposition met",
         Start::Free,
         {TeamRec, Next, NextOpp},
         {.RecordsTeam = 5, .RecordsOpponent = 1, .Versus = 1, .Repaints = 3}},
        {"Next Opposition from the last opposition met does nothing",
         Start::Free,
         {TeamRec, Next, NextOpp, NextOpp, NextOpp},
         {.RecordsTeam = 5, .RecordsOpponent = 3, .Versus = 1, .Repaints = 4}},
        {"Previous Opposition from all teams shows the highest-numbered opposition",
         Start::Free,
         {TeamRec, Next, PrevOpp},
         {.RecordsOpponent = 3, .Versus = 1, .Repaints = 3}},
        {"Previous Opposition never leads back to all teams",
         Start::Free,
         {TeamRec, Next, NextOpp, PrevOpp},
         {.RecordsOpponent = 1, .Versus = 1, .Repaints = 3}},
        {"Previous Page leads back to a team's records against all teams",
         Start::Free,
         {TeamRec, Next, NextOpp, Prev},
         {.RecordsTeam = 2, .RecordsOpponent = 2, .Versus = 0, .Repaints = 4}},
        {"Next Opposition skips the team itself",
         Start::Free,
         {TeamRec, NextOpp},
         {.RecordsTeam = 2, .RecordsOpponent = 4, .Versus = 1, .Repaints = 2},
         [](CCreaseby4Doc& d, CCreaseby4View&) { d.Records.HighestTotal[2][2].Runs = 300; }},
        {"Next Opposition does nothing while the records team is 24",
         Start::Free,
         {NextOpp},
         {.RecordsOpponent = 24, .Repaints = 0},
         [](CCreaseby4Doc& d, CCreaseby4View& v) {
             // Team 24 gets a record against team 1 as well as against all teams, so an opposition
             // to move to does exist and its absence cannot explain why nothing happens.
             d.Records.HighestTotal[24][24].Runs = d.Records.HighestTotal[24][1].Runs = 100;
             // The mode is switched on by hand, since without it the opposition commands do
             // nothing for any team, as the next case shows.
             v.m_bTeamRecords = 1;
             // Equal team and opponent is the state for records against all teams; the expected
             // opponent of 24 means the command left it there.
             v.m_nRecordsTeam = v.m_nRecordsOpponent = 24;
         }},
        {"opposition commands need the per-team records mode",
         Start::Free,
         {NextOpp, PrevOpp},
         {.RecordsOpponent = 0, .Repaints = 0}},
        {"team records without records change the page but do not repaint",
         Start::Free,
         {TeamRec},
         {.Page = Records, .TeamRecords = 0, .Repaints = 0},
         [](CCreaseby4Doc& d, CCreaseby4View&) {
             // Clearing the two entries against all teams is enough. The totals against single
             // oppositions, such as team 5 against 1, are still set but do not make a team count
             // as having records.
             d.Records.HighestTotal[2][2].Runs = d.Records.HighestTotal[5][5].Runs = 0;
         }},
        {"overall records without records do nothing",
         Start::Free,
         {OverallRec},
         {.Page = Welcome, .Repaints = 0},
         [](CCreaseby4Doc& d, CCreaseby4View&) {
             // As for team records, the remaining totals against single oppositions do not count.
             // Here, though, the page stays at Welcome, while the team records command changes it
             // to Records.
             d.Records.HighestTotal[2][2].Runs = d.Records.HighestTotal[5][5].Runs = 0;
         }},
        {"overall records leave the per-team mode",
         Start::Free,
         {TeamRec, OverallRec},
         {.Page = Records, .Versus = 0, .TeamRecords = 0, .Repaints = 2}},
        {"page commands need player data",
         Start::Free,
         {TeamAv, CurrentAv, Leading, Results, TeamRec, OverallRec},
         {.Page = Welcome, .Repaints = 0},
         [](CCreaseby4Doc& d, CCreaseby4View&) { d.DataLoaded = 0; }},
        {"team averages with no team played do nothing but leave the records mode",
         Start::Free,
         {TeamRec, TeamAv},
         {.Page = Records, .TeamRecords = 0, .Repaints = 1},
         [](CCreaseby4Doc& d, CCreaseby4View&) { d.Results.Played[1] = d.Results.Played[3] = 0; }},
        {"Next Page clears the scorecards even when it finds nothing to do",
         Start::Free,
         {Next},
         {.Page = Welcome, .Scorecards = 0, .Repaints = 0},
         [](CCreaseby4Doc&, CCreaseby4View& v) { v.m_bScorecardsAvailable = 1; }},
        {"results table", Start::Free, {Results}, {.Page = ResultsTable, .Repaints = 1}},
    };
    // The harness is built inside the loop, so no page, flag or record carries over from case to
    // case, and the repaint count starts at 0.
    for (const Case& c : cases) {
        ViewHarness h(FirstClass, 6);
        CCreaseby4View& v = h.View();
        Populate(h.Doc(), v);
        if (c.From == Start::AfterMatch) {
            v.m_nPage = TeamSheets;
            v.m_bNavigationFree = 0;
            v.m_bScorecardsAvailable = 1;
            // None of the three innings is revealed yet. Continue raises this to 1, 2 and 3 with a
            // repaint each; a fourth Continue has nothing left to show, hence 3 repaints for four
            // commands.
            v.m_nInningsShown = 0;
            v.m_nInningsPlayed = 3;
        }
        // Has to come after Populate and the starting state, because cases override both: the
        // results table case frees the navigation that AfterMatch has just locked.
        if (c.Prepare) c.Prepare(h.Doc(), v);
        // Nothing is drawn between the commands, so a case sees what the handlers do by
        // themselves.
        for (Cmd cmd : c.Commands) RunCommand(v, cmd);
        const Expect& w = c.Want;
        Check(c.What, "page", w.Page, v.m_nPage);
        Check(c.What, "innings shown", w.InningsShown, v.m_nInningsShown);
        Check(c.What, "scorecards available", w.Scorecards, v.m_bScorecardsAvailable);
        Check(c.What, "averages team", w.AveragesTeam, v.m_nAveragesTeam);
        Check(c.What, "current side", w.CurrentSide, v.m_nCurrentSide);
        Check(c.What, "records team", w.RecordsTeam, v.m_nRecordsTeam);
        Check(c.What, "records opponent", w.RecordsOpponent, v.m_nRecordsOpponent);
        Check(c.What, "versus opponent", w.Versus, v.m_bVersusOpponent);
        Check(c.What, "leading page", w.LeadingPage, v.m_nLeadingPage);
        Check(c.What, "team records", w.TeamRecords, v.m_bTeamRecords);
        // Counts the view's requests to the repaint port; the counting repainter does not draw
        // anything.
        Check(c.What, "repaints", w.Repaints, h.repainter.Count);
    }
}

// Goes through a two-innings match from the team sheets to the last scorecard, drawing after each
// Continue as the window would. The averages command serves as the probe: ignored while locked,
// followed once free.
TEST(ViewNavigation, RevealingTheFinalInningsFreesNavigation) {
    ViewHarness h(FirstClass, 2);
    CCreaseby4View& v = h.View();
    // Gives the averages command a team to show. Without a team that has played it would do
    // nothing even with navigation free, and the lock could not be told from missing data.
    h.Doc().Results.Played[0] = 1;
    v.m_nPage = TeamSheets;
    v.m_bNavigationFree = 0;
    v.m_bScorecardsAvailable = 1;
    v.m_nInningsPlayed = 2;
    v.OnContinue();
    // The drawing matters here: it takes place with innings 1 of 2 showing and must leave the lock
    // in place.
    h.Draw();
    v.OnTeamAverages();
    EXPECT_EQ(v.m_nPage, Scorecard);  // innings 1 of 2: still locked
    // Shows innings 2 of 2. The lock is checked after the drawing that follows, not directly after
    // this call.
    v.OnContinue();
    h.Draw();  // the result lines of the final innings are drawn
    EXPECT_EQ(v.m_bNavigationFree, 1);
    v.OnTeamAverages();
    EXPECT_EQ(v.m_nPage, TeamAverages);
    // Leaving for the averages gives up the scorecards, so the innings command below must not lead
    // back to them.
    EXPECT_EQ(v.m_bScorecardsAvailable, 0);
    v.OnInnings(1);
    EXPECT_EQ(v.m_nPage, TeamAverages);
}

}  // namespace
}  // namespace creaseby
