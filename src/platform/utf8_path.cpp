#include "platform/utf8_path.h"

namespace corvennel {

// A path made from char would take the system's code page on Windows; char8_t
// text is UTF-8 everywhere, and on Linux it is taken byte for byte.
std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace corvennel
