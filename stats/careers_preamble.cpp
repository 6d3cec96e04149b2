// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/careers_preamble.h"

#include <algorithm>
#include <sstream>

namespace creaseby {
namespace {

constexpr char kCarriedPrefix[] = "Careers carried forward from ";
constexpr char kEstimatedPrefix[] = "Estimated batting averages";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

bool OurLine(const std::string& line) {
    return line.rfind(kCarriedPrefix, 0) == 0 || line.rfind(kEstimatedPrefix, 0) == 0;
}

// Every estimated player by name, team by team; or only how many when the names do not fit.
std::string EstimatedLine(const std::vector<CareerChange>& changes, bool byName) {
    int estimated = 0;
    for (const CareerChange& c : changes) estimated += c.Estimated;
    std::string line = std::string(kEstimatedPrefix) +
                       " (the file held no career runs; dismissals taken as 0.85 of the innings of the "
                       "matches played, 1 a match in one-day cricket and 1.7 otherwise): ";
    if (estimated == static_cast<int>(changes.size())) return line + "every player's.";
    if (!byName) return line + std::to_string(estimated) + (estimated == 1 ? " player's." : " players'.");
    std::string team;
    std::string names;
    for (const CareerChange& c : changes) {
        if (!c.Estimated) continue;
        if (c.TeamName != team) {
            names += (names.empty() ? "" : "; ") + c.TeamName + ": ";
            team = c.TeamName;
        } else {
            names += ", ";
        }
        names += c.PlayerName;
    }
    return line + names + ".";
}

bool Fits(const std::string& text) {
    return text.size() <= kLongestPreamble && text.find('$') == std::string::npos &&
           text.find('\0') == std::string::npos;
}

}  // namespace

bool CarriedPreamble(const std::string& source, const std::string& fileName, const std::string& season,
                     const std::vector<CareerChange>& changes, std::string& preamble) {
    std::vector<std::string> kept = Lines(source);
    std::vector<std::string> added = {kCarriedPrefix + fileName + " over " + season + "."};
    bool anyEstimated = false;
    for (const CareerChange& c : changes) anyEstimated = anyEstimated || c.Estimated;
    for (bool byName : {true, false}) {
        std::vector<std::string> ours = added;
        if (anyEstimated) ours.push_back(EstimatedLine(changes, byName));
        std::vector<std::string> lines = kept;
        // The lines of earlier seasons go first, oldest first, when the notes would run too long.
        while (true) {
            std::vector<std::string> all = lines;
            all.insert(all.end(), ours.begin(), ours.end());
            const std::string text = Joined(all);
            if (Fits(text)) {
                preamble = text;
                return true;
            }
            auto oldest = std::find_if(lines.begin(), lines.end(), OurLine);
            if (oldest == lines.end()) break;
            lines.erase(oldest);
        }
    }
    return false;
}

}  // namespace creaseby
