#pragma once

#include "surface/surface24.h"

#include <QObject>

#include <cstdint>
#include <functional>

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
    // Chooses the tile of code `tile` (kept on the strip) and scrolls the
    // strip to show it.
    void Choose(std::int16_t tile);
    // Chooses the tile `steps` places on, to the right when positive.
    void Step(int steps);
    // Called with the tile whenever one is chosen.
    void SetOnChosen(std::function<void(std::int16_t)> listener) {
        onChosen_ = std::move(listener);
    }
    int TileCount() const { return tileCount_; }

  private:
    EditPictureBox* strip_;
    QScrollBar* scroll_;
    int tileCount_;
    std::function<void(std::int16_t)> onChosen_;
    // The first wall tile: tile 0 is open floor in play.
    std::int16_t chosen_ = 25;
};

} // namespace corvennel
