/*
 * Shows the strip's tiles as a grid and turns a click into a tile code, which is the tile's left
 * edge on the strip in pixels. Painting and clicks both place tiles through TileRect, so they
 * agree at every scale. A click only emits tileChosen; the outline moves when ShowChosen is
 * called.
 */
#include "shell/tile_palette.h"

#include "editor/map_view.h"
#include "shell/edit_maze_layout.h"

#include <QMouseEvent>
#include <QPainter>

namespace corvennel {

namespace {

// Room between the tiles, in palette pixels at 1x, so the outline of the
// chosen tile shows all round it.
constexpr int kGap = 3;
// From one tile's left edge to the next: 25 + 3 = 28.
constexpr int kPitch = kMapCellPixels + kGap;

} // namespace

TilePalette::TilePalette(const QImage& tiles, QWidget* parent)
    : QWidget(parent, Qt::Tool), tiles_(tiles), tileCount_(tiles.width() / kMapCellPixels) {
    setObjectName("TilePalette");
    setWindowTitle("Tile Palette");
    SetScale(1);
}

void TilePalette::SetScale(int scale) {
    scale_ = std::max(1, scale);
    // Rounded up so a part-filled last row gets its room: 13 tiles in 6 columns take 18 / 6 = 3
    // rows. The extra kGap below closes the right and bottom edges.
    const int rows = (tileCount_ + kColumns - 1) / kColumns;
    setFixedSize(QSize(kColumns * kPitch + kGap, rows * kPitch + kGap) * scale_);
    update();
}

void TilePalette::ShowChosen(std::int16_t tile) {
    chosen_ = tile;
    update();
}

QRect TilePalette::TileRect(std::int16_t tile) const {
    // Code 175 is index 7, so column 1 and row 1, at (31, 31) before scaling.
    const int index = tile / kMapCellPixels;
    const QPoint at(kGap + (index % kColumns) * kPitch, kGap + (index / kColumns) * kPitch);
    return {at * scale_, QSize(kMapCellPixels, kMapCellPixels) * scale_};
}

void TilePalette::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int index = 0; index < tileCount_; ++index) {
        const auto tile = static_cast<std::int16_t>(index * kMapCellPixels);
        painter.drawImage(TileRect(tile), tiles_, QRect(tile, 0, kMapCellPixels, kMapCellPixels));
    }
    // The initial -1 and a code past the strip's end get no outline.
    if (chosen_ >= 0 && chosen_ / kMapCellPixels < tileCount_) {
        // One palette pixel outside the tile, within the gap of 3, so the outline covers no tile.
        const QRect around = TileRect(chosen_).adjusted(-scale_, -scale_, scale_, scale_);
        painter.fillRect(around.left(), around.top(), around.width(), scale_, kTileCursorColour);
        // QRect::bottom() is top + height - 1, so the + 1 ends this bar on the rectangle's last
        // row; right() below works the same way.
        painter.fillRect(around.left(), around.bottom() - scale_ + 1, around.width(), scale_,
                         kTileCursorColour);
        painter.fillRect(around.left(), around.top(), scale_, around.height(), kTileCursorColour);
        painter.fillRect(around.right() - scale_ + 1, around.top(), scale_, around.height(),
                         kTileCursorColour);
    }
}

void TilePalette::mousePressEvent(QMouseEvent* event) {
    for (int index = 0; index < tileCount_; ++index) {
        const auto tile = static_cast<std::int16_t>(index * kMapCellPixels);
        // A click in a gap lies in no tile's rectangle and chooses nothing.
        if (TileRect(tile).contains(event->position().toPoint())) {
            emit tileChosen(tile);
            return;
        }
    }
}

} // namespace corvennel
