// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/player_data_writer.h"

#include <string>

namespace creaseby {
namespace {

constexpr size_t kTeamWidth = 22;
constexpr size_t kPlayerWidth = 18;

// A name begins a line of its own: the line break before it is part of its value, and the import takes it
// off. A name of the whole width has no room for it and follows the comma of the line before.
std::string OnItsLine(const std::string& name, size_t width) {
    return name.size() < width ? '\n' + name : name;
}

}  // namespace

std::vector<uint8_t> WritePlayerDataText(const PlayerDataDraft& draft) {
    std::string text = draft.Preamble;
    auto value = [&text](const std::string& v) {
        text += v;
        text += ',';
    };
    text += '$';
    value(std::to_string(draft.Form));
    value(std::to_string(draft.Teams.size()));
    for (const TeamDraft& team : draft.Teams) {
        value(OnItsLine(team.Name, kTeamWidth));
        value(std::to_string(team.Players.size()));
        for (const PlayerDraft& player : team.Players) {
            value(OnItsLine(player.Name, kPlayerWidth));
            for (const std::string& figure : player.Figures) value(figure);
        }
    }
    text += '\n';
    return {text.begin(), text.end()};
}

}  // namespace creaseby
