#pragma once

#include "surface/drawing_layer.h"
#include "surface/surface24.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvennel {

// The renderer's small frame as it was last presented. The 3D view keeps this
// copy and stretches it straight onto the screen when it is painted, so the
// large view is written once per pass, where the screen reads it, and a pass
// that renders without presenting (the one that reaches the exit) is not seen.
class PresentedFrame {
  public:
    // Keeps a copy of the frame's pixels; true when they differ from the copy
    // before, so a view that shows them has to be drawn again. A frame without
    // a bitmap, or too small to stretch, leaves the copy from before (false).
    bool Take(const Surface24& frame);

    // Stretches the kept frame onto 540 x 320 pixels 0xFFRRGGBB, `scale`
    // times as large, rows `stride` bytes apart; black when no frame was
    // taken yet.
    void StretchTo(std::uint32_t* pixels, std::ptrdiff_t stride, int scale = 1) const;

  private:
    std::vector<std::uint8_t> bytes_;
    PixelRows rows_;
};

} // namespace corvennel
