// SPDX-License-Identifier: GPL-3.0-or-later
// The one document: owns every table for the whole run, and the operations that cross them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/file_lock.h"
#include "document/random.h"
#include "platform/file_trouble.h"
#include "platform/prompter.h"
#include "tables/averages.h"
#include "tables/capacities.h"
#include "tables/match_state.h"
#include "tables/player_data.h"
#include "tables/records_book.h"
#include "tables/standings.h"

namespace creaseby {

enum class MatchOutcome { Win, Tie, Draw };

// How an import ended, for the view: ImportFailed alone cannot tell a refused first import, after which no
// data is loaded, from a refused file that left the season in play as it was.
enum class ImportOutcome {
    Declined,           // No or Cancel at "Replace current data and results?": nothing changed
    Imported,           // the new data is loaded
    Refused,            // refused with no data loaded before: ImportFailed is 1, DataLoaded 0
    RefusedSeasonKept,  // refused while data was loaded: the data, results and chances are as they were
};

// The document is large (the records book alone is 600 kB): create it on the heap.
class CCreaseby4Doc : public PlayerData {
public:
    explicit CCreaseby4Doc(Prompter* prompter = nullptr, std::optional<uint32_t> fixedSeed = std::nullopt);
    ~CCreaseby4Doc();
    CCreaseby4Doc(const CCreaseby4Doc&) = delete;
    CCreaseby4Doc& operator=(const CCreaseby4Doc&) = delete;

    void SetPrompter(Prompter* prompter) { prompter_ = prompter; }
    // Where a records book that cannot be kept in its place is reported; without one, nothing is asked.
    void SetFileTrouble(FileTrouble* trouble) { fileTrouble_ = trouble; }
    FileTrouble* GetFileTrouble() const { return fileTrouble_; }
    // Whether this session locks the records book of the data it loads against other sessions (on unless
    // its records are off: a run that writes no book keeps no other session from it).
    void SetRecordsLocking(bool on) { lockRecords_ = on; }

    // How many times a file could not be read or written as asked: a refused or failed Save or Open, a
    // records book not written. The command-line shell ends with status 1 when there was any.
    int32_t FileFailures() const { return fileFailures_; }
    void CountFileFailure() { ++fileFailures_; }

    // --- Document and data files -------------------------------------------------------------

    // New and Import are the season's (season/season_files.h): they reset the results too. What the
    // document does of them: the tables emptied, and a player data file read into them with its records.
    void ClearAll();
    ImportOutcome LoadPlayerData(const char* path);
    bool SaveState(const char* path);
    // Why Save must not write to path (it holds something other than a state of play): the message Save
    // shows, or empty when it may.
    std::string SaveRefusal(const std::string& path) const;
    bool LoadState(const char* path);
    // What Open does once the file is read: the state of play in bytes (as Save writes it) restored, and the
    // data set's records book read. False, with nothing changed, when the bytes are no state of play.
    bool RestoreStateOfPlay(const std::vector<uint8_t>& bytes);
    // The state of play written to path as Save writes it, but silently and leaving StateSaved as it was:
    // a copy kept for the shell, not a file the user saved. False when it could not be written, with what
    // went wrong in reason when given.
    bool WriteStateCopy(const char* path, std::string* reason = nullptr) const;
    void AdjustCareerFigures();
    double GroupMean(int kind) const;
    static void TrimName(char* name);
    static void PadName(char* name);

    int32_t Random(int32_t n) { return Rng.Random(n); }

    // Data-set state.
    char DataFilePath[kDataPathSize];
    int32_t DataLoaded;
    int32_t ImportFailed;
    int32_t BowlersToPick;
    int32_t FixtureCount;
    int32_t StateSaved;
    char RecordDate[kRecordDateSize];
    int32_t PageExtent[2];  // width, height

    // Settings kept with the document.
    PitchConditions Pitch[kMaxTeams];
    int32_t HomeAndAway;
    int32_t DataCorrection;  // program-wide; New does not touch it

    RandomSource Rng;

    MatchState Match;

    // --- The records file -------------------------------------------------------------------

    void ResetRecordsBook();
    // Reads the book of the data file at path (from the user's data folder when the data file's folder cannot
    // be written, telling the FileTrouble port so) and locks it against other sessions. mustFitData (after
    // an import) also refuses a book that cannot be the loaded data's; a refused book is kept aside.
    bool ReadRecordsFile(const char* path, bool mustFitData = false);
    // Writes the book for the data file at path; a failure goes to the FileTrouble port, which may retry or
    // choose another file, and is counted. A book another session holds is written only when the port says
    // so (false, not counted, otherwise).
    bool WriteRecordsFile(const char* path);
    // What ending the program does to the records: the loaded data set's book is written and its lock let
    // go; the document then writes nothing when it is destroyed. False when the book was not written.
    bool CloseRecords();
    // Without a records book (creaseby-cli --records=off): the data file's book is neither read, locked
    // nor written, so the book in memory holds this session's records alone and nothing else is touched.
    void SetRecordsKept(bool kept) { recordsKept_ = kept; }
    bool RecordsKept() const { return recordsKept_; }
    // New's part in the records: the records since the import are kept as a replacing import keeps them;
    // then no data set is loaded any more, and its book is no longer this session's to hold.
    void ReleaseRecords();

    AveragesTable OverallAverages;
    AveragesTable SeriesAverages;
    AveragesOrders Orders;
    RecordsBook Records;
    Standings Results;

private:
    // A message box through the prompter; without one, the box's first button is taken as the answer.
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons, Icon icon);
    Answer AskWithDetails(const std::string& text, const std::string& caption, Buttons buttons, Icon icon,
                          const std::string& details);

    // Whether a Save to path would replace something that is not a state of play: the data file, its records
    // book, or an existing file of any other kind.
    bool SaveWouldReplaceOtherFile(const std::string& path) const;

    Prompter* prompter_;
    FileTrouble* fileTrouble_ = nullptr;
    int32_t fileFailures_ = 0;
    FileLock recordsLock_;  // on the loaded data set's records lock file, while this session holds it
    bool lockRecords_ = true;
    bool recordsClosed_ = false;        // CloseRecords has written the book
    bool recordsKept_ = true;           // false: no records file is read, locked or written
    std::string recordsToldElsewhere_;  // the records path last told to be in the user's folder
};

}  // namespace creaseby
