// SPDX-License-Identifier: GPL-3.0-or-later
// Careers carried forward: a new player data file whose figures are the file the season was played from
// combined with the season's overall averages, so that the next season starts where this one ended.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/player_data_draft.h"
#include "tables/capacities.h"

namespace creaseby {

class CCreaseby4Doc;

// What becomes of the records book: the next season's starts empty, or carries this one's on.
enum class CareersRecords { New, Carry };

// One player's ten figures as the file holds them and as the new file will.
struct CareerChange {
    int Team = 0;
    int Player = 0;
    std::string TeamName;
    std::string PlayerName;
    std::array<std::string, kFigureCount> Before;
    std::array<std::string, kFigureCount> After;
    bool Played = false;     // he played a match in the season
    bool Estimated = false;  // the file held no career runs: his dismissals were estimated from his matches
};

struct CareersPlan {
    bool Ready = false;
    std::string Refusal;     // why there is no new file, naming the file and what differs
    std::string SourcePath;  // the data file the season was played from
    std::string Season;      // "the 45 matches since the import or the state of play opened"
    int SeasonMatches = 0;
    PlayerDataDraft Draft;  // the new file
    std::vector<CareerChange> Changes;
    int Estimated = 0;  // players whose batting average rests on estimated dismissals
};

// The matches the overall averages hold and since when, as the command and the menu say it.
std::string SeasonDescription(const CCreaseby4Doc& doc);

// Reads the loaded data file again and works out the new file; refused when the file is not the one the
// season was played from.
CareersPlan PlanCareers(const CCreaseby4Doc& doc);
// The same from a file's bytes already read.
CareersPlan PlanCareersFrom(const CCreaseby4Doc& doc, const std::vector<uint8_t>& bytes,
                            const std::string& sourcePath);

struct CareersWritten {
    bool Ok = false;
    std::string Message;  // what was written, or why nothing (or not everything) was
};

// Why the new file may not go to path (the season's own data file or records book, another kind of file,
// a book another session holds); "" when it may.
std::string CareersTargetRefusal(const CCreaseby4Doc& doc, const std::string& path);

// Writes the new file to path and the records book of its place (this season's, or an empty one). Nothing of
// the season or its files changes. A failure is counted as a file not written.
CareersWritten WriteCareers(CCreaseby4Doc& doc, const CareersPlan& plan, const std::string& path,
                            CareersRecords records);

inline constexpr char kCareersCaption[] = "Carry Careers Forward";

}  // namespace creaseby
