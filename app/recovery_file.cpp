// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recovery_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "document/document.h"
#include "document/file_io.h"
#include "view/recovery_image.h"
#include "view/view.h"

namespace creaseby {

QString RecoveryFile::DefaultPath() {
    // A relative XDG_STATE_HOME is to be ignored, as the XDG base directories say.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::homePath() + "/.local/state";
    return state + "/creaseby/recovery.ckt";
}

RecoveryFile::RecoveryFile(QString path) : path_(std::move(path)) {}

RecoveryFile::~RecoveryFile() = default;

bool RecoveryFile::Claim() {
    if (Claimed()) return true;
    QString folder = QFileInfo(path_).absolutePath();
    if (!QDir(folder).exists()) {
        // Private: the state of play is the user's own.
        if (!QDir().mkpath(folder)) return false;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto lock = std::make_unique<QLockFile>(path_ + ".lock");
    // Only a lock whose session has gone is taken over, however long the other session has been running.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

bool RecoveryFile::Claimed() const {
    return lock_ && lock_->isLocked();
}

bool RecoveryFile::Found() const {
    return Claimed() && QFileInfo(path_).isFile();
}

bool RecoveryFile::Keep(const CCreaseby4View& view) {
    if (!Claimed()) return true;
    if (view.GetDocument().DataLoaded != 1) {
        // Nothing to recover: an old file must not come back after New or a first import refused.
        Remove();
        return true;
    }
    std::vector<uint8_t> bytes = RecoveryImage(view);
    if (bytes == held_) return true;
    return Write(std::move(bytes));
}

bool RecoveryFile::KeepNow(const CCreaseby4View& view) {
    if (!Claimed()) return true;
    if (view.GetDocument().DataLoaded != 1) return Keep(view);
    return Write(RecoveryImage(view));
}

void RecoveryFile::Matches(const CCreaseby4View& view) {
    held_ = RecoveryImage(view);
}

bool RecoveryFile::Write(std::vector<uint8_t> bytes) {
    std::string reason;
    if (!ReplaceFile(QFile::encodeName(path_).toStdString(), bytes, &reason)) {
        trouble_ = QString::fromStdString(reason);
        held_.clear();
        return false;
    }
    held_ = std::move(bytes);
    return true;
}

void RecoveryFile::Remove() {
    if (!Claimed()) return;
    QFile::remove(path_);
    held_.clear();
}

void RecoveryFile::SetAside() {
    if (!Claimed()) return;
    KeepAside(QFile::encodeName(path_).toStdString());
    held_.clear();
}

}  // namespace creaseby
