// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/records_outlook.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "document/document.h"
#include "document/file_io.h"
#include "document/player_data_check.h"
#include "document/records_file_fit.h"
#include "document/records_file_layout.h"
#include "document/records_place.h"

namespace creaseby {
namespace {

// The teams and names the import would leave in its tables after reading the draft's file.
std::unique_ptr<PlayerData> TablesOf(const PlayerDataDraft& draft) {
    auto data = std::make_unique<PlayerData>();
    std::memset(data.get(), 0, sizeof(PlayerData));
    const PlayerDataText reading = CheckDraft(draft);
    data->MatchType = CountOf(reading.Form);
    data->TeamCount = TeamsInTables(CountOf(reading.TeamCount));
    const int teams = std::min<int>(data->TeamCount, static_cast<int>(reading.Teams.size()));
    for (int t = 0; t < teams; ++t) {
        const TeamText& team = reading.Teams[t];
        std::strncpy(data->TeamName[t], team.Name.Text.c_str(), kTeamNameSize - 1);
        CCreaseby4Doc::TrimName(data->TeamName[t]);
        const int32_t players = CountOf(team.Count);
        data->PlayerCount[t] = players < 0 || players > kMaxPlayers ? 0 : players;
        for (int p = 0; p < kMaxPlayers; ++p) {
            if (p < static_cast<int>(team.Players.size())) {
                std::strncpy(data->PlayerName[t][p], team.Players[p].Name.Text.c_str(), kPlayerNameWidth);
            }
            CCreaseby4Doc::TrimName(data->PlayerName[t][p]);
            CCreaseby4Doc::PadName(data->PlayerName[t][p]);
        }
    }
    return data;
}

}  // namespace

RecordsBookOutlook OutlookOfRecords(const std::string& dataPath, const PlayerDataDraft& draft) {
    RecordsBookOutlook outlook;
    const RecordsPlace place = PlaceOfRecords(dataPath.c_str(), draft.Form);
    if (place.Path.empty()) return outlook;
    // The import reads the book from its own place first, then from beside the data file.
    FileContents file = ReadWholeFile(place.Path, kRecordsFileBytes);
    outlook.Book = place.Path;
    if (file.Status == FileReadStatus::Missing && place.Elsewhere) {
        file = ReadWholeFile(place.Beside, kRecordsFileBytes);
        outlook.Book = place.Beside;
    }
    if (file.Status == FileReadStatus::Missing) return {RecordsOutlook::NoBook, ""};
    auto book = std::make_unique<RecordsBook>();
    EmptyRecordsBook(*book);
    const bool read = file.Status == FileReadStatus::Read && ReadRecordsImage(file.Bytes, *book);
    outlook.What = read && RecordsFitData(*book, *TablesOf(draft)) ? RecordsOutlook::StillFits
                                                                   : RecordsOutlook::SetAside;
    return outlook;
}

}  // namespace creaseby
