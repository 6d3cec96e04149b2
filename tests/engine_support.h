// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the match-engine tests: seeds that give chosen draws, and small hand-made match states.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>

#include "document/document.h"
#include "engine/engine.h"
#include "tests/fixtures.h"

namespace creaseby::testing {

// Fewer seeded matches under the sanitizers, which make each one many times slower.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kMatchesPerForm = 1000;
#else
inline constexpr int kMatchesPerForm = 5000;
#endif

// The first seed from `first` on from which the generator's draws satisfy wanted; wanted receives a
// generator freshly seeded as the document would seed it and makes its own draws (value % n). Rare draws
// give a starting point, so the search stays quick under the sanitizers.
template <typename Wanted>
uint32_t SeedWhere(Wanted wanted, uint32_t first = 1, uint32_t limit = 20000000) {
    for (uint32_t seed = first; seed < limit; ++seed) {
        std::mt19937 engine(seed);
        if (wanted(engine)) return seed;
    }
    return 0;
}

inline void UseSeed(CCreaseby4Doc& doc, uint32_t seed) {
    doc.Rng.SetFixedSeed(seed);
    doc.Rng.Seed();
}

// A draw of Random(n) from a copy of the generator.
inline int32_t Draw(std::mt19937& engine, int32_t n) {
    return static_cast<int32_t>(engine() % static_cast<uint32_t>(n));
}

// Sides 0 (home) and 1 with elevens 0..10, side `batting` in innings `innings` with a fresh card, no target.
inline void SetUpInnings(CCreaseby4Doc& doc, int matchType, int innings, int batting = 0) {
    LoadFixtureTeams(doc, matchType, 2);
    MatchState& m = doc.Match;
    m.HomeTeam = 0;
    m.AwayTeam = 1;
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < kElevenSize; ++s) m.Elevens[t][s] = s;
    }
    m.OversPerInnings = 50;
    m.CurrentInnings = 0;
    ResetMatchState(doc);
    m.CurrentInnings = innings;
    m.BattingSide = m.BattingTeamOf[innings] = batting;
    m.FieldingSide = m.FieldingTeamOf[innings] = 1 - batting;
    m.Target = kNoTarget;
    m.MatchLength = m.OversLeft = 451;
    m.WicketDivisor = 45;
    m.BoundaryShift = 2;
    m.ShotRange = 102;
    StartInningsCard(doc, innings);
    m.Keeper = 6;
}

// Makes a player of the fielding side bowl with the given strike rate and economy.
inline void SetBowler(CCreaseby4Doc& doc, int player, double strikeRate, double economy, double type = 1) {
    MatchState& m = doc.Match;
    double* c = doc.CareerFigures[m.FieldingSide][player];
    c[StrikeRate] = strikeRate;
    c[Economy] = economy;
    c[BowlingType] = type;
    m.Bowler = player;
}

inline void SetBattingAverage(CCreaseby4Doc& doc, double average) {
    for (int p = 0; p < kMaxPlayers; ++p)
        doc.CareerFigures[doc.Match.BattingSide][p][BattingAverage] = average;
}

}  // namespace creaseby::testing
