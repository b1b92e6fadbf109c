#pragma once

#include <filesystem>
#include <string>

namespace corvennel {

// Opens the regular file at `path` for reading, in binary mode, not inherited
// by child processes: a descriptor for read() and close(), or -1 with `why`
// set to the reason in words ("it is a FIFO, not a regular file", or the
// system's words). Anything but a regular file is refused without blocking.
int OpenRegularFile(const std::filesystem::path& path, std::string& why);

} // namespace corvennel
