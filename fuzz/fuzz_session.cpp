// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "document/document.h"
#include "document/state_file_layout.h"

namespace creaseby::fuzz {

Scratch::Scratch() {
    dir_ = std::filesystem::temp_directory_path() / ("creaseby-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
}

Scratch::~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void Scratch::Empty() {
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(entry);
}

void Scratch::Write(const std::string& name, const uint8_t* data, size_t size) const {
    std::ofstream file(dir_ / name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

Session::Session() : shell_(std::make_unique<Shell>(out_, err_, 20240601u)) {}

Session::~Session() = default;

bool Session::Run(const std::string& line) {
    // CREASEBY_FUZZ_ECHO=1 shows what each command printed, to see what an input makes the program do.
    static const bool echo = std::getenv("CREASEBY_FUZZ_ECHO") != nullptr;
    bool ok = shell_->RunLine(line);
    if (echo) {
        std::fprintf(stderr, "> %s\n%s%s", line.c_str(), out_.str().c_str(), err_.str().c_str());
        out_.str("");
        err_.str("");
    }
    // Only the last few commands' output is worth keeping in memory.
    if (out_.tellp() > (1 << 20)) out_.str("");
    if (err_.tellp() > (1 << 16)) err_.str("");
    return ok;
}

void Session::PlayAndDrawEveryPage() {
    // Every page a user can turn to, and the clipboard text of each of them.
    static const char* const kPages[] = {
        "leading",
        "copy",
        "next",
        "next",
        "previous",
        "team-averages",
        "next",
        "copy",
        "next",
        "previous",
        "current-averages",
        "next",
        "records",
        "copy",
        "next",
        "next",
        "team-records",
        "next-opposition",
        "next-opposition",
        "previous-opposition",
        "copy",
        "next",
        "results",
        "copy",
    };
    auto drawEveryPage = [&] {
        for (const char* line : kPages) Run(line);
    };
    // As loaded, the teams of the last match as the file names them, and a short forecast of the series or
    // championship the file holds; then a rematch of them.
    drawEveryPage();
    Run("forecast runs=2 threads=1");
    Run("answer yes yes ok");
    Run("rematch");
    Run("reveal");
    // A match between the first two teams, each innings shown, and every page again.
    Run("play 0 1");
    Run("reveal");
    for (const char* line :
         {"innings 1", "innings 2", "innings 3", "innings 4", "copy", "worm", "manhattan", "commentary"})
        Run(line);
    drawEveryPage();
    // The series goes on, then the next championship fixture.
    Run("answer yes yes ok");
    Run("rematch");
    Run("reveal");
    Run("answer ok yes yes");
    Run("fixture");
    Run("reveal");
    drawEveryPage();
    Run("forecast runs=2 threads=1");
}

void Session::CheckSavedStateOpens() {
    auto image = std::make_unique<StateImage>();
    CaptureState(Document(), *image);
    std::vector<uint8_t> bytes;
    WriteStateImage(*image, bytes);
    auto again = std::make_unique<StateImage>();
    if (!ReadStateImage(bytes, *again)) {
        std::fprintf(stderr, "a state of play the program saves would be refused when opened\n");
        std::abort();
    }
}

std::string SourceFile(const std::string& relative) {
    std::ifstream file(std::string(CREASEBY_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace creaseby::fuzz
