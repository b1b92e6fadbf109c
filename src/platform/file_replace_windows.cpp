#include "platform/file_replace.h"

#include "platform/replacement_name.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>

namespace corvennel {

namespace {

// Links followed from the given path to the file a save replaces, as Linux allows.
constexpr int kMaxLinkHops = 40;

} // namespace

std::optional<std::filesystem::path> FollowToSaveTarget(std::filesystem::path path,
                                                        TargetFault& fault) {
    for (int hop = 0;; ++hop) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            return path;
        }
        if (error) {
            fault = {TargetFault::Kind::CannotLook, path, error.message(), 0};
            return std::nullopt;
        }
        if (status.type() == std::filesystem::file_type::regular) {
            return path;
        }
        if (status.type() != std::filesystem::file_type::symlink) {
            const bool folder = status.type() == std::filesystem::file_type::directory;
            fault = {TargetFault::Kind::NotRegular, path, folder ? "a directory" : "something else",
                     0};
            return std::nullopt;
        }
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error || hop == kMaxLinkHops) {
            fault = {TargetFault::Kind::UnfollowedLink, path, {}, 0};
            return std::nullopt;
        }
        path = link.is_absolute() ? link : FolderOf(path) / link;
    }
}

// A save in progress holds its temporary file open without leave to delete it,
// so only an unowned one goes.
void RemoveIfUnowned(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() ==
        std::filesystem::file_type::regular) {
        ::_wunlink(file.c_str());
    }
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) {
        ::_close(fd_);
    }
    if (!name_.empty() && !renamed_) {
        ::_wunlink(name_.c_str());
    }
}

// The file is opened exclusively and held open while it is written, so that
// no cleanup can delete it.
bool ReplacementFile::Create(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < kReplacementNameTries; ++attempt) {
        const std::filesystem::path name = RandomReplacementName(target);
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

// Windows keeps no permissions but read-only, and a read-only file refuses to
// be replaced: the new file needs none.
bool ReplacementFile::TakeModeOf(const std::filesystem::path&) {
    return true;
}

bool ReplacementFile::Flush() {
    return ::_commit(fd_) == 0;
}

// Windows renames only a closed file, so the file is closed first. The rename
// is write-through: the new name is on the disk when the call returns.
bool ReplacementFile::RenameTo(const std::filesystem::path& target) {
    ::_close(fd_);
    fd_ = -1;
    renamed_ = ::MoveFileExW(name_.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!renamed_) {
        errno = ::GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    }
    return renamed_;
}

// The write-through rename has already put the folder's entry on the disk.
bool FlushFolder(const std::filesystem::path&) {
    return true;
}

} // namespace corvennel
