#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace corvennel::testing {

// Things that can sit at a file's name without being a regular file.
enum class OddFile { Fifo, Directory, Device, Socket };

struct OddFileCase {
    const char* name;
    OddFile kind;
};

inline constexpr OddFileCase kOddFiles[] = {
    {"Fifo", OddFile::Fifo},
    {"Directory", OddFile::Directory},
    {"Device", OddFile::Device},
    {"Socket", OddFile::Socket},
};

#ifdef _WIN32

// Makes `kind` at `path`: on Windows only a folder can be made there. Returns
// an empty string, or why it cannot be made.
inline std::string MakeOddFile(const std::filesystem::path& path, OddFile kind) {
    if (kind != OddFile::Directory) {
        return "Windows has no FIFOs, devices or sockets in its folders";
    }
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return error ? error.message() : std::string();
}

// Whether `path` is still, itself, a thing of `kind`.
inline bool IsOddFile(const std::filesystem::path& path, OddFile kind) {
    std::error_code error;
    return kind == OddFile::Directory && std::filesystem::symlink_status(path, error).type() ==
                                             std::filesystem::file_type::directory;
}

#else

// Makes `kind` at `path`, inside a test's own folder. The device is a twin of
// the "full" device: endless zeros to read, no room to write. Returns an
// empty string, or why this machine does not allow it (a device needs root).
inline std::string MakeOddFile(const std::filesystem::path& path, OddFile kind) {
    int made = -1;
    switch (kind) {
    case OddFile::Fifo: made = ::mkfifo(path.c_str(), 0644); break;
    case OddFile::Directory: made = ::mkdir(path.c_str(), 0755); break;
    case OddFile::Device: made = ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)); break;
    case OddFile::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // The socket's file stays when the socket is closed.
        made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::close(fd);
        break;
    }
    }
    return made == 0 ? std::string() : std::string("cannot make it here: ") + std::strerror(errno);
}

// Whether `path` is still, itself, a thing of `kind`.
inline bool IsOddFile(const std::filesystem::path& path, OddFile kind) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return false;
    }
    switch (kind) {
    case OddFile::Fifo: return S_ISFIFO(info.st_mode);
    case OddFile::Directory: return S_ISDIR(info.st_mode);
    case OddFile::Device: return S_ISCHR(info.st_mode);
    case OddFile::Socket: return S_ISSOCK(info.st_mode);
    }
    return false;
}

#endif

// Names in `dir`, so a test can see that nothing was left behind.
inline std::size_t EntriesIn(const std::filesystem::path& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
}

} // namespace corvennel::testing
