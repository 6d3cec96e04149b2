// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cricsheet-realism-bench SOURCE... [form=t20] [fit-to=YYYY-MM-DD] [check-from=YYYY-MM-DD]
// [matches=N] [seed=N]: checks the mapping of real figures onto the one-day rules. The match files are
// converted as the converter does, the matches up to fit-to (2013-12-31 unless given) to fit on and those
// from check-from (2014-01-01) to check on; plain matches are played from each file, and their aggregates set
// against the same real matches'. It searches for the strike-rate factor that fits best, then for a second
// factor (batting average or economy) on top of it, and reports each beside the derived factor, on the
// matches fitted and on those kept back.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cricsheet/conversion.h"
#include "document/figure_scaling.h"

namespace {

using creaseby::cricsheet::ConversionOutcome;
using creaseby::cricsheet::ConversionRequest;
using creaseby::cricsheet::ConversionResult;
using creaseby::cricsheet::MatchAggregates;
using creaseby::cricsheet::MatchForm;
using creaseby::cricsheet::RealismFigures;

struct Factors {
    double StrikeRate = 1;
    double Average = 1;
    double Economy = 1;
};

struct Trial {
    RealismFigures Figures;
    double Loss = 0;
    bool Good = false;
};

// Each aggregate's miss in units of the 5% aimed for (the share all out in units of 5 points), squared and
// added up.
double Loss(const MatchAggregates& real, const MatchAggregates& sim) {
    auto relative = [](double simulated, double actual) {
        return actual > 0 ? (simulated / actual - 1) / 0.05 : 0.0;
    };
    const double total = relative(sim.FirstInningsTotal, real.FirstInningsTotal);
    const double rate = relative(sim.RunsPerOver, real.RunsPerOver);
    const double wickets = relative(sim.WicketsPerInnings, real.WicketsPerInnings);
    const double allOut = (sim.AllOutShare - real.AllOutShare) / 0.05;
    return total * total + rate * rate + wickets * wickets + allOut * allOut;
}

Trial Play(ConversionRequest request, const Factors& factors) {
    request.StrikeRateScale = factors.StrikeRate;
    request.AverageScale = factors.Average;
    request.EconomyScale = factors.Economy;
    const ConversionResult result = creaseby::cricsheet::ConvertMatchFiles(request);
    Trial trial;
    trial.Good = result.Outcome == ConversionOutcome::Made && result.Figures.Played;
    trial.Figures = result.Figures;
    if (trial.Good) trial.Loss = Loss(result.Figures.Real, result.Figures.Simulated);
    return trial;
}

void PrintAggregates(const char* label, const MatchAggregates& a) {
    std::printf("%-10s total %6.1f  runs/over %5.2f  wickets/innings %5.2f  all out %5.1f%%", label,
                a.FirstInningsTotal, a.RunsPerOver, a.WicketsPerInnings, 100 * a.AllOutShare);
}

void PrintTrial(const char* set, const Factors& f, const Trial& t) {
    std::printf("  %-6s strike rate x%.2f  average x%.2f  economy x%.2f  ", set, f.StrikeRate, f.Average,
                f.Economy);
    if (!t.Good) {
        std::printf("no matches played\n");
        return;
    }
    PrintAggregates("simulated", t.Figures.Simulated);
    std::printf("  loss %7.2f  rank correlations: averages %.2f (%d), strike rates %.2f (%d)\n", t.Loss,
                t.Figures.BattingRegular.Value, t.Figures.BattingRegular.Players,
                t.Figures.BowlingRegular.Value, t.Figures.BowlingRegular.Players);
}

// The best of the factors tried along one of the three, the others as given.
Factors Sweep(const ConversionRequest& request, Factors start, double Factors::*which, double from, double to,
              double step, const char* name) {
    Factors best = start;
    double bestLoss = INFINITY;
    std::printf("\nSearch over the %s factor on the matches fitted:\n", name);
    for (double value = from; value <= to + step / 2; value += step) {
        Factors f = start;
        f.*which = std::round(value * 100) / 100;
        const Trial trial = Play(request, f);
        PrintTrial("fit", f, trial);
        if (trial.Good && trial.Loss < bestLoss) {
            bestLoss = trial.Loss;
            best = f;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    ConversionRequest fit;
    fit.Form = MatchForm::T20;
    fit.RealismMatches = 2000;
    fit.To = "2013-12-31";
    std::string checkFrom = "2014-01-01";
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        char* end = nullptr;
        bool good = true;
        if (word.rfind("form=", 0) == 0) {
            fit.Form = creaseby::cricsheet::FormFromWord(word.substr(5));
            good = fit.Form != MatchForm::None;
        } else if (word.rfind("fit-to=", 0) == 0) {
            fit.To = word.substr(7);
            good = fit.To.size() == 10;
        } else if (word.rfind("check-from=", 0) == 0) {
            checkFrom = word.substr(11);
            good = checkFrom.size() == 10;
        } else if (word.rfind("matches=", 0) == 0) {
            const long matches = std::strtol(word.c_str() + 8, &end, 10);
            good = *end == '\0' && matches >= 10 && matches <= 100000;
            fit.RealismMatches = static_cast<int>(matches);
        } else if (word.rfind("seed=", 0) == 0) {
            const long seed = std::strtol(word.c_str() + 5, &end, 10);
            good = *end == '\0' && seed >= 0 && seed <= 2147483647;
            fit.RealismSeed = static_cast<uint32_t>(seed);
        } else {
            fit.Sources.push_back(word);
        }
        if (!good) {
            std::fprintf(
                stderr,
                "usage: creaseby-cricsheet-realism-bench SOURCE... [form=t20|one-day|first-class|test] "
                "[fit-to=YYYY-MM-DD] [check-from=YYYY-MM-DD] [matches=N] [seed=N]\n");
            return 2;
        }
    }
    if (fit.Sources.empty()) {
        std::fprintf(stderr,
                     "creaseby-cricsheet-realism-bench: no match files, folders or zip files to read\n");
        return 2;
    }
    ConversionRequest check = fit;
    check.To.clear();
    check.From = checkFrom;
    const double derived = fit.Form == MatchForm::T20 ? creaseby::kT20StrikeRateScale : 1.0;

    Trial fitDerived = Play(fit, {derived, 1, 1});
    if (!fitDerived.Good) {
        std::fprintf(stderr, "creaseby-cricsheet-realism-bench: no matches to fit on up to %s\n",
                     fit.To.c_str());
        return 1;
    }
    std::printf("Matches fitted: %lld whole matches up to %s; kept back: ",
                static_cast<long long>(fitDerived.Figures.Real.Matches), fit.To.c_str());
    Trial checkDerived = Play(check, {derived, 1, 1});
    std::printf("%lld from %s on; %d plain matches played from each file (seed %u)\n",
                static_cast<long long>(checkDerived.Figures.Real.Matches), checkFrom.c_str(),
                fit.RealismMatches, fit.RealismSeed);
    PrintAggregates("real fit", fitDerived.Figures.Real);
    std::printf("\n");
    PrintAggregates("real check", checkDerived.Figures.Real);
    std::printf("\n");

    Factors best = Sweep(fit, {1, 1, 1}, &Factors::StrikeRate, 1.0, 4.0, 0.1, "strike-rate");
    // The second factors on top of the derived strike-rate factor, the one the converter writes.
    Factors bestAverage = Sweep(fit, {derived, 1, 1}, &Factors::Average, 0.8, 1.2, 0.05, "batting-average");
    Factors bestEconomy = Sweep(fit, {derived, 1, 1}, &Factors::Economy, 0.8, 1.2, 0.05, "economy");

    std::printf(
        "\nThe factors found beside the derived one (%.2f), on the matches fitted and those kept back:\n",
        derived);
    const Factors candidates[] = {{1, 1, 1}, {derived, 1, 1}, best, bestAverage, bestEconomy};
    const char* const labels[] = {"as recorded", "derived", "best strike rate", "with best average",
                                  "with best economy"};
    for (size_t i = 0; i < sizeof candidates / sizeof candidates[0]; ++i) {
        std::printf("%s:\n", labels[i]);
        PrintTrial("fit", candidates[i], Play(fit, candidates[i]));
        PrintTrial("check", candidates[i], Play(check, candidates[i]));
    }
    return 0;
}
