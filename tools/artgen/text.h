#pragma once

#include <string>
#include <vector>

namespace corvennel::artgen {

// Coverage of a line of text: one value from 0 to 1 per pixel, top row first.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<double> coverage;

    double at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0.0;
        }
        return coverage[static_cast<std::size_t>(y * width + x)];
    }
};

// The bold DejaVu Sans font file, loaded by path so the result does not
// depend on the machine's font configuration.
constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Rasterises `text` in the font file at `pixelHeight` (ascent to descent),
// with `spacing` extra pixels between letters. The mask is as wide as the
// text and as high as the font's line. Returns an empty mask when the font
// cannot be read.
TextMask RenderText(const char* fontFile, const std::string& text, double pixelHeight,
                    double spacing = 0.0);

} // namespace corvennel::artgen
