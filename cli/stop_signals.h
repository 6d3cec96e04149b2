// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP end creaseby-cli as the end of its input does: the command under way finishes, no
// further line is read, and the records book is written. The handler only notes the signal and wakes a
// reader waiting for input.
#pragma once

#include <streambuf>

namespace creaseby {

void CatchStopSignals();
bool StopRequested();

// Reads a file descriptor, but ends (as at the end of the input) as soon as a stop signal has come, even
// while it waits for a line.
class StoppableInput : public std::streambuf {
public:
    explicit StoppableInput(int fd) : fd_(fd) {}

protected:
    int_type underflow() override;

private:
    int fd_;
    char buffer_[4096];
};

}  // namespace creaseby
