// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/processes_at_once.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "platform/stop_request.h"

namespace creaseby {
namespace {

// Waits for one child and tells whether it ended well. A stop signal (Ctrl+C) that reached this process
// alone is passed on, so that the child stops as quickly as this process does.
bool Reap(pid_t pid) {
    int status = 0;
    bool passedOn = false;
    while (true) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0 && errno != EINTR) return false;
        if (StopRequested() && !passedOn) {
            ::kill(pid, StopSignal());
            passedOn = true;
        }
        // A millisecond at a time: a small part of the second or more that the processes take.
        ::usleep(1000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<double> SecondsOfProcessesAtOnce(int processes, const std::function<bool()>& job) {
    int gate[2];
    if (pipe(gate) != 0) return std::nullopt;
    std::vector<pid_t> children;
    bool started = true;
    for (int p = 0; p < processes; ++p) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(gate[1]);
            // The read returns, with nothing, once the parent closes the gate's other end.
            char byte;
            while (read(gate[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(job() ? 0 : 1);
        }
        if (pid < 0) {
            started = false;
            break;
        }
        children.push_back(pid);
    }
    close(gate[0]);
    const auto start = std::chrono::steady_clock::now();
    close(gate[1]);
    bool ok = started;
    for (pid_t pid : children) ok = Reap(pid) && ok;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!ok) return std::nullopt;
    return seconds;
}

}  // namespace creaseby
