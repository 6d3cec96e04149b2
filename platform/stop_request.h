// SPDX-License-Identifier: GPL-3.0-or-later
// A request from outside the program to stop (a signal the shell catches), noted where long work below the
// shells (a benchmark, a forecast's runs) can see it without knowing where it came from.
#pragma once

namespace creaseby {

// Notes that a stop was asked for by the signal given. Safe in a signal handler: it only stores a flag.
void NoteStopRequest(int signal) noexcept;
bool StopRequested();
// The signal that asked for the stop (0 for none).
int StopSignal();

}  // namespace creaseby
