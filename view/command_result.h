// SPDX-License-Identifier: GPL-3.0-or-later
// What a command did: its work, or nothing, with the reason it could not act. A command that speaks for
// itself with a message box, or whose user cancelled its dialog, is done: the reason is for a command that
// would otherwise do nothing without a word.
#pragma once

namespace creaseby {

struct CommandResult {
    // The reason in English, one of the texts of view/command_refusals.h; nullptr when the command was done.
    const char* Refusal = nullptr;

    bool Done() const { return Refusal == nullptr; }
    static CommandResult Refused(const char* reason) { return {reason}; }
};

inline constexpr CommandResult kDone{};

}  // namespace creaseby
