// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's own ceiling for work that shares nothing: the same job run in several processes at once.
#pragma once

#include <functional>
#include <optional>

namespace creaseby {

// Runs `job` in `processes` child processes started together (each waits at a gate until all exist) and
// returns the seconds from opening the gate until the last has finished, or nothing when a process could
// not be started or a job returned false. The children end with _exit, so the caller's buffered output is
// never written twice. POSIX only; call it while the caller runs no other threads.
std::optional<double> SecondsOfProcessesAtOnce(int processes, const std::function<bool()>& job);

}  // namespace creaseby
