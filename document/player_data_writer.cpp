#include "document/player_data_writer.h"

#include <string>

namespace creaseby {

std::vector<uint8_t> WritePlayerDataText(const PlayerDataDraft& draft) {
    std::string text = draft.Preamble;
    auto value = [&text](const std::string& v) {
        text += v;
        text += ',';
    };
    text += '$';
    value(std::to_string(draft.Form));
    value(std::to_string(draft.Teams.size()));
    text += '\n';
    for (const TeamDraft& team : draft.Teams) {
        value(team.Name);
        value(std::to_string(team.Players.size()));
        text += '\n';
        for (const PlayerDraft& player : team.Players) {
            value(player.Name);
            for (const std::string& figure : player.Figures) value(figure);
            text += '\n';
        }
    }
    return {text.begin(), text.end()};
}

}  // namespace creaseby
