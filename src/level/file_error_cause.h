#pragma once

#include <filesystem>
#include <string>

namespace corvennel {

// Why a file in `folder` could not be written, from the system's error number
// `errnum`, as a sentence for a message box: "The disk is full.", "The disk
// is read-only.", "The folder /home/ann/levels may not be written to."...
std::string FileErrorCause(int errnum, const std::filesystem::path& folder);

} // namespace corvennel
