#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "render/pixel_fade.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvennel {

// Four neighbouring pixels of a row written by two 8-byte stores: what any
// machine can do.
inline void StoreFourPortable(std::uint32_t* to, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                              std::uint32_t d) {
    const bool little = std::endian::native == std::endian::little;
    const std::uint64_t low = little ? a | std::uint64_t{b} << 32 : b | std::uint64_t{a} << 32;
    const std::uint64_t high = little ? c | std::uint64_t{d} << 32 : d | std::uint64_t{c} << 32;
    std::memcpy(to, &low, sizeof low);
    std::memcpy(to + 2, &high, sizeof high);
}

#if defined(__SSE2__)
// Four neighbouring pixels side by side in one register.
inline __m128i FourInOne(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const __m128i ab = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                          _mm_cvtsi32_si128(static_cast<int>(b)));
    const __m128i cd = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(c)),
                                          _mm_cvtsi32_si128(static_cast<int>(d)));
    return _mm_unpacklo_epi64(ab, cd);
}
#endif

// Four neighbouring pixels of a row, written together: one 16-byte store
// where the machine has SSE2 (every x86-64 does), two 8-byte ones elsewhere.
// Column-wise drawing pays for each store it makes far more than for its
// width, so a quarter as many stores is most of what a quad of columns saves.
inline void StoreFour(std::uint32_t* to, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                      std::uint32_t d) {
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), FourInOne(a, b, c, d));
#else
    StoreFourPortable(to, a, b, c, d);
#endif
}

// Four neighbouring pixels, each faded into the backdrop by its own fog:
// weight 0 (none) to 256 (all backdrop) and the colour it fades into, as
// Blend fades one. Every term of that sum fits in 16 bits (at most
// 255 x 256), so SSE2 fades the four pixels' channels together exactly.
class FourFade {
  public:
    FourFade(const std::array<std::uint32_t, 4>& weights,
             const std::array<std::uint32_t, 4>& colours) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            terms_[lane] = FogTermsOf(weights[lane], colours[lane]);
        }
#if defined(__SSE2__)
        keepLow_ = KeepTerms(weights[0], weights[1]);
        keepHigh_ = KeepTerms(weights[2], weights[3]);
        addLow_ = BackdropTerms(weights, colours, 0, 1);
        addHigh_ = BackdropTerms(weights, colours, 2, 3);
#endif
    }

    // a to d faded, written together.
    void Store(std::uint32_t* to, std::uint32_t a, std::uint32_t b, std::uint32_t c,
               std::uint32_t d) const {
#if defined(__SSE2__)
        const __m128i texels = FourInOne(a, b, c, d);
        const __m128i zero = _mm_setzero_si128();
        const __m128i low = Fade(_mm_unpacklo_epi8(texels, zero), keepLow_, addLow_);
        const __m128i high = Fade(_mm_unpackhi_epi8(texels, zero), keepHigh_, addHigh_);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_or_si128(_mm_packus_epi16(low, high), opaque));
#else
        StorePortable(to, a, b, c, d);
#endif
    }

    // The same, a pixel at a time: what any machine can do.
    void StorePortable(std::uint32_t* to, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       std::uint32_t d) const {
        StoreFourPortable(to, Blend(a, terms_[0]), Blend(b, terms_[1]), Blend(c, terms_[2]),
                          Blend(d, terms_[3]));
    }

  private:
#if defined(__SSE2__)
    // Each channel of two pixels, widened to 16 bits: (t x keep + add) / 256.
    static __m128i Fade(__m128i channels, __m128i keep, __m128i add) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(channels, keep), add), 8);
    }

    // 256 - weight for the four channels of two pixels.
    static __m128i KeepTerms(std::uint32_t first, std::uint32_t second) {
        const auto keep = [](std::uint32_t weight) { return static_cast<short>(256 - weight); };
        return _mm_set_epi16(keep(second), keep(second), keep(second), keep(second), keep(first),
                             keep(first), keep(first), keep(first));
    }

    // b x weight for the channels of two pixels (blue, green, red, alpha from
    // the lowest byte up; alpha ends opaque whatever its sum).
    static __m128i BackdropTerms(const std::array<std::uint32_t, 4>& weights,
                                 const std::array<std::uint32_t, 4>& colours, std::size_t first,
                                 std::size_t second) {
        const auto term = [&](std::size_t lane, int shift) {
            return static_cast<short>((colours[lane] >> shift & 0xFFu) * weights[lane]);
        };
        return _mm_set_epi16(0, term(second, 16), term(second, 8), term(second, 0), 0,
                             term(first, 16), term(first, 8), term(first, 0));
    }

    __m128i keepLow_;
    __m128i keepHigh_;
    __m128i addLow_;
    __m128i addHigh_;
#endif
    std::array<FogTerms, 4> terms_;
};

} // namespace corvennel
