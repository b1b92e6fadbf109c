/*
 * Turns a line of text into a coverage mask using stb_truetype, whose implementation is compiled
 * in here with static linkage. RenderText loads the font file, measures where each letter starts,
 * sizes the mask from the final pen position and then adds the glyphs one by one. Measuring and
 * drawing share the same fractional pen positions, so spacing stays even at small sizes.
 */
#include "text.h"

#include <cmath>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace corvennel::artgen {

namespace {

// A file that cannot be opened yields an empty vector, which RenderText checks for.
std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TextMask RenderText(const char* fontFile, const std::string& text, double pixelHeight,
                    double spacing) {
    // The font info points into this buffer rather than copying it, so data must outlive every
    // stbtt call below.
    const std::vector<unsigned char> data = ReadFile(fontFile);
    stbtt_fontinfo font;
    if (data.empty() || !stbtt_InitFont(&font, data.data(), 0)) {
        return {};
    }
    const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeight));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    const int baseline = static_cast<int>(std::ceil(ascent * scale));

    // First pass measures the pen positions, the second draws each glyph at its own.
    std::vector<double> pens;
    double pen = 1.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        pens.push_back(pen);
        int advance = 0, bearing = 0;
        // Each char is passed as one code point, so text must be plain ASCII.
        stbtt_GetCodepointHMetrics(&font, text[i], &advance, &bearing);
        pen += advance * scale + spacing;
        if (i + 1 < text.size()) {
            pen += scale * stbtt_GetCodepointKernAdvance(&font, text[i], text[i + 1]);
        }
    }
    TextMask mask;
    // The last letter's trailing spacing is taken off again. Two letters advancing 10.4 pixels
    // with spacing 1 and no kerning start at 1 and 12.4 and end at 23.8, giving a width of 23 + 2
    // = 25.
    mask.width = static_cast<int>(std::ceil(pen - spacing)) + 2;
    mask.height = baseline + static_cast<int>(std::ceil(-descent * scale)) + 1;
    mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0.0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The whole part of the pen places the bitmap and the fraction is rendered into the glyph:
        // 12.4 becomes column 12 with a shift of 0.4.
        const int penX = static_cast<int>(std::floor(pens[i]));
        const float shiftX = static_cast<float>(pens[i] - penX);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&font, text[i], scale, scale, shiftX, 0, &x0, &y0, &x1,
                                            &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A space has no bitmap, but its advance is already in the pen positions.
        if (w <= 0 || h <= 0) {
            continue;
        }
        std::vector<unsigned char> glyph(static_cast<std::size_t>(w * h));
        stbtt_MakeCodepointBitmapSubpixel(&font, glyph.data(), w, h, w, scale, scale, shiftX, 0,
                                          text[i]);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int mx = penX + x0 + x, my = baseline + y0 + y;
                if (mx >= 0 && my >= 0 && mx < mask.width && my < mask.height) {
                    double& c = mask.coverage[static_cast<std::size_t>(my * mask.width + mx)];
                    // Neighbouring glyph boxes can overlap, so coverage adds up, capped at 1,
                    // instead of overwriting the earlier letter.
                    c = std::min(1.0, c + glyph[static_cast<std::size_t>(y * w + x)] / 255.0);
                }
            }
        }
    }
    return mask;
}

} // namespace corvennel::artgen
