#pragma once

#include <filesystem>

namespace corvennel::artgen {

// Writes textures.bmp and textures-high.bmp into `outDir` and every built-in picture into
// `outDir`/pictures. Returns false when a file cannot be written.
bool WriteArt(const std::filesystem::path& outDir);

} // namespace corvennel::artgen
