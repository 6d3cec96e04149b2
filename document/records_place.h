// SPDX-License-Identifier: GPL-3.0-or-later
// Where the records book of a data file is kept: beside the data file, or in the user's own data folder when
// the user cannot write the data file's folder, when the data file is the program's own installed sample
// data (whoever runs it, so that nothing is left in the package's folder), or when a book is already kept
// there (it stays the data file's book until the user moves it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace creaseby {

// The data file's path without its extension, the form of the game as a number, and ".rec":
// /data/county.txt of first-class data gives /data/county2.rec. The extension is the text after the
// last dot of the file name (a leading dot starts a hidden name, not an extension); a name without one
// is kept whole. An empty path, or one naming a folder, has no records file and gives "".
std::string RecordsFileName(const char* dataPath, int32_t matchType);

struct RecordsPlace {
    std::string Path;    // where the book is written, and read from first; "" when there is no records file
    std::string Beside;  // the records file's name beside the data file
    bool Elsewhere = false;         // Path is in the user's data folder, not Beside
    bool FolderUnwritable = false;  // Elsewhere because the data file's folder cannot be written
    std::string InUserFolder;  // the name the book has in the user's data folder, used or not; "" without one
};

RecordsPlace PlaceOfRecords(const char* dataPath, int32_t matchType);
// The same, with the program's installed data folder given (the tests' own stand-in for it).
RecordsPlace PlaceOfRecords(const char* dataPath, int32_t matchType, const std::string& installedDataFolder);

// The folder the program's sample data is installed in (compiled in from the install prefix).
std::string InstalledDataFolder();

// $XDG_DATA_HOME/creaseby/records (an unset, empty or relative setting means ~/.local/share); nothing when
// there is no home folder to put it in.
std::optional<std::string> UserRecordsFolder();

// The name of the folder kept for one data file: its full path with every byte other than a letter, a digit,
// '-', '.' or '_' written as %XX (upper-case hex), so that "/srv/teams/test.txt" gives
// "%2Fsrv%2Fteams%2Ftest.txt". A name that would exceed 240 bytes keeps its first 200 and ends with '~' and
// the 16 hex digits of a 64-bit FNV-1a hash of the whole path ('~' never appears otherwise).
std::string RecordsFolderName(const std::string& fullDataPath);

// Creates the folder and any missing folders above it, private to the user (0700); false with the reason.
bool MakePrivateFolders(const std::string& folder, std::string& reason);

}  // namespace creaseby
