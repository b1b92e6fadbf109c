#include "render/high_atlas.h"

namespace corvennel {

namespace {

// Side 1's brightness in tenths of side 0's, as in the classic atlas.
constexpr std::uint32_t kSideOneTenths = 7;
// A pixel of the mask at least this bright lets the view through.
constexpr std::uint8_t kMaskOpen = 128;
// How far the exit door's frame glows toward white, in eighths of the way:
// told apart by its light, not its colour alone.
constexpr std::uint32_t kGlowEighths = 3;

// A channel lit kGlowEighths of the way toward white.
std::uint32_t Glow(std::uint32_t channel) {
    return channel + (255 - channel) * kGlowEighths / 8;
}

std::uint32_t GlowingTexel(std::uint32_t texel) {
    return 0xFF000000u | Glow(texel >> 16 & 0xFFu) << 16 | Glow(texel >> 8 & 0xFFu) << 8 |
           Glow(texel & 0xFFu);
}

std::uint32_t Shade(std::uint8_t channel, int side) {
    return side == 0 ? channel : (channel * kSideOneTenths + 5) / 10;
}

// The picture's pixel (x, y) as 0xFFRRGGBB, shaded for `side`.
std::uint32_t TexelAt(const DecodedImage& picture, int x, int y, int side) {
    const std::uint8_t* p =
        picture.bgr.data() + (static_cast<std::size_t>(y) * picture.width + x) * 3;
    return 0xFF000000u | Shade(p[2], side) << 16 | Shade(p[1], side) << 8 | Shade(p[0], side);
}

void CopyLevel(const DecodedImage& picture, int level, HighAtlas& atlas) {
    const int size = kHighLevelSizes[level];
    const int top = kHighLevelRows[level];
    std::uint32_t* to = atlas.texels.data() + atlas.levelStart[level];
    for (int side = 0; side < 2; ++side) {
        for (int slot = 0; slot < kHighSlots; ++slot) {
            for (int u = 0; u < size; ++u) {
                for (int v = 0; v < size; ++v) {
                    std::uint32_t texel = TexelAt(picture, slot * size + u, top + v, side);
                    const bool open =
                        picture.bgr[(static_cast<std::size_t>(top + v) * picture.width +
                                     kHighMaskSlot * size + u) *
                                    3] >= kMaskOpen;
                    if (slot == kHighDoorSlot) {
                        texel = open ? texel & 0x00FFFFFFu : GlowingTexel(texel);
                    }
                    *to++ = texel;
                }
            }
        }
    }
}

} // namespace

bool BuildHighAtlas(const DecodedImage& picture, HighAtlas& atlas) {
    atlas.texels.clear();
    if (picture.width != kHighAtlasWidth || picture.height != kHighAtlasHeight ||
        picture.bgr.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
        return false;
    }
    std::size_t total = 0;
    for (int level = 0; level < kHighLevels; ++level) {
        atlas.levelStart[level] = total;
        const auto size = static_cast<std::size_t>(kHighLevelSizes[level]);
        total += 2 * kHighSlots * size * size;
    }
    atlas.texels.resize(total);
    for (int level = 0; level < kHighLevels; ++level) {
        CopyLevel(picture, level, atlas);
    }
    return true;
}

bool LoadHighAtlas(const std::filesystem::path& path, HighAtlas& atlas) {
    atlas.texels.clear();
    // The headers first: a picture of any other size or depth is refused
    // before it costs memory or time.
    BmpHeader header;
    if (!ReadBmpFileHeader(path, header) || header.width != kHighAtlasWidth ||
        header.height != kHighAtlasHeight ||
        (header.bitsPerPixel != 24 && header.bitsPerPixel != 32)) {
        return false;
    }
    DecodedImage picture;
    if (!DecodeBmpFile(path, picture)) {
        return false;
    }
    return BuildHighAtlas(picture, atlas);
}

} // namespace corvennel
