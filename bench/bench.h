// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark behind `creaseby-cli bench`: a fixed set of matches of each form with a fixed seed.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "document/random.h"

namespace creaseby {

class CCreaseby4Doc;

// The seed of every benchmark run, matches and bare loops alike.
inline constexpr uint32_t kBenchSeed = 19770317;

enum class BenchOutcome {
    Steady,
    Unsteady,  // a repetition played different matches from the first: the engine is not deterministic
    GeneratorsDiffer,  // the two generators played different matches: their sequences differ
};

// Prints one line per form and generator: matches and deliveries per second (medians of several runs), the
// signature of every scorecard played, and the efficiency against two bare loops of as many draws as the
// matches made, one of std::mt19937 and one of our own generator: the loop's time divided by the time the
// matches took. With more than one generator the runs take turns, and a line per form compares each
// generator's deliveries per second with the first's.
// The players are the bundled data files of data/, or squads made in code for a form whose file is missing.
BenchOutcome RunBench(std::ostream& out, const std::vector<RandomSource::Generator>& generators);

// Times the bare loop of `draws` draws with each generator and prints both, and whether they drew the same
// values.
BenchOutcome RunDrawBench(std::ostream& out, uint64_t draws);

// `bench forecast`: runs per second of a forecast with one thread and with every core, the speed-up, and
// the cost of a run against playing the same matches on one document directly, for each generator. With
// more than one generator the repetitions take turns, and a line compares their runs per second.
// Unsteady when the three ways of playing gave different results, GeneratorsDiffer when the generators did.
BenchOutcome RunForecastBench(std::ostream& out, const std::vector<RandomSource::Generator>& generators);

// `bench [forecast] [generator=own|std|both]` or `bench draws [count=N]`: runs it and returns what went
// wrong, or an empty text.
std::string RunBenchCommand(std::ostream& out, const std::vector<std::string>& arguments);

// The first `matches` matches of a form's benchmark run, played untimed: what a change to the engine
// must leave alone unless it means to change behaviour.
struct BenchReplay {
    uint64_t Signature = 0;
    int64_t Deliveries = 0;
    uint64_t Draws = 0;
    int Matches = 0;
};
BenchReplay ReplayBenchForm(int matchType, int matches,
                            RandomSource::Generator generator = RandomSource::Generator::Own);

// Folds one finished match's scorecards (every innings, toss, result and man of the match; not the record
// marks) into a running signature.
uint64_t ScorecardSignature(const CCreaseby4Doc& doc, uint64_t signature);

// Deliveries bowled in the last match.
int64_t DeliveriesBowled(const CCreaseby4Doc& doc);

// Fills teams 0..teamCount-1 of the document with squads made in code for matchType, as an import would
// leave them (padded names, adjusted figures), and marks the data loaded.
void LoadBenchSquads(CCreaseby4Doc& doc, int matchType, int teamCount);

}  // namespace creaseby
