#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvennel {

// The path named by `text`. The game's narrow strings are UTF-8 on every
// platform, whatever the system's own code page.
std::filesystem::path PathFromUtf8(std::string_view text);

// The UTF-8 text of `path`, for messages and the game's narrow strings.
std::string Utf8Of(const std::filesystem::path& path);

} // namespace corvennel
