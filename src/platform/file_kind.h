#pragma once

#include <string>
#include <sys/types.h>

namespace corvennel {

// What a file of mode `mode` is, in words for messages: "a directory", "a FIFO"...
const char* FileKindName(mode_t mode);

// Why a file of mode `mode` is refused where a regular file belongs:
// "it is a FIFO, not a regular file".
std::string NotARegularFile(mode_t mode);

} // namespace corvennel
