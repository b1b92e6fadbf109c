#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <utility>
#include <vector>

namespace corvennel {

class PictureView;

// Shows one content widget of fixed size scaled by a whole number, each of its
// pixels a square of whole pixels, centred on black. At scale 1 with no room
// around it the content shows as itself. Scaled, the content still lives under
// an opaque picture of it, so that it keeps its state and takes the mouse: the
// picture hands it the mouse at the content pixel under the pointer.
//
// Scaled, the content never shows. Any repaint of a content widget reaches
// the picture above it, which renders that part into its copy and shows at
// scale only what changed, so a still window costs nothing. Picture boxes
// (PictureView) are not copied: each tells the picture of a new picture and
// is painted at scale straight into the window.
class PixelScaler : public QWidget {
    Q_OBJECT
  public:
    // Takes `content` as its child; it shows at scale 1.
    explicit PixelScaler(QWidget* content, QWidget* parent = nullptr);

    // Shows the content scaled by `scale` (1 or more), centred in a black area
    // of `area` pixels, and makes this widget that size.
    void SetScale(int scale, QSize area);
    // Shows the content at the largest whole scale that fits whatever size
    // this widget is given (a full screen), centred on black.
    void FillArea();
    int Scale() const { return scale_; }
    QWidget* Content() const { return content_; }
    // Where the scaled content's top-left corner lies in this widget.
    QPoint ContentOffset() const { return offset_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Picture;

    void Watch(QObject* object);
    bool Scaled() const;
    // Places the content at `scale`, centred in this widget's present size.
    void Place(int scale);
    void PlaceToFill();
    // Has the content's picture boxes tell the picture of their changes while
    // scaled, and repaint themselves otherwise.
    void RedirectPictureViews();
    // Whether no widget above `widget` in the content covers any of it.
    bool Uncovered(const QWidget& widget) const;
    // The content's picture boxes that show and that nothing covers, each
    // with its rectangle in the content's pixels.
    std::vector<std::pair<PictureView*, QRect>> ShownPictureViews() const;
    // Where `contentArea` shows, in this widget's pixels.
    QRect ShownAt(const QRect& contentArea) const;
    // Renders the content in `area` (its own pixels, picture boxes left out)
    // into the copy; returns the part that differs from the copy before.
    QRegion RefreshCopy(const QRegion& area);
    // The deepest content widget under `contentPoint`, or the content itself.
    QWidget* ContentWidgetAt(QPointF contentPoint) const;

    QWidget* content_;
    Picture* picture_;
    int scale_ = 1;
    QPoint offset_;
    QImage copy_; // the content as last rendered, picture boxes left out
    bool filling_ = false;
};

} // namespace corvennel
