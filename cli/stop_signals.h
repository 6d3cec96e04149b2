// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP and SIGINT (Ctrl+C) end creaseby-cli as the end of its input does: a forecast or
// benchmark under way stops at once, other commands finish, no further line is read, and the records book
// is written. The handler only notes the signal and wakes a reader waiting for input.
#pragma once

#include <streambuf>

#include "platform/stop_request.h"

namespace creaseby {

// What the program does before anything else: a closed standard descriptor (0, 1 or 2) is opened on
// /dev/null, so that no file the program opens later takes its number and is read or written as standard
// input or output; SIGPIPE and SIGXFSZ are ignored, so that a closed pipe or a file-size limit makes the
// write fail (EPIPE, EFBIG) and be reported, instead of ending the run with the records book unwritten.
void PrepareProcess();

// Stop signals from here on are noted as a stop request (platform/stop_request.h).
void CatchStopSignals();
// The status a run stopped by Ctrl+C ends with, as a shell gives a command that SIGINT ended.
inline constexpr int kInterruptedStatus = 130;

// Reads a file descriptor, but ends (as at the end of the input) as soon as a stop signal has come, even
// while it waits for a line.
class StoppableInput : public std::streambuf {
public:
    explicit StoppableInput(int fd) : fd_(fd) {}
    // The system's error number when a read failed (the input then ends there), else 0.
    int ReadError() const { return readError_; }

protected:
    int_type underflow() override;

private:
    int fd_;
    int readError_ = 0;
    char buffer_[4096];
};

}  // namespace creaseby
