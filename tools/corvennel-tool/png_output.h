#pragma once

#include "surface/surface24.h"

#include <cstdint>
#include <string>

namespace corvennel::tool {

// Saves width x height pixels of `rows` (bytes blue, green, red) as a 24-bit
// PNG, safely; false with a message in `error` on failure.
bool WritePng(const std::string& path, const PixelRows& rows, int width, int height,
              std::string& error);

// The same for pixels 0xFFRRGGBB, rows `stride` pixels apart.
bool WritePng32(const std::string& path, const std::uint32_t* pixels, std::ptrdiff_t stride,
                int width, int height, std::string& error);

} // namespace corvennel::tool
