/*
 * Finds the folder of the running executable, through GetModuleFileNameW on Windows and the
 * /proc/self/exe link elsewhere; a failed lookup gives an empty path.
 */
#include "level/program_folder.h"

#include <system_error>

#ifdef _WIN32
#include <string>
#include <windows.h>
#endif

namespace corvennel {

#ifdef _WIN32

std::filesystem::path ProgramFolder() {
    // Long folder names need more than MAX_PATH; the buffer grows until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer size means the name was cut short: 260 characters then
        // become 520 and the call is repeated.
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

#else

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

#endif

} // namespace corvennel
