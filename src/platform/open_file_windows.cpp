/*
 * Opens a file for reading only if it is a regular one, checking the path before the open and the
 * descriptor after it.
 */
#include "platform/open_file.h"

#include "platform/file_kind.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace corvennel {

int OpenRegularFile(const std::filesystem::path& path, std::string& why) {
    struct _stat64 info {};
    // A failed look falls through, so that the open supplies the reason.
    if (::_wstat64(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        why = NotARegularFile(info.st_mode);
        return -1;
    }
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    // The path may lead to another file since the first look, so the opened file itself is
    // checked.
    if (::_fstat64(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = NotARegularFile(info.st_mode);
        ::_close(fd);
        return -1;
    }
    return fd;
}

} // namespace corvennel
