#include "platform/open_file.h"

#include "platform/file_kind.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvennel {

// The look before the open keeps devices from being opened at all; O_NONBLOCK
// keeps a FIFO that appears in between from blocking the open.
int OpenRegularFile(const std::filesystem::path& path, std::string& why) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        why = NotARegularFile(info.st_mode);
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = NotARegularFile(info.st_mode);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace corvennel
