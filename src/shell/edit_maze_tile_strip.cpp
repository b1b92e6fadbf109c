/*
 * Keeps the chosen tile of the strip, outlines it and scrolls it into view. Presses, steps and
 * outside callers all end in Choose(), which limits the tile and then tells the listener.
 */
#include "shell/edit_maze_tile_strip.h"

#include "editor/map_editing.h"
#include "editor/map_view.h"
#include "shell/edit_maze_layout.h"
#include "shell/edit_picture_box.h"
#include "shell/surface_image.h"

#include <QScrollBar>

#include <algorithm>

namespace corvennel {

// The first Choose() reports to nobody, as no listener can be set yet.
EditMazeTileStrip::EditMazeTileStrip(EditPictureBox* strip, QScrollBar* scroll,
                                     const Surface24& tiles, QObject* parent)
    : QObject(parent), strip_(strip), scroll_(scroll), tileCount_(tiles.Width / kMapCellPixels) {
    QImage picture;
    CopySurfaceToImage(tiles, picture);
    strip_->SetImage(picture);
    strip_->resize(tiles.Width, tiles.Height);
    Choose(chosen_);
    connect(strip_, &EditPictureBox::MouseAt, this,
            [this](QPointF position, Qt::MouseButtons, Qt::KeyboardModifiers, bool pressed) {
                if (pressed) {
                    Choose(static_cast<std::int16_t>(TileUnderPointer(position.x())));
                }
            });
    connect(scroll, &QScrollBar::valueChanged, this,
            [this](int value) { strip_->move(-value, 0); });
}

// A tile's code is also its left edge on the strip in pixels. The inner max keeps the clamp's
// bounds in order when the strip has no whole tile.
void EditMazeTileStrip::Choose(std::int16_t tile) {
    const int last = (tileCount_ - 1) * kMapCellPixels;
    chosen_ = static_cast<std::int16_t>(std::clamp<int>(tile, 0, std::max(0, last)));
    strip_->SetOutline({chosen_, 0, kMapCellPixels, kMapCellPixels}, kTileCursorColour);
    // The strip shows as much as its scroll bar does not scroll past.
    const int shown = strip_->width() - scroll_->maximum();
    if (chosen_ < scroll_->value()) {
        scroll_->setValue(chosen_);
    } else if (chosen_ + kMapCellPixels > scroll_->value() + shown) {
        // Scrolls just far enough to bring the tile's right edge into view.
        scroll_->setValue(chosen_ + kMapCellPixels - shown);
    }
    if (onChosen_) {
        onChosen_(chosen_);
    }
}

// Choose() stops the step at either end: one to the left of code 0 stays at 0.
void EditMazeTileStrip::Step(int steps) {
    Choose(static_cast<std::int16_t>(chosen_ + steps * kMapCellPixels));
}

} // namespace corvennel
