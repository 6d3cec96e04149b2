// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file safely: unique temporary names, nothing left behind, the mode and the link kept, and only
// regular files read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/file_io.h"
#include "document/file_lock.h"
#include "season/season_files.h"
#include "tests/temp_files.h"

namespace creaseby {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

const std::vector<uint8_t> kNew{'n', 'e', 'w'};

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(FileReplace, TemporaryNamesLeftByKilledSessionsNeverStopAWrite) {
    TempDir dir;
    const std::string target = dir.File("season.csv");
    WriteBytes(target, {'o', 'l', 'd'});
    // Every name the writer once tried in turn, and more, is taken by a file some killed session left.
    std::vector<std::string> left = {"season.csv.tmp"};
    for (int n = 1; n < 120; ++n) left.push_back("season.csv.tmp" + std::to_string(n));
    for (const std::string& name : left) WriteBytes(dir.File(name), {'x'});
    ASSERT_TRUE(ReplaceFile(target, kNew));
    EXPECT_EQ(ReadBytes(target), kNew);
    for (const std::string& name : left)
        EXPECT_EQ(ReadBytes(dir.File(name)), std::vector<uint8_t>{'x'}) << name;
    EXPECT_EQ(dir.Names().size(), left.size() + 1);  // and nothing new beside them
}

TEST(FileReplace, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
    TempDir dir;
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0755}}) {
        const std::string path = dir.File("kept" + std::to_string(mode));
        WriteBytes(path, {'o'});
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFile(path, kNew));
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(ReadBytes(path), kNew);
    }
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(ReplaceFile(dir.File("fresh"), kNew));
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir.File("fresh")), mode_t{0644});
}

TEST(FileReplace, ASymbolicLinkIsWrittenThroughToItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("real"));
    const std::string target = dir.File("real/season.ckt");
    WriteBytes(target, {'o'});
    struct Case {
        const char* Link;
        std::string To;
    };
    const Case cases[] = {{"absolute.ckt", target}, {"relative.ckt", "real/season.ckt"}};
    for (const Case& c : cases) {
        const std::string link = dir.File(c.Link);
        std::filesystem::create_symlink(c.To, link);
        std::vector<uint8_t> bytes{'v', static_cast<uint8_t>(c.Link[0])};
        ASSERT_TRUE(ReplaceFile(link, bytes)) << c.Link;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.Link;
        EXPECT_EQ(ReadBytes(target), bytes) << c.Link;
    }
    // A link to a file not made yet makes it; a loop of links is refused.
    std::filesystem::create_symlink("real/later.ckt", dir.File("later.ckt"));
    ASSERT_TRUE(ReplaceFile(dir.File("later.ckt"), kNew));
    EXPECT_EQ(ReadBytes(dir.File("real/later.ckt")), kNew);
    std::filesystem::create_symlink("loop2", dir.File("loop1"));
    std::filesystem::create_symlink("loop1", dir.File("loop2"));
    std::string reason;
    EXPECT_FALSE(ReplaceFile(dir.File("loop1"), kNew, &reason));
    EXPECT_EQ(reason, "Too many levels of symbolic links");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"absolute.ckt", "later.ckt", "loop1", "loop2", "real",
                                                     "relative.ckt"}));
}

TEST(FileReplace, WhatIsNotARegularFileIsRefusedWithItsReason) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    struct Case {
        std::string Path;
        const char* Reason;
    };
    const Case cases[] = {
        {dir.File("folder"), "Is a directory"},
        {dir.File("fifo"), "Not a regular file"},
        {dir.File("missing/file"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(ReplaceFile(c.Path, kNew, &reason)) << c.Path;
        EXPECT_EQ(reason, c.Reason) << c.Path;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"fifo", "folder"}));
}

bool FullDiskWrite(const TempDir& dir, const std::string& target) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string reason;
    const bool written = ReplaceFile(target, std::vector<uint8_t>(100000, 7), &reason);
    const bool clean = dir.Names() == std::vector<std::string>{"records.rec"} &&
                       ReadBytes(target) == std::vector<uint8_t>{'o', 'l', 'd'};
    return !written && reason == "File too large" && clean;
}

bool FifoAndFolderRefused(const TempDir& dir, const std::string& fifo) {
    ::alarm(5);
    FileReadStatus status;
    // Import and Open refuse it as they refuse any file they cannot read.
    CCreaseby4Doc doc(nullptr, 3u);
    ImportPlayerData(doc, fifo.c_str());
    if (doc.ImportFailed != 1 || doc.LoadState(fifo.c_str())) return false;
    return ReadWholeFile(fifo, 100).Status == FileReadStatus::NotAFile && OpenRegularFile(fifo, status) < 0 &&
           status == FileReadStatus::NotAFile &&
           ReadWholeFile(dir.File("."), 100).Status == FileReadStatus::NotAFile &&
           ReadWholeFile(dir.File("none"), 100).Status == FileReadStatus::Missing;
}

// A full disk, as a file-size limit gives it: the write fails part way, the earlier file stays whole and
// the temporary file goes. Run in a child, so that the limit stays there.
TEST(FileReplace, AWriteThatRunsOutOfRoomLeavesTheEarlierFileAndNoTemporary) {
    TempDir dir;
    const std::string target = dir.File("records.rec");
    WriteBytes(target, {'o', 'l', 'd'});
    EXPECT_EXIT(::_exit(FullDiskWrite(dir, target) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A FIFO with nobody writing would hold a blocking open or read for ever: reading it, importing it and
// opening it are refused at once. The alarm turns a hang into a failure.
TEST(FileReplace, ReadingAFifoOrAFolderIsRefusedWithoutWaiting) {
    TempDir dir;
    const std::string fifo = dir.File("data.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(::_exit(FifoAndFolderRefused(dir, fifo) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(FileLock, ASecondLockOnTheFileIsRefusedAndTheLockFollowsAReplacement) {
    TempDir dir;
    const std::string path = dir.File("book.rec");
    FileLock first;
    EXPECT_EQ(first.TryLock(path), LockResult::NoFile);
    WriteBytes(path, {'o'});
    ASSERT_EQ(first.TryLock(path), LockResult::Taken);
    FileLock second;
    EXPECT_EQ(second.TryLock(path), LockResult::HeldByOther);
    // Replaced with the lock taken on the new file, the book stays held.
    FileLock replaced;
    ASSERT_TRUE(ReplaceFile(path, kNew, nullptr, &replaced));
    first.Release();
    EXPECT_TRUE(replaced.Held());
    EXPECT_EQ(second.TryLock(path), LockResult::HeldByOther);
    replaced.Release();
    EXPECT_EQ(second.TryLock(path), LockResult::Taken);
}

}  // namespace
}  // namespace creaseby
