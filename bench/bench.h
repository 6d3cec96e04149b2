// The benchmark behind `creaseby-cli bench`: a fixed set of matches of each form with a fixed seed.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace creaseby {

class CCreaseby4Doc;

// Prints one line per form: matches and deliveries per second (medians of several runs), the signature
// of every scorecard played, and the efficiency: the time the bare generator needs for as many draws as
// the matches made, divided by the time the matches took. Returns 0, or 1 when a repetition played
// different matches from the first (the engine would then not be deterministic).
// The players are the bundled data files of data/, or squads made in code for a form whose file is missing.
int RunBench(std::ostream& out);

// `bench forecast`: runs per second of a forecast with one thread and with every core, the speed-up, and
// the cost of a run against playing the same matches on one document directly. Returns 0, or 1 when the
// three played different matches.
int RunForecastBench(std::ostream& out);

// The first `matches` matches of a form's benchmark run, played untimed: what a change to the engine
// must leave alone unless it means to change behaviour.
struct BenchReplay {
    uint64_t Signature = 0;
    int64_t Deliveries = 0;
    uint64_t Draws = 0;
    int Matches = 0;
};
BenchReplay ReplayBenchForm(int matchType, int matches);

// Folds one finished match's scorecards (every innings, toss, result and man of the match; not the record
// marks) into a running signature.
uint64_t ScorecardSignature(const CCreaseby4Doc& doc, uint64_t signature);

// Deliveries bowled in the last match.
int64_t DeliveriesBowled(const CCreaseby4Doc& doc);

// Fills teams 0..teamCount-1 of the document with squads made in code for matchType, as an import would
// leave them (padded names, adjusted figures), and marks the data loaded.
void LoadBenchSquads(CCreaseby4Doc& doc, int matchType, int teamCount);

}  // namespace creaseby
