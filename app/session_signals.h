// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP (a logout, a closed terminal, a service manager) reach the program as a Qt signal on
// the GUI thread: the handler only writes the signal's number to a socket, which the event loop reads.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace creaseby {

class SessionSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one may exist at a time.
    explicit SessionSignals(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~SessionSignals() override;

signals:
    // The session is to end (signalNumber is SIGTERM or SIGHUP).
    void EndRequested(int signalNumber);

private:
    void Drain();
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace creaseby
