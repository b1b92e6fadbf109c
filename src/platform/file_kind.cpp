/*
 * Turns the type bits of a file mode into words for messages that refuse a file.
 */
#include "platform/file_kind.h"

#include <sys/stat.h>

namespace corvennel {

const char* FileKindName(mode_t mode) {
    if (S_ISREG(mode)) {
        return "a regular file";
    }
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    // Windows has neither sockets nor links among its file modes.
#ifdef S_ISSOCK
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
#endif
#ifdef S_ISLNK
    // Reached only with a mode from lstat, since stat follows a link and reports the file it leads
    // to.
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
#endif
    return "not a regular file";
}

std::string NotARegularFile(mode_t mode) {
    return std::string("it is ") + FileKindName(mode) + ", not a regular file";
}

} // namespace corvennel
