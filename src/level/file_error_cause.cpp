/*
 * Turns an errno value into a sentence for the player, with the system's own text for codes that
 * have no wording here.
 */
#include "level/file_error_cause.h"

#include "platform/utf8_path.h"

#include <cerrno>
#include <cstring>

namespace corvennel {

std::string FileErrorCause(int errnum, const std::filesystem::path& folder) {
    const std::string where = Utf8Of(folder);
    switch (errnum) {
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines EDQUOT; a used-up quota reads as a full disk.
    case EDQUOT:
#endif
        return "The disk is full.";
    case EROFS: return "The disk is read-only.";
    case EFBIG: return "The file is larger than this program may write.";
    case EACCES:
    case EPERM: return "The folder " + where + " may not be written to.";
    case ENOENT: return "The folder " + where + " does not exist.";
    case ENOTDIR:
    case EEXIST: return "A file stands in the way of the folder " + where + ".";
    default: {
        // Copied at once, since a later strerror call may overwrite its buffer.
        std::string text = std::strerror(errnum);
        return text + ".";
    }
    }
}

} // namespace corvennel
