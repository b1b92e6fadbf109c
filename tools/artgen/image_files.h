#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "image.h"

namespace corvennel::artgen {

// Writes an uncompressed 24-bit Windows bitmap, rows bottom-up, with fixed
// header fields so the same picture always gives the same bytes.
// Returns false when the file cannot be written.
bool WriteBmp24(const Image& img, const std::filesystem::path& file);

// Writes a 24-bit PNG with a fixed compression level and no metadata.
bool WritePngRgb(const Image& img, const std::filesystem::path& file);

// Writes a PNG with an alpha channel; `alpha` holds one byte per pixel, top row first.
bool WritePngRgba(const Image& img, const std::vector<std::uint8_t>& alpha,
                  const std::filesystem::path& file);

} // namespace corvennel::artgen
