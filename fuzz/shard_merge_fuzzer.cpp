// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: forecast shard files read, checked and merged, then the merged forecast shown on its page,
// copied and exported. The input is one or more shard files joined by NUL bytes, which no JSON text holds.
// Besides the sanitizers' findings, it stops on a shard that is accepted but does not come back the same
// from the file it would be written to, and on a merged report whose chances are not chances.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forecast/report.h"
#include "forecast/shard_file.h"
#include "fuzz/fuzz_session.h"
#include "shards/shard_merge.h"
#include "shards/shard_reader.h"

namespace {

using namespace creaseby;

constexpr size_t kMostShards = 8;

[[noreturn]] void Stop(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool IsChance(double p) {
    return p >= 0.0 && p <= 1.0;
}

void CheckWrittenAgain(const ForecastShard& shard) {
    const std::string text = ShardJson(shard);
    std::string problem;
    auto again = ReadShard(text, problem);
    if (!again) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        Stop("an accepted shard, written again, is refused");
    }
    if (ShardJson(*again) != text || !(again->Tally == shard.Tally))
        Stop("an accepted shard reads back otherwise");
}

void CheckReport(const ForecastShard& merged) {
    if (merged.Tally.Runs != merged.Header.Runs) Stop("a merged forecast lacks some of its runs");
    const ForecastReport report = BuildReport(merged.Header, merged.Tally);
    for (const ForecastTeamLine& team : report.Teams) {
        if (!IsChance(team.Chance)) Stop("a team's chance is not a chance");
        for (double place : team.Places)
            if (!IsChance(place)) Stop("a finishing place's chance is not a chance");
    }
    for (const auto* lines : {&report.Outcomes, &report.FirstInningsBands})
        for (const ChanceLine& line : *lines)
            if (!IsChance(line.Chance)) Stop("an outcome's chance is not a chance");
    ReportTable(report);
    ReportJson(report);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace creaseby::fuzz;
    static Scratch scratch;
    scratch.Empty();
    std::vector<std::string> files;
    std::string line = "forecast-merge";
    for (size_t start = 0; start <= size && files.size() < kMostShards;) {
        size_t end = start;
        while (end < size && data[end] != 0) ++end;
        const std::string name = "part-" + std::to_string(files.size()) + ".json";
        scratch.Write(name, data + start, end - start);
        const std::string text(reinterpret_cast<const char*>(data) + start, end - start);
        if (auto shard = ParseShard(text)) CheckWrittenAgain(*shard);
        files.push_back(scratch.File(name));
        line += " " + files.back();
        start = end + 1;
    }
    std::string refusal;
    if (auto merged = MergeShardFiles(files, refusal)) CheckReport(*merged);
    // The command as a user gives it, and the forecast's page drawn, copied and exported.
    Session session;
    if (session.Run(line)) {
        for (const char* command : {"show", "copy"}) session.Run(command);
        session.Run("export page " + scratch.File("forecast.csv"));
        session.Run("export page " + scratch.File("forecast.html"));
    }
    return 0;
}
