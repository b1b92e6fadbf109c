#include "render/row_stretch.h"

#include "render/render_state.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define CORVENNEL_SHUFFLES 1
#endif

namespace corvennel {

namespace {

// The frame pixel shown in view column c: the inverse of c = ceil(9 s / 2).
constexpr int FramePixelOf(int column) {
    return 2 * column / 9;
}

// How a view row is cut into 16-byte stores, each one byte shuffle of the 16
// frame-row bytes starting at `from`. The last store is moved back to end on
// the row's last byte, and a read never starts beyond byte 363 - 16.
template <int kViewBytes> struct ShufflePlan {
    static constexpr int kRowBytes = kViewWidth * kViewBytes;
    static constexpr int kStores = (kRowBytes + 15) / 16;
    static constexpr int kReadable = (kFrameWidth + 1) * 3;
    std::array<std::array<std::uint8_t, 16>, kStores> masks{};
    std::array<int, kStores> from{};
    std::array<int, kStores> to{};
};

// A 4-byte view pixel takes the frame's three bytes and a zero (0x80 in a
// shuffle mask), over which the opaque alpha is laid afterwards.
template <int kViewBytes> constexpr ShufflePlan<kViewBytes> MakePlan() {
    using Plan = ShufflePlan<kViewBytes>;
    Plan plan;
    for (int k = 0; k < Plan::kStores; ++k) {
        const int to = std::min(16 * k, Plan::kRowBytes - 16);
        const int from = std::min(3 * FramePixelOf(to / kViewBytes), Plan::kReadable - 16);
        plan.to[k] = to;
        plan.from[k] = from;
        for (int i = 0; i < 16; ++i) {
            const int byte = to + i;
            const int channel = byte % kViewBytes;
            plan.masks[k][i] = channel == 3
                                   ? 0x80
                                   : static_cast<std::uint8_t>(3 * FramePixelOf(byte / kViewBytes) +
                                                               channel - from);
        }
    }
    return plan;
}

constexpr ShufflePlan<3> kPlan24 = MakePlan<3>();
constexpr ShufflePlan<4> kPlan32 = MakePlan<4>();

#ifdef CORVENNEL_SHUFFLES
// Kept out of the optimizer's view of its callers: GCC 12 at -O1 and above
// takes this SSSE3 function for one without effects and drops the call,
// leaving the row unwritten (test_row_stretch_optimized checks it).
template <int kViewBytes>
#ifndef __clang__
[[gnu::noipa]]
#endif
[[gnu::target("ssse3")]] void
Shuffle(const ShufflePlan<kViewBytes>& plan, const std::uint8_t* frameRow, std::uint8_t* viewRow,
        __m128i over) {
    for (int k = 0; k < ShufflePlan<kViewBytes>::kStores; ++k) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(frameRow + plan.from[k]));
        const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&plan.masks[k]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(viewRow + plan.to[k]),
                         _mm_or_si128(_mm_shuffle_epi8(bytes, mask), over));
    }
}

bool HasShuffles() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#else
bool HasShuffles() {
    return false;
}
#endif

// An opaque 32-bit pixel from the blue, green, red bytes at `p`.
std::uint32_t Pixel32(const std::uint8_t* p) {
    return 0xFF000000u | p[0] | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16;
}

} // namespace

void StretchRow24Plain(const std::uint8_t* frameRow, std::uint8_t* viewRow) {
    // Each pair of frame pixels becomes 27 bytes, written as overlapping
    // 8-byte stores of one pixel repeated (B G R B G R B G); the last pair,
    // whose stores would spill beyond the row, goes pixel by pixel.
    constexpr std::uint64_t kPixel = 0xFFFFFF;
    constexpr std::uint64_t kRepeat = 0x0001'000001'000001;
    std::uint8_t* to = viewRow;
    const std::uint8_t* from = frameRow;
    for (int s = 0; s < kFrameWidth - 2; s += 2, from += 6, to += 27) {
        std::uint64_t pair;
        std::memcpy(&pair, from, 8);
        const std::uint64_t left = (pair & kPixel) * kRepeat;
        const std::uint64_t right = ((pair >> 24) & kPixel) * kRepeat;
        std::memcpy(to, &left, 8);
        std::memcpy(to + 6, &left, 8);
        std::memcpy(to + 12, &left, 8);
        std::memcpy(to + 15, &right, 8);
        std::memcpy(to + 21, &right, 8);
    }
    for (int column = 9 * (kFrameWidth - 2) / 2; column < kViewWidth; ++column) {
        std::memcpy(viewRow + 3 * column, frameRow + 3 * FramePixelOf(column), 3);
    }
}

void StretchRow32Plain(const std::uint8_t* frameRow, std::uint32_t* viewRow) {
    for (int s = 0; s < kFrameWidth; s += 2, frameRow += 6, viewRow += 9) {
        std::fill_n(viewRow, 5, Pixel32(frameRow));
        std::fill_n(viewRow + 5, 4, Pixel32(frameRow + 3));
    }
}

bool StretchRow24Shuffled(const std::uint8_t* frameRow, std::uint8_t* viewRow) {
#ifdef CORVENNEL_SHUFFLES
    if (HasShuffles()) {
        Shuffle(kPlan24, frameRow, viewRow, _mm_setzero_si128());
        return true;
    }
#endif
    (void)frameRow;
    (void)viewRow;
    return false;
}

bool StretchRow32Shuffled(const std::uint8_t* frameRow, std::uint32_t* viewRow) {
#ifdef CORVENNEL_SHUFFLES
    if (HasShuffles()) {
        Shuffle(kPlan32, frameRow, reinterpret_cast<std::uint8_t*>(viewRow),
                _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        return true;
    }
#endif
    (void)frameRow;
    (void)viewRow;
    return false;
}

void StretchRow24(const std::uint8_t* frameRow, std::uint8_t* viewRow) {
    if (!StretchRow24Shuffled(frameRow, viewRow)) {
        StretchRow24Plain(frameRow, viewRow);
    }
}

void StretchRow32(const std::uint8_t* frameRow, std::uint32_t* viewRow) {
    if (!StretchRow32Shuffled(frameRow, viewRow)) {
        StretchRow32Plain(frameRow, viewRow);
    }
}

} // namespace corvennel
