// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's answers when the records book cannot be kept where it belongs: message boxes over
// the main window (or on their own once it has gone: the book is also written as the program ends).
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "platform/file_trouble.h"

namespace creaseby {

class QtFileTrouble : public FileTrouble {
    Q_DECLARE_TR_FUNCTIONS(QtFileTrouble)
public:
    explicit QtFileTrouble(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    // "Retry" (the default), "Save Records As..." and "Discard"; the box cannot be closed without one.
    RecordsWriteChoice RecordsNotWritten(const std::string& path, const std::string& reason) override;
    // A save dialog for records files, starting at suggested.
    std::optional<std::string> ChooseRecordsPath(const std::string& suggested) override;
    // Told once for each data file, remembered in the settings.
    void RecordsKeptElsewhere(const std::string& dataPath, const std::string& recordsPath) override;
    void RecordsLockedByOther(const std::string& recordsPath) override;
    // Yes or No; No (keep the other session's book) is the default.
    bool ReplaceOtherSessionsRecords(const std::string& recordsPath) override;

private:
    QPointer<QWidget> parent_;
};

// The settings entry that lists the data files whose records kept elsewhere the user has been told of.
inline constexpr char kRecordsKeptElsewhereKey[] = "Records Kept Elsewhere";

}  // namespace creaseby
