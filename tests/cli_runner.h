// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built creaseby-cli on a script and collects what it printed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace creaseby::testing {

struct CliRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh scratch folder per call, removed by the caller when it likes.
inline std::filesystem::path ScratchDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("creaseby-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The status a shell command ended with, and what it wrote to the two files it was sent to.
inline CliRun Finished(int raw, const std::filesystem::path& out, const std::filesystem::path& err) {
    CliRun run;
    run.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.Out = ReadWhole(out);
    run.Err = ReadWhole(err);
    return run;
}

// Runs the script with the working directory set to dir; extra holds further arguments such as "--seed 7".
inline CliRun RunCli(const std::filesystem::path& dir, const std::string& script,
                     const std::string& extra = "") {
    std::ofstream(dir / "script.cs") << script;
    std::string command =
        "cd '" + dir.string() + "' && '" CREASEBY_CLI "' " + extra + " script.cs > out.txt 2> err.txt";
    return Finished(std::system(command.c_str()), dir / "out.txt", dir / "err.txt");
}

// Runs a bash script in dir, with $CLI naming the program and stdout and stderr kept in dir; its output and
// status.
inline CliRun RunBash(const std::filesystem::path& dir, const std::string& script) {
    std::ofstream(dir / "run.sh") << "set -u\nCLI='" CREASEBY_CLI "'\ncd '" << dir.string() << "'\n"
                                  << script;
    const std::string command = "bash '" + (dir / "run.sh").string() + "' > '" + (dir / "bash.out").string() +
                                "' 2> '" + (dir / "bash.err").string() + "'";
    return Finished(std::system(command.c_str()), dir / "bash.out", dir / "bash.err");
}

}  // namespace creaseby::testing
