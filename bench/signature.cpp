// SPDX-License-Identifier: GPL-3.0-or-later
// A checksum of the scorecards of a finished match, and its count of deliveries.
#include <cstring>

#include "bench/bench.h"
#include "document/document.h"

namespace creaseby {
namespace {

constexpr uint64_t kFnvPrime = 1099511628211ull;

uint64_t Mix(uint64_t h, const void* data, size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * kFnvPrime;
    return h;
}

uint64_t MixInt(uint64_t h, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return Mix(h, bytes, sizeof bytes);
}

uint64_t MixText(uint64_t h, const char* text, size_t capacity) {
    return Mix(h, text, strnlen(text, capacity)) * kFnvPrime;  // the extra round marks where the text ends
}

int InningsOf(const MatchState& m) {
    return m.InningsCount < 0 ? 0 : (m.InningsCount > 4 ? 4 : m.InningsCount);
}

}  // namespace

uint64_t ScorecardSignature(const CCreaseby4Doc& doc, uint64_t h) {
    const MatchState& m = doc.Match;
    if (h == 0) h = 14695981039346656037ull;
    h = MixText(h, m.TossText, sizeof m.TossText);
    h = MixInt(h, m.InningsCount);
    for (int c = 1; c <= InningsOf(m); ++c) {
        const InningsCard& card = m.Innings[c];
        const int batting = m.BattingTeamOf[c];
        for (int32_t v : {batting, m.FieldingTeamOf[c], card.Runs, card.Wickets, card.Overs, card.Wides,
                          card.NoBalls, card.Byes, card.LegByes, card.Extras, card.Declared})
            h = MixInt(h, v);
        for (int w = 0; w < card.Wickets && w < 10; ++w) h = MixInt(h, card.FallOfWicket[w]);
        for (int s = 0; s < kElevenSize; ++s) {
            const int p = m.Elevens[batting][s];
            h = MixInt(h, p);
            h = MixInt(h, card.BatsmanRuns[p]);
            h = MixInt(h, card.BallsFaced[p]);
            h = MixText(h, card.HowOut[p], kHowOutSize);
        }
        h = MixInt(h, card.BowlersUsedCount);
        for (int j = 0; j < card.BowlersUsedCount && j < kElevenSize; ++j) {
            const BowlingFigures& f = card.Figures[card.BowlersUsed[j]];
            for (int32_t v : {card.BowlersUsed[j], f.Overs, f.Maidens, f.Runs, f.Wickets, f.Balls})
                h = MixInt(h, v);
        }
    }
    h = MixInt(h, m.Winner);
    h = MixText(h, m.ResultText, sizeof m.ResultText);
    h = MixText(h, m.ManOfTheMatch, sizeof m.ManOfTheMatch);
    return h;
}

int64_t DeliveriesBowled(const CCreaseby4Doc& doc) {
    const MatchState& m = doc.Match;
    int64_t balls = 0;
    // Every delivery counts as a ball faced by the striker, extras included.
    for (int c = 1; c <= InningsOf(m); ++c) {
        for (int32_t faced : m.Innings[c].BallsFaced) balls += faced;
    }
    return balls;
}

}  // namespace creaseby
