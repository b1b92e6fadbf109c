#pragma once

#include <QImage>
#include <QWidget>

namespace corvennel {

// A picture box that keeps what was last drawn on it: it shows its image
// stretched to its own size by repeating pixels, never smoothed.
class PictureView : public QWidget {
    Q_OBJECT
  public:
    explicit PictureView(QWidget* parent = nullptr);

    // Shows `image` from now on and repaints. The image must own its pixels.
    void SetImage(QImage image);
    const QImage& Image() const { return image_; }
    // The shown image, to be drawn on in place without a copy; repaints soon.
    QImage& Canvas();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

} // namespace corvennel
