#include "shell/edit_maze_tile_strip.h"

#include "editor/map_editing.h"
#include "editor/map_view.h"
#include "shell/edit_maze_layout.h"
#include "shell/edit_picture_box.h"
#include "shell/surface_image.h"

#include <QScrollBar>

namespace corvennel {

EditMazeTileStrip::EditMazeTileStrip(EditPictureBox* strip, QScrollBar* scroll,
                                     const Surface24& tiles, QObject* parent)
    : QObject(parent), strip_(strip) {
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

void EditMazeTileStrip::Choose(std::int16_t tile) {
    chosen_ = tile;
    strip_->SetOutline({chosen_, 0, kMapCellPixels, kMapCellPixels}, kTileCursorColour);
}

} // namespace corvennel
