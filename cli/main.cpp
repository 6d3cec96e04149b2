// SPDX-License-Identifier: GPL-3.0-or-later
// creaseby-cli [--seed N] [FILE.ckt | FILE.txt]... [SCRIPT | -]
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/check_command.h"
#include "cli/cricsheet_command.h"
#include "cli/shell.h"
#include "cli/stop_signals.h"
#include "cli/usage.h"
#include "cli/words.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/random.h"

namespace {

using creaseby::FileContents;
using creaseby::FileReadStatus;
using creaseby::OpenRegularFile;
using creaseby::ReadWholeFile;

// The extension decides, as a file dialog's filter would: .ckt opens, .txt imports, and any other file is a
// script. Case is ignored, since the state-of-play files carry ".CKT" on the systems that wrote them.
const char* CommandForFile(const std::string& path) {
    auto endsWith = [&](std::string_view ext) {
        if (path.size() <= ext.size()) return false;
        return std::equal(ext.begin(), ext.end(), path.end() - ext.size(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (endsWith(".ckt")) return "open";
    if (endsWith(".txt")) return "import";
    return nullptr;
}

std::optional<uint32_t> ParseSeed(std::string_view text) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int UsageError(const std::string& message) {
    std::cerr << "creaseby-cli: " << message << '\n' << creaseby::CliUsage();
    return 2;
}

// A data file is looked at without being read: a FIFO or a device is left for the import to refuse.
bool Readable(const std::string& path) {
    FileReadStatus status;
    int fd = OpenRegularFile(path, status);
    if (fd >= 0) ::close(fd);
    return status != FileReadStatus::Missing && status != FileReadStatus::Unreadable;
}

// Whether a file that is not player data reads as a script: its first line that is not blank or a comment
// starts with a command.
bool ReadsAsScript(const std::string& path) {
    FileContents file = ReadWholeFile(path, 1 << 20);
    if (file.Status != FileReadStatus::Read) return false;
    std::string text(file.Bytes.begin(), file.Bytes.end());
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        from = end + 1;
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        auto words = creaseby::SplitWords(line);
        return words && !words->empty() && creaseby::Shell::IsCommand((*words)[0]);
    }
    return false;
}

// What was written to standard output must have reached it: a full disk or a closed pipe is a failure. The
// error may have come at any earlier write, so its reason is no longer known here.
int CheckStandardOutput(int status) {
    std::cout.flush();
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good()) return status;
    std::cerr << "creaseby-cli: cannot write to standard output\n";
    return std::max(status, 1);
}

}  // namespace

int main(int argc, char** argv) {
    creaseby::PrepareProcess();
    // A first word that names a subcommand runs it; a script of that name runs as ./check or from stdin.
    // Each has options and statuses of its own.
    if (argc > 1 && std::string_view(argv[1]) == "check")
        return CheckStandardOutput(creaseby::RunCheckCommand({argv + 2, argv + argc}, std::cout, std::cerr));
    if (argc > 1 && std::string_view(argv[1]) == "cricsheet")
        return CheckStandardOutput(
            creaseby::RunCricsheetCommand({argv + 2, argv + argc}, std::cout, std::cerr));
    std::optional<uint32_t> seed = creaseby::SeedFromEnvironment();
    std::vector<std::string> dataFiles;
    std::string script;
    bool optionsDone = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsDone = true;
            } else if (arg == "-h" || arg == "--help") {
                std::cout << creaseby::CliHelp();
                return CheckStandardOutput(0);
            } else if (arg == "--version") {
                std::cout << creaseby::CliVersion();
                return CheckStandardOutput(0);
            } else if (arg == "--seed" || arg.starts_with("--seed=")) {
                std::string value;
                if (arg == "--seed") {
                    if (i + 1 == argc) return UsageError("--seed needs a number");
                    value = argv[++i];
                } else {
                    value = arg.substr(7);
                }
                seed = ParseSeed(value);
                if (!seed)
                    return UsageError("--seed needs a number from 0 to 4294967295, not '" + value + "'");
            } else {
                return UsageError("unknown option '" + arg + "'");
            }
        } else if (!optionsDone && CommandForFile(arg) != nullptr) {
            // After "--" a name is the script whatever it ends in.
            dataFiles.push_back(arg);
        } else if (script.empty()) {
            script = arg;
        } else {
            return UsageError("one script at a time: '" + script + "' and '" + arg + "'");
        }
    }
    for (const std::string& file : dataFiles) {
        if (!Readable(file)) {
            std::cerr << "creaseby-cli: cannot open " << file << '\n';
            return 1;
        }
    }
    // The script is read through its descriptor, so that a stop signal ends the wait for a line.
    int scriptFd = STDIN_FILENO;
    const std::string scriptName = script.empty() || script == "-" ? "standard input" : script;
    if (!script.empty() && script != "-") {
        scriptFd = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
        if (scriptFd < 0) {
            std::cerr << "creaseby-cli: cannot open " << script << '\n';
            return 1;
        }
    }
    // A folder opens but reads as nothing at all: it is no script, and running nothing is no success.
    struct stat scriptStat {};
    if (::fstat(scriptFd, &scriptStat) == 0 && S_ISDIR(scriptStat.st_mode)) {
        std::cerr << "creaseby-cli: " << scriptName << " is a folder, not a script\n";
        return 1;
    }
    creaseby::CatchStopSignals();

    creaseby::Shell shell(std::cout, std::cerr, seed);
    for (const std::string& file : dataFiles) {
        if (creaseby::StopRequested()) break;
        const char* command = CommandForFile(file);
        if (!shell.RunWords({command, file})) return 2;
        // A file that could not be opened or imported stops the run before its script.
        if (shell.FileCommandFailed()) {
            if (std::string(command) == "import" && ReadsAsScript(file)) {
                std::cerr << "creaseby-cli: " << file
                          << " is not player data; to run it as a script, give it "
                          << "on standard input (creaseby-cli - < " << file
                          << ") or after -- (creaseby-cli -- " << file << ")\n";
            }
            shell.End();
            return CheckStandardOutput(1);
        }
    }
    creaseby::StoppableInput input(scriptFd);
    std::istream in(&input);
    const bool interactive = scriptFd == STDIN_FILENO && isatty(STDIN_FILENO) != 0;
    int status = creaseby::StopRequested() ? 0 : shell.Run(in, interactive);
    // A read that failed ends the script there, as its end would, but the run did not do all it was asked.
    if (input.ReadError() != 0 && !creaseby::StopRequested()) {
        std::cerr << "creaseby-cli: cannot read " << scriptName << ": " << std::strerror(input.ReadError())
                  << '\n';
        status = std::max(status, 1);
    }
    const int end = shell.End();
    if (status != 2) status = std::max(status, end);
    status = CheckStandardOutput(status);
    // Ctrl+C: the book is written and nothing is left half done, but the run was cut short.
    return creaseby::StopSignal() == SIGINT ? creaseby::kInterruptedStatus : status;
}
