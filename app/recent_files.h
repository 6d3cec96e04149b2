// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-file list: up to four files, newest first, kept in the settings (organisation "Tellbridge",
// application "creaseby4").
#pragma once

#include <QStringList>

namespace creaseby {

class RecentFiles {
public:
    static constexpr int kEntries = 4;

    // Reads the list from the settings; nothing is written until the list changes.
    void Load();
    // Puts the file first (once), drops the oldest beyond four, and stores the list.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Entries() const { return entries_; }

private:
    void Store() const;
    QStringList entries_;
};

}  // namespace creaseby
