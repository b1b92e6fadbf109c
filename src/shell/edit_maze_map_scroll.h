#pragma once

#include "editor/map_view.h"

class QScrollBar;

namespace corvennel {

// The map view's scroll bars, HScroll1 across and VScroll1 down. They hold
// the view's scroll offsets and keep them within the scrolled cells at the
// view's zoom. Nothing here tells their listeners.
class MapScrollBars {
  public:
    MapScrollBars(QScrollBar* across, QScrollBar* down) : across_(across), down_(down) {}

    // Fits the ranges and steps to `cellPixels` a cell: a step is a cell, a
    // page four. Values outside the new ranges are pulled back into them.
    void FitZoom(int cellPixels);
    // Moves the bars to the offsets (x, y), as far as they reach.
    void MoveTo(int x, int y);
    // The view at `cellPixels` a cell with the offsets the bars hold.
    MapView View(int cellPixels) const;

  private:
    QScrollBar* across_;
    QScrollBar* down_;
};

} // namespace corvennel
