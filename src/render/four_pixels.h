#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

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

// Four neighbouring pixels of a row, written together: one 16-byte store
// where the machine has SSE2 (every x86-64 does), two 8-byte ones elsewhere.
// Column-wise drawing pays for each store it makes far more than for its
// width, so a quarter as many stores is most of what a quad of columns saves.
inline void StoreFour(std::uint32_t* to, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                      std::uint32_t d) {
#if defined(__SSE2__)
    const __m128i ab = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                          _mm_cvtsi32_si128(static_cast<int>(b)));
    const __m128i cd = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(c)),
                                          _mm_cvtsi32_si128(static_cast<int>(d)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi64(ab, cd));
#else
    StoreFourPortable(to, a, b, c, d);
#endif
}

} // namespace corvennel
