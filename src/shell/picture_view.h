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
class PictureView : public QWidget {
    Q_OBJECT
  public:
    // Draws the box's whole picture, its own size, as pixels 0xFFRRGGBB with
    // rows `stride` bytes apart.
    using LivePicture = std::function<void(std::uint32_t* pixels, std::ptrdiff_t stride)>;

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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Draws the live picture straight into the pixels `painter` paints on,
    // when they allow it; false when they do not.
    bool DrawLiveInPlace(QPainter& painter, const QPaintEvent& event) const;
    void DrawLiveIntoImage() const;

    mutable QImage image_;
    LivePicture live_;
    QSize liveSize_;
    mutable bool imageStale_ = false;
};

} // namespace corvennel
