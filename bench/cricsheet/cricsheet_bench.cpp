// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cricsheet-bench [files=N] [kind=odi|test|names] [deliveries=N]: the converter's speed on one
// core, on a zip of made-up match files as Cricsheet hands them out: ODIs of about 160 KB each (as
// unzipped), or Test matches of about 300 KB; or, with kind=names, on one match file of `deliveries`
// deliveries (80,000 unless given) each naming three players not named before.
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/cricsheet/match_file_maker.h"
#include "cricsheet/conversion.h"

namespace {

using creaseby::bench::MadeMatchShape;
using creaseby::bench::MakeMatchFile;

constexpr int kRepeats = 5;

// One innings of `deliveries` balls, each with a batter, non-striker and bowler of their own.
std::string ManyNamesFile(long deliveries) {
    std::string text =
        "{\"meta\": {\"data_version\": \"1.1.0\"}, \"info\": {\"match_type\": \"ODI\", \"overs\": 50, "
        "\"gender\": \"male\", \"teams\": [\"Northland\", \"Southport\"], \"dates\": [\"2023-06-01\"], "
        "\"venue\": \"Ground\"}, \"innings\": [{\"team\": \"Northland\", \"overs\": [{\"over\": 0, "
        "\"deliveries\": [";
    for (long i = 0; i < deliveries; ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) text += ", ";
        text += "{\"batter\": \"Batter " + n + "\", \"bowler\": \"Bowler " + n +
                "\", \"non_striker\": \"Partner " + n +
                "\", \"runs\": {\"batter\": 1, \"extras\": 0, \"total\": 1}}";
    }
    text += "]}]}]}\n";
    return text;
}

int RunManyNames(long deliveries, const std::filesystem::path& folder) {
    const std::string path = (folder / "names.json").string();
    const std::string text = ManyNamesFile(deliveries);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    creaseby::cricsheet::ConversionRequest request;
    request.Sources = {path};
    request.RealismMatches = 0;
    std::vector<double> seconds;
    for (int r = 0; r < kRepeats; ++r) {
        auto start = std::chrono::steady_clock::now();
        creaseby::cricsheet::ConversionResult result = creaseby::cricsheet::ConvertMatchFiles(request);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (result.Outcome != creaseby::cricsheet::ConversionOutcome::Made || result.UnreadFiles != 0) {
            std::fprintf(stderr, "creaseby-cricsheet-bench: the conversion failed\n%s",
                         result.Report.c_str());
            return 1;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("cricsheet: one match file of %ld deliveries naming %ld players, %.1f MB: %.3f s\n",
                deliveries, deliveries * 3, static_cast<double>(text.size()) / 1e6,
                seconds[seconds.size() / 2]);
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    long files = 1000;
    long deliveries = 80000;
    bool tests = false;
    bool names = false;
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        char* end = nullptr;
        bool good = false;
        if (word.rfind("files=", 0) == 0) {
            files = std::strtol(word.c_str() + 6, &end, 10);
            good = *end == '\0' && files >= 1 && files <= 100000;
        } else if (word.rfind("deliveries=", 0) == 0) {
            deliveries = std::strtol(word.c_str() + 11, &end, 10);
            good = *end == '\0' && deliveries >= 1 && deliveries <= 10000000;
        } else if (word == "kind=odi" || word == "kind=test" || word == "kind=names") {
            tests = word == "kind=test";
            names = word == "kind=names";
            good = true;
        }
        if (!good) {
            std::fprintf(stderr,
                         "usage: creaseby-cricsheet-bench [files=N] [kind=odi|test|names] [deliveries=N]  "
                         "(files from 1 "
                         "to 100000, deliveries from 1 to 10000000)\n");
            return 2;
        }
    }
    auto folder =
        std::filesystem::temp_directory_path() / ("creaseby-cricsheet-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    if (names) return RunManyNames(deliveries, folder);
    const std::string zipPath = (folder / "odis_json.zip").string();

    int error = 0;
    zip_t* zip = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) {
        std::fprintf(stderr, "creaseby-cricsheet-bench: cannot make %s\n", zipPath.c_str());
        return 1;
    }
    static const char* const kTeams[] = {"Northland", "Southport", "Eastmoor",
                                         "Westvale",  "Highcliff", "Lowmead"};
    std::vector<std::string> contents(static_cast<size_t>(files));
    double bytes = 0;
    for (long i = 0; i < files; ++i) {
        MadeMatchShape shape;
        shape.Teams[0] = kTeams[i % 6];
        shape.Teams[1] = kTeams[(i + 1 + i / 6 % 5) % 6];
        char date[16];
        std::snprintf(date, sizeof date, "20%02ld-%02ld-%02ld", 10 + i % 14, 1 + i % 12, 1 + i % 28);
        shape.Date = date;
        shape.Squad = 16;
        if (tests) {
            shape.MatchType = "Test";
            shape.Overs = 0;
            shape.Innings = 4;
        }
        contents[i] = MakeMatchFile(static_cast<uint32_t>(i + 1), shape);
        bytes += static_cast<double>(contents[i].size());
        zip_source_t* source = zip_source_buffer(zip, contents[i].data(), contents[i].size(), 0);
        std::string name = std::to_string(1000000 + i) + ".json";
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            std::fprintf(stderr, "creaseby-cricsheet-bench: cannot add %s\n", name.c_str());
            return 1;
        }
    }
    if (zip_close(zip) != 0) {
        std::fprintf(stderr, "creaseby-cricsheet-bench: cannot write %s\n", zipPath.c_str());
        return 1;
    }
    contents.clear();

    creaseby::cricsheet::ConversionRequest request;
    request.Sources = {zipPath};
    request.Form = tests ? creaseby::cricsheet::MatchForm::Test : creaseby::cricsheet::MatchForm::OneDay;
    request.RealismMatches = 0;  // the reading and the figures alone
    std::vector<double> seconds;
    int players = 0;
    for (int r = 0; r < kRepeats; ++r) {
        auto start = std::chrono::steady_clock::now();
        creaseby::cricsheet::ConversionResult result = creaseby::cricsheet::ConvertMatchFiles(request);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        players = result.PlayerCount;
        if (result.Outcome != creaseby::cricsheet::ConversionOutcome::Made || result.UnreadFiles != 0) {
            std::fprintf(stderr, "creaseby-cricsheet-bench: the conversion failed\n%s",
                         result.Report.c_str());
            return 1;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf(
        "cricsheet: %ld %s files, %.1f MB unzipped (%.0f KB each), from a zip on one core: %.3f s, %.0f "
        "MB/s, "
        "%.0f files/s; %d players written\n",
        files, tests ? "Test" : "ODI", bytes / 1e6, bytes / files / 1e3, median, bytes / 1e6 / median,
        files / median, players);
    std::filesystem::remove_all(folder);
    return 0;
}
