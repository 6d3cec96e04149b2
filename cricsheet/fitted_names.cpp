// SPDX-License-Identifier: GPL-3.0-or-later
#include "cricsheet/fitted_names.h"

#include <algorithm>
#include <set>

namespace creaseby::cricsheet {
namespace {

std::string CutAtCharacter(std::string text, size_t width) {
    if (text.size() <= width) return text;
    size_t cut = width;
    // Step back over continuation bytes (10xxxxxx) so the cut falls before a character's first byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

std::string WithoutEdgeSpaces(const std::string& text) {
    size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

}  // namespace

std::string FitName(const std::string& name, size_t width) {
    std::string clean = name;
    for (char& c : clean) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == ',' || u < 0x20 || u == 0x7F) c = ' ';
    }
    std::string fitted = WithoutEdgeSpaces(CutAtCharacter(WithoutEdgeSpaces(clean), width));
    return fitted.empty() ? "Unnamed" : fitted;
}

std::vector<std::string> FitNames(const std::vector<std::string>& names, size_t width) {
    std::vector<std::string> fitted;
    std::set<std::string> taken;
    for (const std::string& name : names) {
        std::string candidate = FitName(name, width);
        for (int number = 2; taken.count(candidate) != 0; ++number) {
            std::string suffix(1, ' ');
            suffix += std::to_string(number);
            candidate = FitName(name, width - std::min(width - 1, suffix.size()));
            candidate += suffix;
        }
        taken.insert(candidate);
        fitted.push_back(candidate);
    }
    return fitted;
}

}  // namespace creaseby::cricsheet
