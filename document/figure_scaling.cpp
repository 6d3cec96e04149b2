// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/figure_scaling.h"

#include <cstdio>
#include <cstdlib>

namespace creaseby {
namespace {

constexpr std::string_view kScaledMiddle = " overs: strike rate x ";
constexpr std::string_view kRecorded = "Figures as recorded, not scaled for the one-day rules";

// The factor with as few decimals as it needs, at most four: "2.5", "5", "1.6667".
std::string FactorText(double factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", factor);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

}  // namespace

std::string ScaledFiguresLine(const FigureScaling& scaling) {
    return std::string(kScaledFiguresStart) + std::to_string(scaling.Overs) + std::string(kScaledMiddle) +
           FactorText(scaling.StrikeRateFactor);
}

std::string_view RecordedFiguresLine() {
    return kRecorded;
}

std::optional<FigureScaling> FindFigureScaling(std::string_view preamble) {
    size_t lineStart = 0;
    while (lineStart <= preamble.size()) {
        size_t lineEnd = preamble.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = preamble.size();
        std::string_view line = preamble.substr(lineStart, lineEnd - lineStart);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line == kRecorded) return FigureScaling{};
        if (line.substr(0, kScaledFiguresStart.size()) == kScaledFiguresStart) {
            std::string rest(line.substr(kScaledFiguresStart.size()));
            size_t middle = rest.find(kScaledMiddle);
            if (middle != std::string::npos && middle > 0) {
                std::string overs = rest.substr(0, middle);
                std::string factor = rest.substr(middle + kScaledMiddle.size());
                char* end = nullptr;
                long oversValue = std::strtol(overs.c_str(), &end, 10);
                const bool oversWhole = end && *end == '\0' && oversValue > 0 && oversValue < 1000;
                double factorValue = std::strtod(factor.c_str(), &end);
                const bool factorWhole = !factor.empty() && end && *end == '\0' && factorValue > 0;
                if (oversWhole && factorWhole)
                    return FigureScaling{static_cast<int>(oversValue), factorValue};
            }
        }
        lineStart = lineEnd + 1;
    }
    return std::nullopt;
}

}  // namespace creaseby
