// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace creaseby {
namespace {

// The socket pair between the handler and the event loop: the handler writes to [0], the loop reads [1].
int g_pipe[2] = {-1, -1};
// SIGINT (Ctrl+C in the terminal that started the program) ends the session as SIGTERM does.
constexpr int kHandledCount = 3;
struct sigaction g_previous[kHandledCount];
constexpr int kHandled[kHandledCount] = {SIGTERM, SIGHUP, SIGINT};

// Only async-signal-safe calls: write(2), with errno kept for the code the signal interrupted.
extern "C" void OnSessionSignal(int signalNumber) {
    int saved = errno;
    unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] ssize_t written = ::write(g_pipe[0], &number, 1);
    errno = saved;
}

}  // namespace

SessionSignals::SessionSignals(QObject* parent) : QObject(parent) {
    if (g_pipe[0] != -1) return;  // another instance holds the handlers
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionSignals::Drain);
    for (int i = 0; i < kHandledCount; ++i) {
        struct sigaction action {};
        action.sa_handler = OnSessionSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(kHandled[i], &action, &g_previous[i]);
    }
}

SessionSignals::~SessionSignals() {
    if (!notifier_) return;
    for (int i = 0; i < kHandledCount; ++i) sigaction(kHandled[i], &g_previous[i], nullptr);
    delete notifier_;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void SessionSignals::Drain() {
    unsigned char number = 0;
    int last = 0;
    while (::read(g_pipe[1], &number, 1) == 1) last = number;
    if (last != 0) emit EndRequested(last);
}

}  // namespace creaseby
