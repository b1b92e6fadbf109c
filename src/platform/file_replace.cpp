/*
 * Sweeps leftover temporary files from a target's folder and writes new contents through the
 * descriptor a ReplacementFile holds.
 */
#include "platform/file_replace.h"

#include "platform/replacement_name.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace corvennel {

void RemoveStaleReplacements(const std::filesystem::path& target) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        if (IsReplacementName(it->path().filename(), target)) {
            RemoveIfUnowned(it->path());
        }
    }
}

bool ReplacementFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // One write may take only part: if 4 of 10 bytes went out, the last 6 go round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace corvennel
