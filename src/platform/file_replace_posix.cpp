#include "platform/file_replace.h"

#include "platform/file_kind.h"
#include "platform/replacement_name.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace corvennel {

namespace {

// Links followed from the given path to the file a save replaces, as the kernel allows.
constexpr int kMaxLinkHops = 40;
// Times a save tries a fresh temporary name when a cleanup took the last one.
constexpr int kTemporaryAttempts = 3;

bool SameFile(int fd, const std::filesystem::path& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens a new file beside `target` under a name no file has yet. It is made as
// any new file is, with the permissions the umask leaves of read and write for
// everyone, so that a new level follows the player's umask.
int CreateUnderFreshName(const std::filesystem::path& target, std::filesystem::path& name) {
    for (int attempt = 0; attempt < kReplacementNameTries; ++attempt) {
        name = RandomReplacementName(target);
        const int fd =
            ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

std::optional<std::filesystem::path> FollowToSaveTarget(std::filesystem::path path,
                                                        TargetFault& fault) {
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                return path;
            }
            fault = {TargetFault::Kind::CannotLook, path, std::strerror(errno), errno};
            return std::nullopt;
        }
        if (S_ISREG(info.st_mode)) {
            return path;
        }
        if (!S_ISLNK(info.st_mode)) {
            fault = {TargetFault::Kind::NotRegular, path, FileKindName(info.st_mode), 0};
            return std::nullopt;
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error || hop == kMaxLinkHops) {
            fault = {TargetFault::Kind::UnfollowedLink, path, {}, 0};
            return std::nullopt;
        }
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
}

// A save in progress holds the lock on its own temporary file, so a file whose
// lock is free has no owner.
void RemoveIfUnowned(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(file.c_str());
    }
    ::close(fd);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) {
        if (!renamed_) {
            ::unlink(name_.c_str());
        }
        ::close(fd_);
    }
}

// The file is locked for as long as it is open.
bool ReplacementFile::Create(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        fd_ = CreateUnderFreshName(target, name_);
        if (fd_ < 0) {
            return false;
        }
        // A cleanup of another save may have taken the name before the lock.
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && SameFile(fd_, name_)) {
            return true;
        }
        ::close(fd_);
        fd_ = -1;
    }
    errno = EEXIST;
    return false;
}

// A new file keeps the permissions it was made with.
bool ReplacementFile::TakeModeOf(const std::filesystem::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        return true;
    }
    return ::fchmod(fd_, old.st_mode & 0777) == 0;
}

bool ReplacementFile::Flush() {
    return ::fsync(fd_) == 0;
}

bool ReplacementFile::RenameTo(const std::filesystem::path& target) {
    renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
    return renamed_;
}

bool FlushFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return true; // A folder we may write but not open keeps the rename all the same.
    }
    // Some file systems cannot flush a folder (EINVAL); nothing is lost by that.
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return flushed;
}

} // namespace corvennel
