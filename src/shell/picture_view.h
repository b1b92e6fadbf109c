#pragma once

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

class QPainter;

namespace corvennel {

// A picture box that keeps what was last drawn on it: it shows its image
// stretched to its own size by repeating pixels, never smoothed.
//
// A live picture is drawn anew each time the box is painted, straight into
// the window's own pixels when they are 32-bit and the whole box is being
// painted, so a picture that changes every pass costs one write and no copy.
//
// A window that shows the box scaled (PixelScaler) paints it itself through
// PaintScaled, and is told of each new picture instead of the box repainting.
class PictureView : public QWidget {
    Q_OBJECT
  public:
    // Draws the box's whole picture, its own size times `scale`, as pixels
    // 0xFFRRGGBB with rows `stride` bytes apart, each of its pixels a square
    // of scale x scale.
    using LivePicture =
        std::function<void(std::uint32_t* pixels, std::ptrdiff_t stride, int scale)>;

    explicit PictureView(QWidget* parent = nullptr);

    // Shows `image` from now on and repaints. The image must own its pixels.
    void SetImage(QImage image);
    // What the box shows, drawn from a live picture if it has one.
    const QImage& Image() const;
    // The shown image, to be drawn on in place without a copy; repaints soon.
    QImage& Canvas();

    // Shows what `draw` draws, a picture of `size`, from now on; RedrawLive()
    // repaints it.
    void SetLivePicture(QSize size, LivePicture draw);
    void RedrawLive();
    bool HasLivePicture() const { return live_ != nullptr; }

    // Paints the box `scale` times as large with its top-left corner at
    // `corner` of what `painter` paints on, where `region` (in the painter's
    // coordinates) is being painted.
    void PaintScaled(QPainter& painter, QPoint corner, int scale, const QRegion& region) const;
    // From now on each new picture calls `notice` instead of repainting the
    // box; an empty notice gives the repainting back to the box. The picture
    // the box has is shown anew either way.
    void RedirectChanges(std::function<void()> notice);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Shows a new picture: through the notice if there is one.
    void Changed();
    // Draws the live picture straight into the pixels `painter` paints on,
    // `scale` times as large at `target`, when they allow it; false when they
    // do not.
    bool DrawLiveInPlace(QPainter& painter, QRect target, int scale, const QRegion& region) const;
    void DrawLiveIntoImage() const;
    // The live picture at `scale` (2 or more), drawn anew when stale.
    const QImage& ScaledLiveImage(int scale) const;

    mutable QImage image_;
    LivePicture live_;
    QSize liveSize_;
    mutable bool imageStale_ = false;
    mutable QImage scaledImage_;
    mutable bool scaledStale_ = false;
    std::function<void()> notice_;
};

} // namespace corvennel
