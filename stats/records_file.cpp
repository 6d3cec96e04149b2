// Reading and writing the records file of the loaded data set.
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "platform/prompter.h"
#include "stats/records_file_layout.h"

namespace creaseby {

bool CCreaseby4Doc::ReadRecordsFile(const char* path) {
    const std::string name = RecordsFileName(path, MatchType);
    if (name.empty()) return false;
    FileContents file = ReadWholeFile(name, kRecordsFileBytes);
    // No file yet: the data set starts with the empty book and its file appears when it is next written.
    if (file.Status == FileReadStatus::Missing) return false;

    // Read into a spare book, so a damaged file leaves the book as it was.
    auto staged = std::make_unique<RecordsBook>(Records);
    if (file.Status == FileReadStatus::Read && ReadRecordsImage(file.Bytes, *staged)) {
        Records = *staged;
        return true;
    }

    // A file that exists but cannot be read whole is moved out of the way rather than later replaced by
    // a book that lacks its records.
    std::optional<std::string> aside = KeepAside(name);
    std::string text = "The records file " + name + " could not be read";
    text += aside ? "; it has been kept as " + *aside + " and the records book starts empty."
                  : " and could not be moved aside; the records book starts empty.";
    Ask(text, "Warning", Buttons::Ok, Icon::Warning);
    return false;
}

bool CCreaseby4Doc::WriteRecordsFile(const char* path) {
    const std::string name = RecordsFileName(path, MatchType);
    if (name.empty()) return false;
    std::vector<uint8_t> image;
    WriteRecordsImage(Records, image);
    return ReplaceFile(name, image);
}

}  // namespace creaseby
