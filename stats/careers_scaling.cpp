// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/careers_scaling.h"

#include <cstdlib>
#include <sstream>

namespace creaseby {
namespace {

constexpr char kScaledLine[] = "Scaled for the one-day rules at ";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r.") - first + 1);
}

}  // namespace

bool ReadFigureScaling(const std::string& preamble, FigureScaling& scaling, std::string& why) {
    scaling = {};
    std::istringstream lines(preamble);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(kScaledLine, 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) {
            why = "the line \"" + line + "\" does not say which figures were scaled";
            return false;
        }
        std::istringstream items(line.substr(colon + 1));
        std::string item;
        while (std::getline(items, item, ',')) {
            item = Trimmed(item);
            const size_t times = item.rfind(" x ");
            const std::string figure = times == std::string::npos ? item : item.substr(0, times);
            const std::string factorText = times == std::string::npos ? "" : item.substr(times + 3);
            char* end = nullptr;
            const double factor = std::strtod(factorText.c_str(), &end);
            double* target = figure == "strike rate"       ? &scaling.StrikeRate
                             : figure == "batting average" ? &scaling.BattingAverage
                             : figure == "economy"         ? &scaling.Economy
                                                           : nullptr;
            if (target == nullptr || factorText.empty() || *end != '\0' || !(factor > 0)) {
                why = "the line \"" + line + "\" scales \"" + item + "\", which cannot be undone";
                return false;
            }
            *target = factor;
        }
    }
    return true;
}

}  // namespace creaseby
