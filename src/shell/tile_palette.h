#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace corvennel {

// Tools > "Tile Palette": every tile of the strip at once, in rows, the chosen
// one outlined; a click chooses a tile. It is drawn at the editor's window
// size, its tiles as square blocks of pixels.
class TilePalette : public QWidget {
    Q_OBJECT
  public:
    // Tiles per row of the palette.
    static constexpr int kColumns = 6;

    // `tiles` is the strip's picture: tiles 25 pixels wide side by side.
    TilePalette(const QImage& tiles, QWidget* parent);

    // Shows the palette `scale` times as large (1 to 3, or more in full screen).
    void SetScale(int scale);
    // Outlines the tile of code `tile` (25 times its place on the strip).
    void ShowChosen(std::int16_t tile);
    int TileCount() const { return tileCount_; }
    // Where the tile of code `tile` lies on the palette, in its own pixels.
    QRect TileRect(std::int16_t tile) const;

  signals:
    void tileChosen(std::int16_t tile);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QImage tiles_;
    int tileCount_;
    int scale_ = 1;
    std::int16_t chosen_ = -1;
};

} // namespace corvennel
