// SPDX-License-Identifier: GPL-3.0-or-later
// The preamble line that says how a converted player data file's figures relate to the recorded ones: the
// one place that writes it and reads it back, for the converter, the editor and anything that rebuilds
// careers from such a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace creaseby {

// One-day figures describe innings of 50 overs. The one-day dismissal odds grow with 0.4 x N, which is 20
// at N = 50, so the rules themselves shorten a batsman's life in an N-over innings by 0.4N / 20 = N / 50.
// A strike rate recorded in N-over matches already carries that shortening once: written multiplied by
// 50 / N, the rules' own shortening brings it back to what the matches saw.
inline constexpr int kOneDayReferenceOvers = 50;
inline constexpr int kT20Overs = 20;
inline constexpr double StrikeRateScaleFor(int overs) {
    return static_cast<double>(kOneDayReferenceOvers) / overs;
}
inline constexpr double kT20StrikeRateScale = StrikeRateScaleFor(kT20Overs);  // 2.5

// What a preamble says about its figures.
struct FigureScaling {
    int Overs = 0;                // the overs the figures were scaled for; 0 when not scaled
    double StrikeRateFactor = 1;  // what the recorded strike rate was multiplied by
};

// How the scaled line begins: a line of that start that FindFigureScaling cannot read names a scaling
// nothing can undo.
inline constexpr std::string_view kScaledFiguresStart = "Scaled for the one-day rules at ";

// "Scaled for the one-day rules at 20 overs: strike rate x 2.5"
std::string ScaledFiguresLine(const FigureScaling& scaling);
// "Figures as recorded, not scaled for the one-day rules"
std::string_view RecordedFiguresLine();

// Reads a preamble (or any text) for one of the two lines: the scaling it names, a FigureScaling with
// Overs 0 for the recorded line, or nothing when the text holds neither.
std::optional<FigureScaling> FindFigureScaling(std::string_view preamble);

}  // namespace creaseby
