// SPDX-License-Identifier: GPL-3.0-or-later
// The ceiling measure of the forecast benchmark: jobs in processes started together, timed as one.
#include "bench/processes_at_once.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace creaseby {
namespace {

TEST(ProcessesAtOnce, RunTogetherSoTheTimeIsOneJobsNotTheirSum) {
    const auto nap = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    };
    std::optional<double> seconds = SecondsOfProcessesAtOnce(4, nap);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 0.29);
    EXPECT_LT(*seconds, 1.0);  // four naps one after another would take 1.2 s
}

TEST(ProcessesAtOnce, TheJobsRunInTheChildrenAndAFailureInAnyGivesNoTime) {
    const pid_t caller = getpid();
    int calls = 0;
    const auto elsewhere = [&] {
        ++calls;  // each child counts in its own copy
        return getpid() != caller;
    };
    EXPECT_TRUE(SecondsOfProcessesAtOnce(3, elsewhere).has_value());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(SecondsOfProcessesAtOnce(3, [] { return false; }).has_value());
}

}  // namespace
}  // namespace creaseby
