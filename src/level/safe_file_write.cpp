#include "level/safe_file_write.h"

#include "level/file_error_cause.h"
#include "level/file_kind.h"
#include "level/utf8_path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#endif

namespace corvennel {

namespace {

// Links followed from the given path to the file a save replaces, as the kernel allows.
constexpr int kMaxLinkHops = 40;
// Characters mkstemp puts in place of "XXXXXX".
constexpr std::size_t kTemporarySuffixLength = 6;
// Times a save tries a fresh temporary name when a cleanup took the last one.
constexpr int kTemporaryAttempts = 3;

SaveStepObserver saveStepObserver = nullptr;

void Reached(SaveStep step) {
    if (saveStepObserver) {
        saveStepObserver(step);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.parent_path();
    return dir.empty() ? "." : dir;
}

// The error of a failed system call on `path`, a file in `folder`, read from errno.
SaveError SystemError(const std::string& what, const std::filesystem::path& path,
                      const std::filesystem::path& folder) {
    const int errnum = errno;
    return {what + " " + Utf8Of(path) + ": " + std::strerror(errnum),
            FileErrorCause(errnum, folder)};
}

// The error of a save refused because `path` is `kind`, not a regular file.
SaveError NotRegular(const std::filesystem::path& path, const std::string& kind) {
    return {"cannot save over " + Utf8Of(path) + ": it is " + kind + ", not a regular file",
            Utf8Of(path.filename()) + " is " + kind + ", not a regular file."};
}

SaveError UnfollowedLink(const std::filesystem::path& path) {
    return {"cannot follow the link " + Utf8Of(path),
            "The link " + Utf8Of(path) + " leads nowhere a file can be saved."};
}

// "." + name + "." : what the temporary files of a save of `target` start with,
// in the system's own characters.
std::filesystem::path::string_type TemporaryPrefix(const std::filesystem::path& target) {
    const std::filesystem::path::string_type dot(1, std::filesystem::path::value_type{'.'});
    return dot + target.filename().native() + dot;
}

#ifdef _WIN32

// The file a save of `path` replaces or creates: `path` itself, or the file its
// chain of symbolic links ends at. Nothing when that is not a regular file.
std::optional<std::filesystem::path> ResolveSaveTarget(std::filesystem::path path,
                                                       SaveError& problem) {
    for (int hop = 0;; ++hop) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            return path;
        }
        if (error) {
            problem = {"cannot look at " + Utf8Of(path) + ": " + error.message(),
                       error.message() + "."};
            return std::nullopt;
        }
        if (status.type() == std::filesystem::file_type::regular) {
            return path;
        }
        if (status.type() != std::filesystem::file_type::symlink) {
            const bool folder = status.type() == std::filesystem::file_type::directory;
            problem = NotRegular(path, folder ? "a directory" : "something else");
            return std::nullopt;
        }
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error || hop == kMaxLinkHops) {
            problem = UnfollowedLink(path);
            return std::nullopt;
        }
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
}

// Removes one temporary file of a killed save. A save in progress holds its
// temporary file open without leave to delete it, so only an unowned one goes.
void RemoveIfUnowned(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() ==
        std::filesystem::file_type::regular) {
        ::_wunlink(file.c_str());
    }
}

#else

// The file a save of `path` replaces or creates: `path` itself, or the file its
// chain of symbolic links ends at. Nothing when that is not a regular file.
std::optional<std::filesystem::path> ResolveSaveTarget(std::filesystem::path path,
                                                       SaveError& problem) {
    for (int hop = 0;; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                return path;
            }
            problem = SystemError("cannot look at", path, FolderOf(path));
            return std::nullopt;
        }
        if (S_ISREG(info.st_mode)) {
            return path;
        }
        if (!S_ISLNK(info.st_mode)) {
            problem = NotRegular(path, FileKindName(info.st_mode));
            return std::nullopt;
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error || hop == kMaxLinkHops) {
            problem = UnfollowedLink(path);
            return std::nullopt;
        }
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
}

// Removes one temporary file of a killed save. A save in progress holds the
// lock on its own temporary file, so a file whose lock is free has no owner.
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

#endif

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path::string_type prefix = TemporaryPrefix(target);
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path::string_type name = it->path().filename().native();
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.starts_with(prefix)) {
            RemoveIfUnowned(it->path());
        }
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Characters of a temporary file's name after its prefix.
constexpr std::string_view kTemporaryNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
// Fresh temporary names a save tries before it gives up.
constexpr int kTemporaryNames = 100;

