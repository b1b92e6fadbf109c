#pragma once

#include <cstdint>

namespace corvennel {

// One 540-pixel view row from one 120-pixel frame row of blue, green, red
// bytes: frame pixel s covers view columns ceil(9 s / 2) onward, 5 columns for
// even s and 4 for odd s (540 / 120 = 4.5). Every version reads up to 363
// bytes of the frame row (121 pixels) and writes exactly one view row.

// View pixels of 3 bytes, blue, green, red, as the frame's.
void StretchRow24(const std::uint8_t* frameRow, std::uint8_t* viewRow);

// View pixels of 32 bits, 0xFFRRGGBB.
void StretchRow32(const std::uint8_t* frameRow, std::uint32_t* viewRow);

// The versions above choose, on the first call, byte shuffles when the
// processor has SSSE3 and plain code otherwise. Both are named here so that
// tests can hold one against the other.
void StretchRow24Plain(const std::uint8_t* frameRow, std::uint8_t* viewRow);
void StretchRow32Plain(const std::uint8_t* frameRow, std::uint32_t* viewRow);
// False, and nothing written, where the processor lacks SSSE3.
bool StretchRow24Shuffled(const std::uint8_t* frameRow, std::uint8_t* viewRow);
bool StretchRow32Shuffled(const std::uint8_t* frameRow, std::uint32_t* viewRow);

} // namespace corvennel
