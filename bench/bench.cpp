// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a fixed set of matches of each form and measures the engine against the bare random generator.
#include "bench/bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bare_draws.h"
#include "document/document.h"
#include "platform/stop_request.h"
#include "season/season_files.h"
#include "season/season_updates.h"
#include "stats/selection.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRepetitions = 5;
constexpr int kOneDayOvers = 50;

struct FormSpec {
    const char* Label;
    int MatchType;
    const char* DataFile;
    int Matches;
};

constexpr FormSpec kForms[] = {
    {"one-day", OneDay, "one_day.txt", 3000},
    {"first-class", FirstClass, "first_class.txt", 800},
    {"test", TestMatch, "test.txt", 800},
};

struct FormRun {
    double MatchSeconds = 0;
    double StandardLoopSeconds = 0;  // the bare loop of std::mt19937 for as many draws
    double OwnLoopSeconds = 0;       // and of our own generator
    uint64_t Draws = 0;
    int64_t Deliveries = 0;
    uint64_t Signature = 0;
    int Matches = 0;
    std::string Source;
};

fs::path FindDataFile(const char* name) {
    std::vector<fs::path> places;
    if (const char* dir = std::getenv("CREASEBY_DATA_DIR"); dir != nullptr && *dir != '\0')
        places.emplace_back(dir);
    places.emplace_back("data");
    for (const fs::path& dir : places) {
        std::error_code ec;
        fs::path candidate = dir / name;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// A scratch folder, so that the records files that an import reads and writes never touch the user's.
struct ScratchFolder {
    fs::path Path;
    ScratchFolder() {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = ".";
        for (unsigned n = 0; n < 1000; ++n) {
            fs::path candidate =
                base / ("creaseby-bench-" + std::to_string(static_cast<unsigned long>(std::time(nullptr))) +
                        "-" + std::to_string(n));
            if (fs::create_directory(candidate, ec)) {
                Path = candidate;
                return;
            }
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!Path.empty()) fs::remove_all(Path, ec);
    }
};

// Bundled data when it is there and imports as the expected form; squads made in code otherwise.
std::string LoadPlayers(CCreaseby4Doc& doc, const FormSpec& form, const fs::path& scratch) {
    if (!scratch.empty()) {
        fs::path source = FindDataFile(form.DataFile);
        std::error_code ec;
        fs::path copy = scratch / form.DataFile;
        if (!source.empty() && fs::copy_file(source, copy, fs::copy_options::overwrite_existing, ec)) {
            ImportPlayerData(doc, copy.string().c_str());
            if (doc.DataLoaded == 1 && doc.MatchType == form.MatchType)
                return "data/" + std::string(form.DataFile);
        }
    }
    OnNewDocument(doc);
    LoadBenchSquads(doc, form.MatchType, 6);
    std::snprintf(doc.DataFilePath, kDataPathSize, "%s", (scratch / "bench_squads.txt").string().c_str());
    return "squads made in code";
}

FormRun PlayForm(const FormSpec& form, int matches, RandomSource::Generator generator) {
    FormRun run;
    ScratchFolder scratch;
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, kBenchSeed);
    doc->Rng.UseGenerator(generator);
    OnNewDocument(*doc);
    run.Source = LoadPlayers(*doc, form, scratch.Path);

    int32_t elevens[kMaxTeams][kElevenSize];
    int teams[kMaxTeams];
    int teamCount = 0;
    for (int t = 0; t < TeamsInTables(doc->TeamCount); ++t) {
        // The marked first eleven, made up from the first unmarked players; a squad under eleven sits out.
        if (FirstElevenSelection(*doc, t, elevens[t])) teams[teamCount++] = t;
    }
    if (teamCount >= 2) {
        const uint64_t drawsBefore = doc->Rng.Draws();
        const int pairs = teamCount * (teamCount - 1);
        Clock::duration played{};
        for (int n = 0; n < matches && !StopRequested(); ++n) {
            // Every ordered pair of sides in turn, so each side plays at home and away.
            const int pair = n % pairs;
            const int home = teams[pair / (teamCount - 1)];
            int awayIndex = pair % (teamCount - 1);
            if (awayIndex >= pair / (teamCount - 1)) awayIndex += 1;
            const int away = teams[awayIndex];

            const auto start = Clock::now();
            PlayMatch(*doc, home, away, elevens[home], elevens[away], 1, 1, kOneDayOvers);
            played += Clock::now() - start;

            run.Signature = ScorecardSignature(*doc, run.Signature);
            run.Deliveries += DeliveriesBowled(*doc);
            run.Matches += 1;
        }
        run.Draws = doc->Rng.Draws() - drawsBefore;
        run.MatchSeconds = std::chrono::duration<double>(played).count();
        run.StandardLoopSeconds = TimeBareDraws(RandomSource::Generator::Standard, run.Draws).Seconds;
        run.OwnLoopSeconds = TimeBareDraws(RandomSource::Generator::Own, run.Draws).Seconds;
    }
    // The benchmark's records are not kept.
    doc->DataLoaded = 0;
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Every repetition of a form with each generator, and the first run to compare the others with.
struct GeneratorRuns {
    RandomSource::Generator Generator;
    FormRun First;
    std::vector<double> MatchSeconds, StandardEfficiency, OwnEfficiency;
    bool Steady = true;
};

void WriteFormLine(std::ostream& out, const FormSpec& form, const GeneratorRuns& runs) {
    const double seconds = Median(runs.MatchSeconds);
    char line[320];
    std::snprintf(line, sizeof line,
                  "%-11s %5d matches  %9.0f matches/s  %10.0f deliveries/s  signature %016llx  "
                  "efficiency %.2f against the bare std::mt19937 loop, %.2f against the bare own-generator "
                  "loop  (%s, %s)",
                  form.Label, runs.First.Matches, seconds > 0 ? runs.First.Matches / seconds : 0.0,
                  seconds > 0 ? static_cast<double>(runs.First.Deliveries) / seconds : 0.0,
                  static_cast<unsigned long long>(runs.First.Signature), Median(runs.StandardEfficiency),
                  Median(runs.OwnEfficiency), runs.First.Source.c_str(), GeneratorLabel(runs.Generator));
    out << line << '\n';
}

}  // namespace

BenchReplay ReplayBenchForm(int matchType, int matches, RandomSource::Generator generator) {
    BenchReplay replay;
    for (const FormSpec& form : kForms) {
        if (form.MatchType != matchType) continue;
        const FormRun run = PlayForm(form, matches, generator);
        replay = {run.Signature, run.Deliveries, run.Draws, run.Matches};
    }
    return replay;
}

BenchOutcome RunBench(std::ostream& out, const std::vector<RandomSource::Generator>& generators) {
    BenchOutcome outcome = BenchOutcome::Steady;
    for (const FormSpec& form : kForms) {
        std::vector<GeneratorRuns> tallies;
        for (RandomSource::Generator generator : generators)
            tallies.push_back({generator, {}, {}, {}, {}, true});
        for (int r = 0; r < kRepetitions; ++r) {
            // The generators take turns at going first, so that neither always meets a cold or a warm
            // machine.
            for (size_t k = 0; k < tallies.size(); ++k) {
                GeneratorRuns& runs = tallies[r % 2 == 0 ? k : tallies.size() - 1 - k];
                const FormRun run = PlayForm(form, form.Matches, runs.Generator);
                // Stopped (Ctrl+C): what was measured so far is not a benchmark.
                if (StopRequested()) return outcome;
                if (r == 0) {
                    runs.First = run;
                } else if (run.Signature != runs.First.Signature || run.Draws != runs.First.Draws) {
                    runs.Steady = false;
                }
                runs.MatchSeconds.push_back(run.MatchSeconds);
                runs.StandardEfficiency.push_back(
                    run.MatchSeconds > 0 ? run.StandardLoopSeconds / run.MatchSeconds : 0);
                runs.OwnEfficiency.push_back(run.MatchSeconds > 0 ? run.OwnLoopSeconds / run.MatchSeconds
                                                                  : 0);
            }
        }
        for (const GeneratorRuns& runs : tallies) {
            WriteFormLine(out, form, runs);
            if (!runs.Steady) {
                out << form.Label << ": the repetitions played different matches\n";
                outcome = BenchOutcome::Unsteady;
            }
        }
        for (size_t k = 1; k < tallies.size(); ++k) {
            const FormRun& base = tallies[0].First;
            const FormRun& other = tallies[k].First;
            if (other.Signature != base.Signature || other.Draws != base.Draws) {
                out << form.Label << ": " << GeneratorLabel(tallies[k].Generator) << " and "
                    << GeneratorLabel(tallies[0].Generator) << " played different matches\n";
                if (outcome == BenchOutcome::Steady) outcome = BenchOutcome::GeneratorsDiffer;
            }
            const double baseSeconds = Median(tallies[0].MatchSeconds);
            const double otherSeconds = Median(tallies[k].MatchSeconds);
            char line[200];
            std::snprintf(line, sizeof line,
                          "%-11s %s: %.2f times the deliveries/s of %s (medians of %d runs each)", form.Label,
                          GeneratorLabel(tallies[k].Generator),
                          otherSeconds > 0 ? baseSeconds / otherSeconds : 0.0,
                          GeneratorLabel(tallies[0].Generator), kRepetitions);
            out << line << '\n';
        }
    }
    return outcome;
}

}  // namespace creaseby
