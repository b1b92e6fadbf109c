#pragma once

#include <filesystem>

namespace corvennel {

// The folder that holds the running program's own file, or an empty path when
// the system does not tell.
std::filesystem::path ProgramFolder();

} // namespace corvennel
