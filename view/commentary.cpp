// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/commentary.h"

#include <memory>

#include "document/document.h"
#include "engine/how_out.h"
#include "view/page_text.h"
#include "view/story_card.h"

namespace creaseby {
namespace {

// Names are held padded with blanks to 18 characters; a sentence wants them without.
std::string Trimmed(std::string name) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string Plural(int32_t n, const char* one, const char* many) {
    return Printf("%d %s", n, n == 1 ? one : many);
}

std::string DismissalWords(const StoryWicket& w, const std::string& bowler, const std::string& fielder) {
    switch (static_cast<Manner>(w.Manner)) {
        case Manner::Bowled:
            return "b " + bowler;
        case Manner::LegBeforeWicket:
            return "lbw b " + bowler;
        case Manner::CaughtAndBowled:
            return "c & b " + bowler;
        case Manner::HitWicket:
            return "hit wicket b " + bowler;
        case Manner::Stumped:
            return "st " + fielder + " b " + bowler;
        case Manner::Caught:
            return "c " + fielder + " b " + bowler;
        case Manner::RunOut:
            return "run out";
        case Manner::HitBallTwice:
            return "hit the ball twice";
        case Manner::HandledBall:
            return "handled the ball";
        case Manner::ObstructingField:
            return "obstructing the field";
    }
    return "out";
}

std::string ExtraWords(ExtraKind kind, int32_t runs) {
    const char* one = "";
    const char* many = "";
    switch (kind) {
        case ExtraKind::Wide:
            one = "wide", many = "wides";
            break;
        case ExtraKind::NoBall:
            one = "no ball", many = "no balls";
            break;
        case ExtraKind::Bye:
            one = "bye", many = "byes";
            break;
        case ExtraKind::LegBye:
            one = "leg bye", many = "leg byes";
            break;
        case ExtraKind::None:
            return "no run";
    }
    // A wide or a no-ball may be called and be worth nothing.
    if (runs == 0) return std::string(one) + ", no run";
    return Plural(runs, one, many);
}

std::string StrokeWords(int32_t runs) {
    if (runs == 4) return "FOUR";
    if (runs == 6) return "SIX";
    if (runs == 0) return "no run";
    return Plural(runs, "run", "runs");
}

}  // namespace

std::string ScoreText(int32_t runs, int32_t wickets) {
    return wickets >= 10 ? Printf("%d all out", runs) : Printf("%d/%d", runs, wickets);
}

std::vector<CommentaryLine> BuildCommentary(const CCreaseby4Doc& doc, int32_t innings, int32_t upTo) {
    std::vector<CommentaryLine> lines;
    if (innings < 1 || innings > 4) return lines;
    const MatchState& m = doc.Match;
    const MatchStory& story = m.Story;
    const int32_t batting = m.BattingTeamOf[innings];
    const int32_t fielding = m.FieldingTeamOf[innings];
    const StorySpan span = InningsSpan(story, innings);
    auto tally = std::make_unique<InningsTally>();
    int32_t overRuns = 0;
    int32_t runsBefore = 0;
    const int32_t end = upTo < span.End ? upTo : span.End;
    for (int32_t i = span.First; i < end; ++i) {
        const DeliveryRecord& d = story.Deliveries[i];
        const bool last = i + 1 == span.End;
        tally->Add(story, i, last);
        const std::string bowler = Trimmed(PlayerNameOf(doc, fielding, d.Bowler()));
        std::string what;
        if (d.Wicket() > 0 && d.Wicket() <= story.WicketCount) {
            const StoryWicket& w = story.Wickets[d.Wicket() - 1];
            what = "OUT, " + DismissalWords(w, bowler, Trimmed(PlayerNameOf(doc, fielding, w.Fielder)));
        } else if (d.Extra() != ExtraKind::None) {
            what = ExtraWords(d.Extra(), d.ExtraRuns());
        } else {
            what = StrokeWords(d.BatRuns());
        }
        lines.push_back({Printf("%d.%d ", d.Over(), d.Ball()) + bowler + " to " +
                             Trimmed(PlayerNameOf(doc, batting, d.Striker())) + ", " + what + ", " +
                             ScoreText(d.RunsAfter(), d.WicketsAfter()),
                         false});
        overRuns += d.RunsAfter() - runsBefore;
        runsBefore = d.RunsAfter();
        if (d.Ball() == 6 || last) {
            const BowlingFigures& f = tally->Card().Figures[d.Bowler()];
            lines.push_back({Printf("End of over %d: ", d.Over() + 1) + Plural(overRuns, "run", "runs") +
                                 ", " + ScoreText(d.RunsAfter(), d.WicketsAfter()) + ", " + bowler + " " +
                                 FiguresText(f),
                             true});
            overRuns = 0;
        }
    }
    return lines;
}

}  // namespace creaseby
