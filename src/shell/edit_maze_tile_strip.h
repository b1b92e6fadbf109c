#pragma once

#include "surface/surface24.h"

#include <QObject>

#include <cstdint>

class QScrollBar;

namespace corvennel {

class EditPictureBox;

// The tile strip (picTileset) and its scroll bar (HScroll2): the tiles to
// paint with, the chosen one under the tile cursor; a press chooses the tile
// under the pointer.
class EditMazeTileStrip : public QObject {
  public:
    // Shows `tiles` on `strip`, which `scroll` moves sideways.
    EditMazeTileStrip(EditPictureBox* strip, QScrollBar* scroll, const Surface24& tiles,
                      QObject* parent);

    // The tile code the left button paints.
    std::int16_t Chosen() const { return chosen_; }

  private:
    void Choose(std::int16_t tile);

    EditPictureBox* strip_;
    // The first wall tile: tile 0 is open floor in play.
    std::int16_t chosen_ = 25;
};

} // namespace corvennel
