#include "shell/window_scale.h"

#include <algorithm>
#include <cmath>

namespace corvennel {

int LargestScaleThatFits(PixelSize content, PixelSize space) {
    if (content.width <= 0 || content.height <= 0) {
        return 1;
    }
    return std::max(1, std::min(space.width / content.width, space.height / content.height));
}

bool WindowScaleFits(int scale, PixelSize content, PixelSize space) {
    if (scale < kSmallestWindowScale || scale > kLargestWindowScale) {
        return false;
    }
    return scale == 1 || scale <= LargestScaleThatFits(content, space);
}

int FittingWindowScale(int wanted, PixelSize content, PixelSize space) {
    int scale = std::clamp(wanted, kSmallestWindowScale, kLargestWindowScale);
    while (!WindowScaleFits(scale, content, space)) {
        --scale;
    }
    return scale;
}

PixelPoint CentredOffset(PixelSize content, int scale, PixelSize area) {
    // Whole pixels, so that every content pixel lands on a whole square.
    const int left = std::max(0, (area.width - content.width * scale) / 2);
    const int top = std::max(0, (area.height - content.height * scale) / 2);
    return {static_cast<double>(left), static_cast<double>(top)};
}

PixelPoint ContentPointAt(PixelPoint point, PixelPoint offset, int scale) {
    // Whole content pixels, as the mouse gives them on the unscaled window.
    return {std::floor((point.x - offset.x) / scale), std::floor((point.y - offset.y) / scale)};
}

namespace {

// The start of a span `length` long moved as little as possible to lie within
// the span from `areaStart`, `areaLength` long; its start when it cannot.
int KeptStart(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

PixelRect KeptWithin(PixelRect window, PixelRect area) {
    window.left = KeptStart(window.left, window.width, area.left, area.width);
    window.top = KeptStart(window.top, window.height, area.top, area.height);
    return window;
}

} // namespace corvennel
