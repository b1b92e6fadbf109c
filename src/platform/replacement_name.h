#pragma once

#include <cstddef>
#include <filesystem>

namespace corvennel {

// Characters a temporary file's name has after its prefix, as mkstemp's "XXXXXX".
inline constexpr std::size_t kReplacementSuffixLength = 6;
// Fresh temporary names a save tries before it gives up.
inline constexpr int kReplacementNameTries = 100;

// The folder `file` lies in: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Whether `name`, a file name, is that of a temporary file of a save of `target`:
// "." + target's name + "." + kReplacementSuffixLength characters.
bool IsReplacementName(const std::filesystem::path& name, const std::filesystem::path& target);

// A new random name for a temporary file of a save of `target`, beside it.
std::filesystem::path RandomReplacementName(const std::filesystem::path& target);

} // namespace corvennel
