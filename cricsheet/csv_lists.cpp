// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/csv_lists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

namespace creaseby::cricsheet {
namespace {

constexpr std::uintmax_t kMostListBytes = std::uintmax_t{1} << 20;

std::string Trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Calls take(fields, line number) for every line but blank ones and the heading; stops at the first false.
bool ReadLines(const std::string& path, const std::string& heading, std::string& why,
               const std::function<bool(const std::vector<std::string>&, int)>& take) {
    // Only a plain file of a list's size is read: a pipe would wait for ever and a device never end.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        why = "cannot open " + path;
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = path + " is not a plain file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMostListBytes) {
        why = path + " is larger than 1 MiB, more than any list of players";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A file saved by a spreadsheet may start with a byte-order mark.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (Trimmed(line).empty()) continue;
        std::vector<std::string> fields = SplitCsvLine(line);
        for (std::string& field : fields) field = Trimmed(field);
        if (number == 1 && Lower(fields[0] + "," + (fields.size() > 1 ? fields[1] : "")) == heading) continue;
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) {
            why = path + " line " + std::to_string(number) + ": expected two fields, " + heading;
            return false;
        }
        if (!take(fields, number)) return false;
    }
    if (in.bad()) {
        why = "cannot read " + path + " to the end";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

bool ReadStyles(const std::string& path, std::vector<StyleRow>& rows, std::string& why) {
    rows.clear();
    return ReadLines(path, "player,style", why, [&](const std::vector<std::string>& fields, int number) {
        std::string style = Lower(fields[1]);
        if (style != "spin" && style != "seam") {
            why = path + " line " + std::to_string(number) + ": the style of " + fields[0] +
                  " must be spin or seam, not " + fields[1];
            return false;
        }
        rows.push_back({fields[0], style == "spin", number});
        return true;
    });
}

bool ReadKeepers(const std::string& path, std::vector<KeeperRow>& rows, std::string& why) {
    rows.clear();
    return ReadLines(path, "team,player", why, [&](const std::vector<std::string>& fields, int number) {
        rows.push_back({fields[0], fields[1], number});
        return true;
    });
}

}  // namespace creaseby::cricsheet
