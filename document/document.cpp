// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/document.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace creaseby {
namespace {

// Day and month without leading zeros, the year as two digits: 5/3/01.
void FormatRecordDate(char (&out)[kRecordDateSize]) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Each part is bounded (1..31, 1..12, 0..99), so the text always fits.
    unsigned day = static_cast<unsigned>(local.tm_mday) % 100u;
    unsigned month = static_cast<unsigned>(local.tm_mon + 1) % 100u;
    unsigned year = static_cast<unsigned>(local.tm_year) % 100u;
    std::snprintf(out, sizeof out, "%u/%u/%02u", day, month, year);
}

}  // namespace

Answer CCreaseby4Doc::Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
    return prompter_ != nullptr ? prompter_->Ask(text, caption, buttons, icon) : FirstButton(buttons);
}

Answer CCreaseby4Doc::AskWithDetails(const std::string& text, const std::string& caption, Buttons buttons,
                                     Icon icon, const std::string& details) {
    return prompter_ != nullptr ? prompter_->AskWithDetails(text, caption, buttons, icon, details)
                                : FirstButton(buttons);
}

CCreaseby4Doc::CCreaseby4Doc(Prompter* prompter, std::optional<uint32_t> fixedSeed)
    : PlayerData{}, Rng(fixedSeed), prompter_(prompter) {
    std::memset(DataFilePath, 0, sizeof DataFilePath);
    DataLoaded = 0;
    ImportFailed = 0;
    BowlersToPick = 0;
    FixtureCount = 0;
    StateSaved = 0;
    HomeAndAway = 0;
    DataCorrection = 1;
    MatchType = 0;
    TeamCount = 0;
    for (auto& venue : Pitch) venue = kNeutralPitch;
    PageExtent[0] = 700;
    PageExtent[1] = 900;
    FormatRecordDate(RecordDate);
    std::memset(&Match, 0, sizeof Match);
    std::memset(OverallAverages, 0, sizeof OverallAverages);
    std::memset(SeriesAverages, 0, sizeof SeriesAverages);
    std::memset(&Orders, 0, sizeof Orders);
    std::memset(&Results, 0, sizeof Results);
    Match.AwayTeam = 1;
    Match.OversPerInnings = 50;
    std::memset(&Records, 0, sizeof Records);  // the unused partnership slots start as zeros
    ResetRecordsBook();
}

CCreaseby4Doc::~CCreaseby4Doc() {
    if (DataLoaded == 1 && !recordsClosed_) WriteRecordsFile(DataFilePath);
}

void CCreaseby4Doc::ClearAll() {
    std::memset(TeamName, 0, sizeof TeamName);
    std::memset(PlayerName, 0, sizeof PlayerName);
    std::memset(PlayerCount, 0, sizeof PlayerCount);
    std::memset(CareerFigures, 0, sizeof CareerFigures);
    DataLoaded = 0;
    Results.FixtureOrderFixed = 0;

    // The match state, all but the elevens, selection modes, last teams, overs, stamina and one-day fields.
    MatchState& m = Match;
    m.HomeTeam = 0;
    m.AwayTeam = 1;
    m.BattingSide = m.FieldingSide = 0;
    m.CurrentInnings = 0;
    m.InningsCount = 0;
    m.Target = 0;
    m.MatchLength = 0;
    m.OversLeft = 0;
    m.Winner = 0;
    m.FollowOn = m.AllOut = m.MatchOver = 0;
    m.Story.Forget(StoryStatus::NoMatch);
    m.BatsmanA = m.BatsmanB = m.Striker = m.Bowler = m.PreviousBowler = m.Keeper = 0;
    std::memset(m.PartnershipPair, 0, sizeof m.PartnershipPair);
    std::memset(m.BallsToHundred, 0, sizeof m.BallsToHundred);
    std::memset(m.TeamForm, 0, sizeof m.TeamForm);
    std::memset(m.InningsTotal, 0, sizeof m.InningsTotal);
    std::memset(m.DeclareAfter, 0, sizeof m.DeclareAfter);
    std::memset(m.BattingBonus, 0, sizeof m.BattingBonus);
    std::memset(m.BowlingBonus, 0, sizeof m.BowlingBonus);
    std::memset(m.BattingTeamOf, 0, sizeof m.BattingTeamOf);
    std::memset(m.FieldingTeamOf, 0, sizeof m.FieldingTeamOf);
    std::memset(m.SpellLeft, 0, sizeof m.SpellLeft);
    std::memset(m.MomScore, 0, sizeof m.MomScore);
    std::memset(m.MatchWickets, 0, sizeof m.MatchWickets);
    std::memset(m.Innings, 0, sizeof m.Innings);  // every field, how-out texts included, empty
    m.TossText[0] = '\0';
    m.ResultText[0] = '\0';
    m.ManOfTheMatch[0] = '\0';
}

}  // namespace creaseby
