// SPDX-License-Identifier: GPL-3.0-or-later
// Which matches a conversion keeps: one of each match, of the form, dates, gender and teams asked for (or of
// the ones most matches have), with at least one ball bowled.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_set>

#include "cricsheet/conversion_steps.h"

namespace creaseby::cricsheet {
namespace {

constexpr size_t kMostTeams = 25;

void Count(ReasonCounts& counts, const std::string& reason) {
    for (auto& [text, count] : counts) {
        if (text == reason) {
            ++count;
            return;
        }
    }
    counts.emplace_back(reason, 1);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string KindOf(const MatchTally& match) {
    std::string kind = match.MatchType;
    if (match.Overs > 0) kind += " of " + std::to_string(match.Overs) + " overs";
    return kind;
}

}  // namespace

MatchSelection SelectMatches(const std::vector<MatchTally>& matches, const ConversionRequest& request) {
    MatchSelection selection;
    std::vector<const MatchTally*> left;

    // The same match can come twice, from two zip files or a folder that holds a zip and its contents.
    std::unordered_set<std::string> seen;
    for (const MatchTally& match : matches) {
        std::string key = match.FirstDay + '\n' + std::min(match.Teams[0], match.Teams[1]) + '\n' +
                          std::max(match.Teams[0], match.Teams[1]) + '\n' + match.Venue;
        if (!seen.insert(key).second) {
            Count(selection.NotKept, "the same match as another file");
            continue;
        }
        left.push_back(&match);
    }

    // The form asked for, or the one form of the matches.
    selection.Form = request.Form;
    if (selection.Form == MatchForm::None) {
        std::map<MatchForm, size_t> forms;
        for (const MatchTally* match : left) {
            MatchForm form = FormOf(*match);
            if (form != MatchForm::None) ++forms[form];
        }
        if (forms.size() > 1) {
            std::string counts;
            for (const auto& [form, count] : forms) {
                counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " " + FormWord(form);
            }
            selection.Refusal = "the matches are of more than one form (" + counts +
                                "): choose one with form=one-day, t20, first-class or test";
            return selection;
        }
        if (forms.size() == 1) {
            selection.Form = forms.begin()->first;
            selection.FormNote = "the only form among the matches";
        }
    } else {
        selection.FormNote = "as asked";
    }
    std::vector<const MatchTally*> next;
    for (const MatchTally* match : left) {
        if (selection.Form != MatchForm::None && FormOf(*match) == selection.Form) {
            next.push_back(match);
        } else {
            Count(selection.NotKept, "of another form (" + KindOf(*match) + ")");
        }
    }
    left.swap(next);
    next.clear();

    for (const MatchTally* match : left) {
        if (!request.From.empty() && match->FirstDay < request.From) {
            Count(selection.NotKept, "played before " + request.From);
        } else if (!request.To.empty() && match->FirstDay > request.To) {
            Count(selection.NotKept, "played after " + request.To);
        } else {
            next.push_back(match);
        }
    }
    left.swap(next);
    next.clear();

    // The gender asked for, or the one most of the matches have; a match that does not say is kept.
    selection.Gender = request.Gender;
    if (selection.Gender.empty()) {
        size_t male = 0;
        size_t female = 0;
        for (const MatchTally* match : left) {
            male += match->Gender == "male";
            female += match->Gender == "female";
        }
        selection.Gender = female > male ? "female" : "male";
        selection.GenderNote = left.empty() ? "no match is left to take it from"
                               : male + female == 0
                                   ? "no match says; every match is kept"
                                   : "most of the matches: " + std::to_string(std::max(male, female)) +
                                         " of " + std::to_string(left.size());
    } else {
        selection.GenderNote = "as asked";
    }
    for (const MatchTally* match : left) {
        if (!match->Gender.empty() && match->Gender != selection.Gender) {
            Count(selection.NotKept, "of the other gender (" + match->Gender + ")");
        } else if (!match->AnyDelivery) {
            Count(selection.NotKept, "no ball bowled");
        } else {
            next.push_back(match);
        }
    }
    left.swap(next);
    next.clear();

    // The teams asked for, spelt as the files spell them, or the ones with most matches.
    std::map<std::string, size_t> teamMatches;
    for (const MatchTally* match : left) {
        ++teamMatches[match->Teams[0]];
        ++teamMatches[match->Teams[1]];
    }
    if (request.Teams.empty()) {
        std::vector<std::pair<std::string, size_t>> ranked(teamMatches.begin(), teamMatches.end());
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (size_t i = 0; i < ranked.size() && i < kMostTeams; ++i)
            selection.Teams.push_back(ranked[i].first);
        selection.TeamsNote = ranked.size() > kMostTeams ? "the 25 with most matches" : "every team";
    } else {
        std::set<std::string> taken;
        for (const std::string& asked : request.Teams) {
            std::string found;
            for (const auto& [team, count] : teamMatches) {
                if (team == asked || (found.empty() && Lower(team) == Lower(asked))) found = team;
            }
            if (found.empty()) {
                selection.TeamsWithoutMatches.push_back(asked);
            } else if (taken.insert(found).second) {
                selection.Teams.push_back(found);
            }
        }
        selection.TeamsNote = "as asked";
    }
    std::set<std::string> chosen(selection.Teams.begin(), selection.Teams.end());
    for (const MatchTally* match : left) {
        if (chosen.count(match->Teams[0]) != 0 || chosen.count(match->Teams[1]) != 0) {
            selection.Kept.push_back(match);
        } else {
            Count(selection.NotKept, "none of the teams chosen");
        }
    }
    return selection;
}

}  // namespace creaseby::cricsheet
