// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's words and its generator switch: the standard library's generator, kept for measuring
// against, must play exactly the matches ours plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "document/document.h"
#include "forecast/forecast_run.h"

namespace creaseby {
namespace {

TEST(BenchCommand, WordsItCannotUseAreRefusedBeforeAnythingRuns) {
    const struct {
        std::vector<std::string> Words;
        const char* Problem;
    } cases[] = {
        {{"generator=fast"}, "usage: bench [forecast] [generator=own|std|both] or bench draws [count=N]"},
        {{"generator=own", "generator=std"},
         "usage: bench [forecast] [generator=own|std|both] or bench draws [count=N]"},
        {{"forecast", "generator=fast"},
         "usage: bench [forecast] [generator=own|std|both] or bench draws [count=N]"},
        {{"forecast", "generator=own", "x"},
         "usage: bench [forecast] [generator=own|std|both] or bench draws [count=N]"},
        {{"draws", "count=5", "more"},
         "usage: bench [forecast] [generator=own|std|both] or bench draws [count=N]"},
        {{"draws", "count=0"}, "bench draws: count must be a whole number from 1 to 1000000000000"},
        {{"draws", "count=-3"}, "bench draws: count must be a whole number from 1 to 1000000000000"},
        {{"draws", "count=12x"}, "bench draws: count must be a whole number from 1 to 1000000000000"},
        {{"draws", "count=1000000000001"},
         "bench draws: count must be a whole number from 1 to 1000000000000"},
        {{"draws", "limit=5"}, "bench draws: count must be a whole number from 1 to 1000000000000"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(RunBenchCommand(out, c.Words), c.Problem) << c.Words.back();
        EXPECT_EQ(out.str(), "") << c.Words.back();
    }
}

TEST(BenchCommand, TheDrawLoopsOfBothGeneratorsSumTheSameValues) {
    std::ostringstream out;
    EXPECT_EQ(RunBenchCommand(out, {"draws", "count=100000"}), "");
    std::istringstream lines(out.str());
    std::string standard, own, verdict;
    std::getline(lines, standard);
    std::getline(lines, own);
    std::getline(lines, verdict);
    EXPECT_EQ(standard.rfind("bare loop  100000 draws  std::mt19937 ", 0), 0u) << standard;
    EXPECT_EQ(own.rfind("bare loop  100000 draws  own generator ", 0), 0u) << own;
    const std::string sum = standard.substr(standard.rfind(' '));
    EXPECT_EQ(own.substr(own.rfind(' ')), sum);
    EXPECT_EQ(verdict.rfind("own generator: ", 0), 0u) << verdict;
    EXPECT_NE(verdict.find("times the draws/s of std::mt19937; the same sum of values"), std::string::npos)
        << verdict;
}

TEST(BenchReplay, TheStandardGeneratorPlaysTheSameMatchesAsOurs) {
    setenv("CREASEBY_DATA_DIR", (std::string(CREASEBY_SOURCE_DIR) + "/data").c_str(), 1);
    for (int matchType : {OneDay, FirstClass, TestMatch}) {
        const BenchReplay own = ReplayBenchForm(matchType, 60, RandomSource::Generator::Own);
        const BenchReplay standard = ReplayBenchForm(matchType, 60, RandomSource::Generator::Standard);
        EXPECT_EQ(standard.Matches, 60);
        EXPECT_EQ(standard.Signature, own.Signature) << "match type " << matchType;
        EXPECT_EQ(standard.Deliveries, own.Deliveries) << "match type " << matchType;
        EXPECT_EQ(standard.Draws, own.Draws) << "match type " << matchType;
    }
}

TEST(BenchReplay, AForecastWorkersCopyDrawsFromTheSameGeneratorAsItsDocument) {
    for (RandomSource::Generator generator :
         {RandomSource::Generator::Own, RandomSource::Generator::Standard}) {
        auto doc = std::make_unique<CCreaseby4Doc>(nullptr, 7u);
        doc->Rng.UseGenerator(generator);
        const DocumentCopy copy = CopyOfDocument(*doc);
        EXPECT_EQ(copy->Rng.UsedGenerator(), generator);
    }
}

}  // namespace
}  // namespace creaseby