// Random characters that end a temporary file's name, in the system's own characters.
std::filesystem::path::string_type RandomSuffix() {
    static std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kTemporaryNameCharacters.size() - 1);
    std::filesystem::path::string_type suffix(kTemporarySuffixLength, '0');
    for (auto& c : suffix) {
        c = static_cast<std::filesystem::path::value_type>(kTemporaryNameCharacters[pick(draw)]);
    }
    return suffix;
}

#ifdef _WIN32

// A temporary file beside a save's target, held open while it is written so
// that no cleanup can delete it; removed again unless it was renamed. Windows
// renames only a closed file, so the rename closes it first.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::_close(fd_);
        }
        if (!name_.empty() && !renamed_) {
            ::_wunlink(name_.c_str());
        }
    }

    // Creates a fresh temporary file for `target`, under a name no file has.
    bool Create(const std::filesystem::path& target) {
        for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
            const std::filesystem::path name =
                FolderOf(target) / (TemporaryPrefix(target) + RandomSuffix());
            fd_ = ::_wopen(name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                           _S_IREAD | _S_IWRITE);
            if (fd_ >= 0) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    // Windows keeps no permissions but read-only, and a read-only file refuses
    // to be replaced: the new file needs none.
    bool TakeModeOf(const std::filesystem::path&) { return true; }

    bool Flush() { return ::_commit(fd_) == 0; }

    // Replaces `target` in one step; write-through, so the new name is on the
    // disk when the call returns.
    bool RenameTo(const std::filesystem::path& target) {
        ::_close(fd_);
        fd_ = -1;
        renamed_ = ::MoveFileExW(name_.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        if (!renamed_) {
            errno = ::GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
        }
        return renamed_;
    }

    int fd() const { return fd_; }

  private:
    std::filesystem::path name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// The write-through rename has already put the folder's entry on the disk.
bool FlushFolder(const std::filesystem::path&) {
    return true;
}

#else

bool SameFile(int fd, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A locked temporary file beside a save's target; removed again unless it was renamed.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) {
            if (!renamed_) {
                ::unlink(name_.c_str());
            }
            ::close(fd_);
        }
    }

    // Creates and locks a fresh temporary file for `target`. It is made as
    // any new file is, with the permissions the umask leaves of read and
    // write for everyone, so that a new level follows the player's umask.
    bool Create(const std::filesystem::path& target) {
        for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
            if (!CreateUnderFreshName(target)) {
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

    // Gives the file the permissions of the file it replaces; a new file
    // keeps those it was made with.
    bool TakeModeOf(const std::filesystem::path& target) {
        struct stat old {};
        if (::stat(target.c_str(), &old) != 0) {
            return true;
        }
        return ::fchmod(fd_, old.st_mode & 0777) == 0;
    }

    bool Flush() { return ::fsync(fd_) == 0; }

    bool RenameTo(const std::filesystem::path& target) {
        renamed_ = ::rename(name_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

    int fd() const { return fd_; }

  private:
    // Opens a new file under a name no file has yet.
    bool CreateUnderFreshName(const std::filesystem::path& target) {
        for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
            name_ = (FolderOf(target) / (TemporaryPrefix(target) + RandomSuffix())).string();
            fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

// Flushes the folder's entry list, so that the rename itself survives a power cut.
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

#endif

} // namespace

void SetSaveStepObserver(SaveStepObserver observer) {
    saveStepObserver = observer;
}

bool SaveFileSafely(const std::filesystem::path& path, std::string_view bytes, SaveError* error,
                    FileFlush flush) {
    SaveError problem;
    const auto target = ResolveSaveTarget(path, problem);
    if (!target) {
        if (error) {
            *error = problem;
        }
        return false;
    }
    RemoveStaleTemporaries(*target);
    TemporaryFile temp;
    if (!temp.Create(*target)) {
        if (error) {
            *error = SystemError("cannot create a file in", FolderOf(*target), FolderOf(*target));
        }
        return false;
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    bool ok = temp.TakeModeOf(*target) && WriteAll(temp.fd(), bytes);
    if (ok) {
        Reached(SaveStep::TemporaryWritten);
    }
    if (ok && flush == FileFlush::ToDisk) {
        ok = temp.Flush();
        if (ok) {
            Reached(SaveStep::TemporaryFlushed);
        }
    }
    ok = ok && temp.RenameTo(*target);
    if (ok) {
        Reached(SaveStep::Renamed);
    }
    if (ok && flush == FileFlush::ToDisk) {
        ok = FlushFolder(FolderOf(*target));
        if (ok) {
            Reached(SaveStep::FolderFlushed);
        }
    }
    if (!ok && error) {
        *error = SystemError("cannot write", path, FolderOf(*target));
    }
    return ok;
}

} // namespace corvennel
