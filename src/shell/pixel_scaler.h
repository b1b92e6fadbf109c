#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace corvennel {

// Shows one content widget of fixed size scaled by a whole number, each of its
// pixels a square of whole pixels, centred on black. At scale 1 with no room
// around it the content shows as itself. Scaled, the content still lives under
// a picture of it, so that it keeps painting and taking the mouse: the
// picture copies what it paints and hands it the mouse at the content pixel
// under the pointer.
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
    // Brings the copy of the content up to date where it has painted since.
    void RenderDirtyContent();
    // The deepest content widget under `contentPoint`, or the content itself.
    QWidget* ContentWidgetAt(QPointF contentPoint) const;

    QWidget* content_;
    Picture* picture_;
    int scale_ = 1;
    QPoint offset_;
    QImage copy_;   // the content as it last painted
    QRegion dirty_; // content pixels painted since the copy was taken
    bool rendering_ = false;
    bool filling_ = false;
};

} // namespace corvennel
