// SPDX-License-Identifier: GPL-3.0-or-later
// A small forecast report built by hand, for tests of the page that shows one.
#pragma once

#include <memory>

#include "forecast/report.h"
#include "forecast/tally.h"

namespace creaseby::testing {

// The next match between Northshire and Southmoor over four runs: Northshire wins the series three times,
// Southmoor once.
inline std::shared_ptr<const ForecastReport> SeriesReport() {
    ForecastHeader h;
    h.Kind = ForecastKind::Series;
    h.Teams = {0, 1};
    h.Names = {"Northshire", "Southmoor"};
    h.MatchesLeft = 2;
    h.MatchesTotal = 5;
    h.Seed = 7;
    ForecastTally t(2);
    for (int i = 0; i < 3; ++i) AddRun(t, {{3, 2}, {6, 4}, {3, 2}}, true, false);
    AddRun(t, {{2, 3}, {4, 6}, {2, 3}}, true, false);
    return std::make_shared<ForecastReport>(BuildReport(h, t));
}

}  // namespace creaseby::testing
