#pragma once

#include "surface/bmp_decode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace corvennel {

// The high-detail atlas file: slots of 128 pixels and five smaller levels
// (64 down to 4) stacked below, side 0 only.
inline constexpr int kHighSlots = 28;
inline constexpr int kHighLevels = 6;
inline constexpr std::array<int, kHighLevels> kHighLevelSizes = {128, 64, 32, 16, 8, 4};
inline constexpr std::array<int, kHighLevels> kHighLevelRows = {0, 128, 192, 224, 240, 248};
inline constexpr int kHighAtlasWidth = kHighSlots * 128;
inline constexpr int kHighAtlasHeight = 252;
// Slots of the exit door and of its mask (white where the view behind shows).
inline constexpr int kHighDoorSlot = 26;
inline constexpr int kHighMaskSlot = 27;

// The atlas as the high view reads it: for each level, side and slot, the
// texture's columns one after the other, each column's texels top to bottom,
// as 0xFFRRGGBB. Side 1 (faces of constant y) is side 0 at 70 % brightness.
// The door slot's texels have alpha 0 where the mask lets the view through;
// the rest, the door's frame, glow: each channel 3/8 of the way to white.
struct HighAtlas {
    std::vector<std::uint32_t> texels; // empty until loaded
    std::array<std::size_t, kHighLevels> levelStart{};

    bool Loaded() const { return !texels.empty(); }

    // The `size` texels of column `u` of a slot at `level`.
    const std::uint32_t* Column(int level, int side, int slot, int u) const {
        const std::size_t size = static_cast<std::size_t>(kHighLevelSizes[level]);
        return texels.data() + levelStart[level] +
               ((static_cast<std::size_t>(side) * kHighSlots + slot) * size + u) * size;
    }
};

// Fills `atlas` from a decoded atlas picture of 3584 x 252; false (and the
// atlas left empty) for a picture of any other size.
bool BuildHighAtlas(const DecodedImage& picture, HighAtlas& atlas);

// Loads the atlas file at `path`; false (and the atlas left empty) when it
// cannot be read or is not a high-detail atlas: only a regular file is
// opened, and only one whose headers give 3584 x 252 at 24 or 32 bits a
// pixel is decoded.
bool LoadHighAtlas(const std::filesystem::path& path, HighAtlas& atlas);

} // namespace corvennel
