#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace corvennel {

// A fingerprint of a level file's bytes (64-bit FNV-1a): the same bytes give
// the same fingerprint on every machine, and any change to the file almost
// surely another. Only the first kMaxLevelTextBytes bytes count, as only they
// can hold the level. Nothing when the file is not a regular file or cannot be read.
std::optional<std::uint64_t> LevelFingerprint(const std::filesystem::path& file);

// The fingerprint as 16 lowercase hexadecimal digits.
std::string FingerprintText(std::uint64_t fingerprint);

} // namespace corvennel
