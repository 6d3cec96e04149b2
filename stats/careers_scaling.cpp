// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/careers_scaling.h"

#include <sstream>

#include "document/figure_scaling.h"

namespace creaseby {

bool ReadCareerScaling(const std::string& preamble, CareerScaling& scaling, std::string& why) {
    scaling = {};
    std::istringstream lines(preamble);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(kScaledFiguresStart, 0) != 0) continue;
        const std::optional<FigureScaling> read = FindFigureScaling(line);
        if (!read || read->Overs == 0) {
            why = "the line \"" + line + "\" scales figures in a way that cannot be undone";
            return false;
        }
        scaling.StrikeRate = read->StrikeRateFactor;
    }
    return true;
}

}  // namespace creaseby
