// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept for the next start, should the program end without Exit: written after every command
// that changed it, removed when the program ends normally, and held by one running session only. It holds
// the state of play, the records book in memory, the last match and what the window showed (a recovery
// image, which Open refuses: it is not a state of play file).
#pragma once

#include <QLockFile>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace creaseby {

class CCreaseby4View;

class RecoveryFile {
public:
    // $XDG_STATE_HOME/creaseby/recovery.ckt, or ~/.local/state/creaseby/recovery.ckt when that is not set
    // to a full path.
    static QString DefaultPath();

    explicit RecoveryFile(QString path = DefaultPath());
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    const QString& Path() const { return path_; }

    // Takes the file for this session (its folder made, a lock beside it). False when another running
    // session holds it: this one then neither offers nor keeps a recovery file.
    bool Claim();
    bool Claimed() const;

    // A file left by a session that did not end normally.
    bool Found() const;

    // Brings the file up to date with the view and its document: written when the session differs from
    // what it last held, removed when no data is loaded. False when a write failed.
    bool Keep(const CCreaseby4View& view);
    // Written now, whatever it last held (the session is being ended from outside).
    bool KeepNow(const CCreaseby4View& view);
    // The session now holds what the file holds (it was just recovered from it).
    void Matches(const CCreaseby4View& view);

    // What went wrong with the last write that failed.
    const QString& Trouble() const { return trouble_; }

    void Remove();
    // A file that could not be recovered is renamed out of the way rather than written over.
    void SetAside();

private:
    bool Write(std::vector<uint8_t> bytes);

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    std::vector<uint8_t> held_;  // what the file holds, as far as this session wrote it
    QString trouble_;
};

}  // namespace creaseby
