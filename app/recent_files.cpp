// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recent_files.h"

#include <QSettings>

namespace creaseby {
namespace {

constexpr char kKey[] = "Recent File List";

}  // namespace

void RecentFiles::Load() {
    QSettings settings;
    entries_ = settings.value(kKey).toStringList().mid(0, kEntries);
}

void RecentFiles::Add(const QString& path) {
    entries_.removeAll(path);
    entries_.prepend(path);
    while (entries_.size() > kEntries) entries_.removeLast();
    Store();
}

void RecentFiles::Remove(const QString& path) {
    if (entries_.removeAll(path) > 0) Store();
}

void RecentFiles::Store() const {
    QSettings settings;
    settings.setValue(kKey, entries_);
}

}  // namespace creaseby
