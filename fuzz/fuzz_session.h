// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a scratch folder for the files a load reads and writes, a session of the
// command-line shell on a fixed seed, and the way a user goes on after a load that succeeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "cli/shell.h"

namespace creaseby::fuzz {

// A folder of this process's own, emptied before every input so that nothing one input leaves behind
// (records files, files kept aside) reaches the next.
class Scratch {
public:
    Scratch();
    ~Scratch();
    void Empty();
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const uint8_t* data, size_t size) const;

private:
    std::filesystem::path dir_;
};

// One shell on a fixed seed, its output kept only until the session ends.
class Session {
public:
    Session();
    ~Session();
    bool Run(const std::string& line);
    CCreaseby4Doc& Document() { return shell_->Document(); }

    // Draws every page a user can reach as loaded, forecasts the rest of the series or championship and
    // asks for a rematch; plays a match between the first two teams, shows each innings and draws every
    // page again with the match's charts and commentary; then a rematch, the next championship fixture,
    // every page and a forecast once more.
    // Every command repaints the page it leaves.
    void PlayAndDrawEveryPage();

    // The program must be able to open every state of play it saves: aborts when a save of the present
    // document would be refused.
    void CheckSavedStateOpens();

private:
    std::ostringstream out_, err_;
    std::unique_ptr<Shell> shell_;
};

// The bytes of a file in the source tree (seeds and bundled data), read once.
std::string SourceFile(const std::string& relative);

}  // namespace creaseby::fuzz
