/*
 * Checks the sentence FileErrorCause gives for an error number and a folder, first from a table
 * and then, on Linux, through a save that really fails. For the second, a forked child gives
 * itself a tiny full disk, saves a level there and sends the cause it was told back through a
 * pipe. The parent reads the pipe to its end, collects the exit status and only then judges.
 */
#include "level/file_error_cause.h"

#include "level/level_file.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace corvennel {
namespace {

TEST(FileErrorCauseTest, SaysWhyInPlainWords) {
    const std::filesystem::path folder = "/home/ann/levels";
    // Several error numbers share one sentence. The last row shows the fallback: a number without
    // a sentence of its own gives the system's text with a full stop added.
    const std::pair<int, std::string> cases[] = {
        {ENOSPC, "The disk is full."},
#ifdef EDQUOT
        {EDQUOT, "The disk is full."},
#endif
        {EROFS, "The disk is read-only."},
        {EFBIG, "The file is larger than this program may write."},
        {EACCES, "The folder /home/ann/levels may not be written to."},
        {EPERM, "The folder /home/ann/levels may not be written to."},
        {ENOENT, "The folder /home/ann/levels does not exist."},
        {ENOTDIR, "A file stands in the way of the folder /home/ann/levels."},
        {EEXIST, "A file stands in the way of the folder /home/ann/levels."},
        {EIO, std::string(std::strerror(EIO)) + "."},
    };
    for (const auto& [errnum, sentence] : cases) {
        EXPECT_EQ(FileErrorCause(errnum, folder), sentence) << std::strerror(errnum);
    }
}

#ifdef __linux__

// Status of the child that could not make a small file system of its own.
constexpr int kCannotMount = 77;

// A level saved to a disk that is full, in a copy of the test with a small
// file system of its own: the save says so in the words a player knows.
TEST(FileErrorCauseTest, ASaveToAFullDiskSaysTheDiskIsFull) {
    testing::TempDir dir;
    const std::filesystem::path full = dir / "full";
    std::filesystem::create_directory(full);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        // The mounts are made private before the tmpfs goes on, or the new mount could spread back
        // to the parent's namespace. A failure at any of the three steps ends in the status that
        // the parent turns into a skip.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k") != 0) {
            ::_exit(kCannotMount);
        }
        // As many bytes as the 64k file system can hold, so the save that follows finds no room.
        const std::string filler(64 * 1024, '\0');
        if (FILE* f = std::fopen((full / "filler").c_str(), "wb")) {
            std::fwrite(filler.data(), 1, filler.size(), f);
            std::fclose(f);
        }
        SaveError error;
        WriteLevelFile(full / "Maze5.lvgrd", testing::LevelFromPicture({"E.X"}), &error);
        const bool sent = ::write(pipe[1], error.cause.data(), error.cause.size()) >= 0;
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string cause;
    char buffer[256];
    // The parent has closed its own write end, so read returns 0 once the child is gone, and the
    // loop ends.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        cause.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    EXPECT_EQ(cause, "The disk is full.");
}

#endif

} // namespace
} // namespace corvennel
