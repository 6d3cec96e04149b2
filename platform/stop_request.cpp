// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stop_request.h"

#include <csignal>

namespace creaseby {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

}  // namespace

void NoteStopRequest(int signal) noexcept {
    stopSignal = signal;
}

bool StopRequested() {
    return stopSignal != 0;
}

int StopSignal() {
    return stopSignal;
}

}  // namespace creaseby
