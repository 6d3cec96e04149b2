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
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "document/document.h"
#include "stats/selection.h"

namespace creaseby {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kBenchSeed = 19770317;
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
    double GeneratorSeconds = 0;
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
            doc.ImportPlayerData(copy.string().c_str());
            if (doc.DataLoaded == 1 && doc.MatchType == form.MatchType)
                return "data/" + std::string(form.DataFile);
        }
    }
    doc.OnNewDocument();
    LoadBenchSquads(doc, form.MatchType, 6);
    std::snprintf(doc.DataFilePath, kDataPathSize, "%s", (scratch / "bench_squads.txt").string().c_str());
    return "squads made in code";
}

volatile uint32_t generatorSink;

double TimeBareGenerator(uint64_t draws) {
    // Moduli like the engine's, read through a volatile so the compiler cannot turn them into constants.
    static const volatile uint32_t kModuli[16] = {25, 1000, 150, 100, 80, 10000, 200, 90,
                                                  10, 5,    6,   3,   50, 10,    100, 1000};
    uint32_t moduli[16];
    for (int i = 0; i < 16; ++i) moduli[i] = kModuli[i];
    std::mt19937 engine(kBenchSeed);
    uint32_t sum = 0;
    const auto start = Clock::now();
    for (uint64_t d = 0; d < draws; ++d) sum += static_cast<uint32_t>(engine()) % moduli[d & 15];
    const auto stop = Clock::now();
    generatorSink = sum;
    return std::chrono::duration<double>(stop - start).count();
}

FormRun PlayForm(const FormSpec& form, int matches) {
    FormRun run;
    ScratchFolder scratch;
    auto doc = std::make_unique<CCreaseby4Doc>(nullptr, kBenchSeed);
    doc->OnNewDocument();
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
        for (int n = 0; n < matches; ++n) {
            // Every ordered pair of sides in turn, so each side plays at home and away.
            const int pair = n % pairs;
            const int home = teams[pair / (teamCount - 1)];
            int awayIndex = pair % (teamCount - 1);
            if (awayIndex >= pair / (teamCount - 1)) awayIndex += 1;
            const int away = teams[awayIndex];

            const auto start = Clock::now();
            doc->StartMatch(home, away, elevens[home], elevens[away], 1, 1, kOneDayOvers);
            played += Clock::now() - start;

            run.Signature = ScorecardSignature(*doc, run.Signature);
            run.Deliveries += DeliveriesBowled(*doc);
            run.Matches += 1;
        }
        run.Draws = doc->Rng.Draws() - drawsBefore;
        run.MatchSeconds = std::chrono::duration<double>(played).count();
        run.GeneratorSeconds = TimeBareGenerator(run.Draws);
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

}  // namespace

BenchReplay ReplayBenchForm(int matchType, int matches) {
    BenchReplay replay;
    for (const FormSpec& form : kForms) {
        if (form.MatchType != matchType) continue;
        const FormRun run = PlayForm(form, matches);
        replay = {run.Signature, run.Deliveries, run.Draws, run.Matches};
    }
    return replay;
}

int RunBench(std::ostream& out) {
    int status = 0;
    for (const FormSpec& form : kForms) {
        std::vector<double> matchSeconds, efficiency;
        FormRun first;
        bool steady = true;
        for (int r = 0; r < kRepetitions; ++r) {
            FormRun run = PlayForm(form, form.Matches);
            if (r == 0) {
                first = run;
            } else if (run.Signature != first.Signature || run.Draws != first.Draws) {
                steady = false;
            }
            matchSeconds.push_back(run.MatchSeconds);
            efficiency.push_back(run.MatchSeconds > 0 ? run.GeneratorSeconds / run.MatchSeconds : 0);
        }
        const double seconds = Median(matchSeconds);
        char line[256];
        std::snprintf(line, sizeof line,
                      "%-11s %5d matches  %9.0f matches/s  %10.0f deliveries/s  signature %016llx  "
                      "efficiency %.2f  (%s)",
                      form.Label, first.Matches, seconds > 0 ? first.Matches / seconds : 0.0,
                      seconds > 0 ? static_cast<double>(first.Deliveries) / seconds : 0.0,
                      static_cast<unsigned long long>(first.Signature), Median(efficiency),
                      first.Source.c_str());
        out << line << '\n';
        if (!steady) {
            out << form.Label << ": the repetitions played different matches\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace creaseby
