// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/request_words.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <set>

#include "cricsheet/calendar_date.h"
#include "cricsheet/csv_lists.h"
#include "document/file_io.h"
#include "document/number_text.h"

namespace creaseby::cricsheet {
namespace {

constexpr size_t kMostTeams = 25;

bool EndsWithNoCase(const std::string& text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char a, char b) {
        return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
    });
}

// Decimal digits only, at most `most`.
bool WholeNumber(const std::string& text, int most, int& value) {
    if (text.empty() || text.size() > 10) return false;
    int64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    if (number > most) return false;
    value = static_cast<int>(number);
    return true;
}

std::vector<std::string> SplitTeams(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string name = text.substr(start, comma - start);
        size_t first = name.find_first_not_of(' ');
        name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
        names.push_back(name);
        start = comma + 1;
    }
    return names;
}

// What the import recognises as player data: a "$" among the first 2001 characters, then a form of cricket
// 1, 2 or 3.
bool IsPlayerData(const std::vector<uint8_t>& bytes) {
    const size_t limit = std::min<size_t>(bytes.size(), 2001);
    auto dollar = std::find(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(limit), '$');
    if (dollar == bytes.begin() + static_cast<std::ptrdiff_t>(limit)) return false;
    std::string form;
    for (auto at = dollar + 1; at != bytes.end() && *at != ',' && form.size() < 9; ++at)
        form += static_cast<char>(*at);
    int32_t value = CountFromText(form.c_str());
    return value >= 1 && value <= 3;
}

}  // namespace

bool ReadRequestWords(const std::vector<std::string>& words, ConversionRequest& request, std::string& outPath,
                      std::string& why) {
    static const std::set<std::string> kKeys = {"out",    "form",    "from",    "to",      "teams", "gender",
                                                "styles", "keepers", "figures", "realism", "seed"};
    std::set<std::string> given;
    std::string stylesPath;
    std::string keepersPath;
    for (const std::string& word : words) {
        size_t equals = word.find('=');
        std::string key = equals == std::string::npos ? "" : word.substr(0, equals);
        if (kKeys.count(key) == 0) {
            // Anything else is a source; a word that looks like an option but names nothing is a mistyped
            // one.
            std::error_code error;
            if (equals != std::string::npos && !std::filesystem::exists(word, error)) {
                why = "unknown option '" + key + "='";
                return false;
            }
            if (!std::filesystem::exists(word, error)) {
                why = "cannot open " + word;
                return false;
            }
            request.Sources.push_back(word);
            continue;
        }
        std::string value = word.substr(equals + 1);
        if (!given.insert(key).second) {
            why = key + "= is given twice";
            return false;
        }
        if (value.empty()) {
            why = key + "= needs a value";
            return false;
        }
        if (key == "out") {
            outPath = value;
        } else if (key == "form") {
            request.Form = FormFromWord(value);
            if (request.Form == MatchForm::None) {
                why = "form= takes one-day, t20, first-class or test, not '" + value + "'";
                return false;
            }
        } else if (key == "from" || key == "to") {
            if (!IsCalendarDate(value)) {
                why = key + "= takes a date written YYYY-MM-DD, not '" + value + "'";
                return false;
            }
            (key == "from" ? request.From : request.To) = value;
        } else if (key == "teams") {
            request.Teams = SplitTeams(value);
            for (const std::string& name : request.Teams) {
                if (name.empty()) {
                    why = "teams= has an empty name: '" + value + "'";
                    return false;
                }
            }
            std::set<std::string> distinct(request.Teams.begin(), request.Teams.end());
            if (distinct.size() > kMostTeams) {
                why = "teams= names " + std::to_string(distinct.size()) + " teams; the player data holds 25";
                return false;
            }
        } else if (key == "gender") {
            if (value != "male" && value != "female") {
                why = "gender= takes male or female, not '" + value + "'";
                return false;
            }
            request.Gender = value;
        } else if (key == "figures") {
            if (value != "recorded" && value != "scaled") {
                why = "figures= takes recorded or scaled, not '" + value + "'";
                return false;
            }
            request.RecordedFigures = value == "recorded";
        } else if (key == "realism") {
            if (!WholeNumber(value, kMostRealismMatches, request.RealismMatches)) {
                why = "realism= takes a number of matches from 0 to " + std::to_string(kMostRealismMatches) +
                      ", not '" + value + "'";
                return false;
            }
        } else if (key == "seed") {
            int seed = 0;
            if (!WholeNumber(value, 2147483647, seed)) {
                why = "seed= takes a whole number from 0 to 2147483647, not '" + value + "'";
                return false;
            }
            request.RealismSeed = static_cast<uint32_t>(seed);
        } else if (key == "styles") {
            stylesPath = value;
        } else {
            keepersPath = value;
        }
    }
    if (request.Sources.empty()) {
        why = "no match files, folders or zip files to read";
        return false;
    }
    if (outPath.empty()) {
        why = "out=FILE.txt is needed: the player data file to write";
        return false;
    }
    if (!EndsWithNoCase(outPath, ".txt")) {
        why = "out= must name a .txt file, as player data files are: '" + outPath + "'";
        return false;
    }
    if (!request.From.empty() && !request.To.empty() && request.From > request.To) {
        why = "from= " + request.From + " is after to= " + request.To;
        return false;
    }
    // Only a player data file is ever replaced: any other file of that name is left alone.
    FileContents existing = ReadWholeFile(outPath, size_t{64} << 20);
    // A symbolic link to a name where nothing is yet is written through, as every writer writes links.
    const bool dangling = existing.Status == FileReadStatus::Unreadable && existing.Error == ENOENT;
    if (existing.Status != FileReadStatus::Missing && !dangling &&
        (existing.Status != FileReadStatus::Read || !IsPlayerData(existing.Bytes))) {
        why = outPath + " is there already and is not a player data file; it is left as it is";
        return false;
    }
    if (!stylesPath.empty() && !ReadStyles(stylesPath, request.Styles, why)) return false;
    if (!keepersPath.empty() && !ReadKeepers(keepersPath, request.Keepers, why)) return false;
    return true;
}

}  // namespace creaseby::cricsheet
