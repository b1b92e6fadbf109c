#pragma once

#include <sys/types.h>

namespace corvennel {

// What a file of mode `mode` is, in words for messages: "a directory", "a FIFO"...
const char* FileKindName(mode_t mode);

} // namespace corvennel
