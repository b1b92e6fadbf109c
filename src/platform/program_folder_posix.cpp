/*
 * Finds the program's folder through the /proc/self/exe link; if that cannot be read, the path is
 * empty.
 */
#include "platform/program_folder.h"

#include <system_error>

namespace corvennel {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

} // namespace corvennel
