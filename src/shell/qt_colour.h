#pragma once

#include <QColor>

#include <cstdint>

namespace corvennel {

// The Qt colour of a packed 0x00BBGGRR game colour.
inline QColor QtColour(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The packed 0x00BBGGRR game colour of a Qt colour.
inline std::int32_t PackedColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace corvennel
