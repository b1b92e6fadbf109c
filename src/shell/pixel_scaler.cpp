#include "shell/pixel_scaler.h"

#include "shell/picture_view.h"
#include "shell/window_scale.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace corvennel {

// The scaled picture over the content: it paints the copy of the content and
// passes the mouse down to the content widget under the pointer.
class PixelScaler::Picture : public QWidget {
  public:
    explicit Picture(PixelScaler& scaler) : QWidget(&scaler), scaler_(scaler) {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QRegion region = event->region();
        // Whatever of the content lies under the repainted area may be what
        // asked for it: its copy is brought up to date there first.
        const QRect under = scaler_.content_->geometry();
        const QRegion changed = scaler_.RefreshCopy((region & under).translated(-under.topLeft()));
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRect content = scaler_.ShownAt(scaler_.content_->rect());
        painter.setClipRegion(region - content);
        painter.fillRect(rect(), Qt::black);
        const auto views = scaler_.ShownPictureViews();
        QRegion copied = region & content;
        for (const auto& [view, area] : views) {
            copied -= scaler_.ShownAt(area);
        }
        painter.setClipRegion(copied);
        painter.drawImage(content, scaler_.copy_);
        for (const auto& [view, area] : views) {
            const QRect shown = scaler_.ShownAt(area);
            if (region.intersects(shown)) {
                painter.setClipRegion(region & shown);
                view->PaintScaled(painter, shown.topLeft(), scaler_.scale_, region);
            }
        }
        QRegion toShow;
        for (const QRect& area : changed) {
            toShow += scaler_.ShownAt(area);
        }
        toShow -= region;
        if (!toShow.isEmpty()) {
            update(toShow);
        }
    }
    void mousePressEvent(QMouseEvent* event) override { Forward(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Forward(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Forward(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Forward(*event); }
    void wheelEvent(QWheelEvent* event) override { Forward(*event); }

  private:
    // The content pixel under `position` of the picture.
    QPointF ContentPoint(QPointF position) const {
        const QPoint offset = scaler_.offset_;
        const PixelPoint point = ContentPointAt(
            {position.x(), position.y()}, {double(offset.x()), double(offset.y())}, scaler_.scale_);
        return {point.x, point.y};
    }
    // `contentPoint` in the pixels of `target`, a content widget.
    QPointF LocalPoint(QPointF contentPoint, const QWidget& target) const {
        return contentPoint - QPointF(target.mapTo(scaler_.content_, QPoint()));
    }

    // Whether `event` finds the mouse free of any earlier press: a first
    // button down, or a movement with none held. A release that never came
    // here (a dialog opened by the press took it) then holds nothing back.
    static bool StartsAfresh(const QMouseEvent& event) {
        switch (event.type()) {
        case QEvent::MouseButtonPress: return event.buttons() == event.button();
        case QEvent::MouseMove: return event.buttons() == Qt::NoButton;
        default: return false;
        }
    }

    // Sends `event` to the content widget under it, in that widget's pixels;
    // a widget pressed keeps the mouse until every button is up again.
    void Forward(const QMouseEvent& event) {
        const QPointF contentPoint = ContentPoint(event.position());
        if (StartsAfresh(event)) {
            pressed_ = nullptr;
        }
        QWidget* target = pressed_ ? pressed_.data() : scaler_.ContentWidgetAt(contentPoint);
        if (event.type() == QEvent::MouseButtonPress) {
            pressed_ = target;
        }
        QMouseEvent passed(event.type(), LocalPoint(contentPoint, *target), event.globalPosition(),
                           event.button(), event.buttons(), event.modifiers());
        QApplication::sendEvent(target, &passed);
        if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton) {
            pressed_ = nullptr;
        }
        setCursor(target->cursor());
    }
    // Sends the wheel to the content widget under the pointer (a scroll bar
    // scrolls by it).
    void Forward(const QWheelEvent& event) {
        const QPointF contentPoint = ContentPoint(event.position());
        QWidget* target = scaler_.ContentWidgetAt(contentPoint);
        QWheelEvent passed(LocalPoint(contentPoint, *target), event.globalPosition(),
                           event.pixelDelta(), event.angleDelta(), event.buttons(),
                           event.modifiers(), event.phase(), event.inverted(), event.source());
        QApplication::sendEvent(target, &passed);
    }

    PixelScaler& scaler_;
    QPointer<QWidget> pressed_;
};

PixelScaler::PixelScaler(QWidget* content, QWidget* parent)
    : QWidget(parent), content_(content), picture_(new Picture(*this)) {
    content_->setParent(this);
    content_->move(0, 0);
    content_->show();
    picture_->hide();
    Watch(content_);
    setFixedSize(content_->size());
}

void PixelScaler::SetScale(int scale, QSize area) {
    filling_ = false;
    const int whole = std::max(1, scale);
    setFixedSize(area.expandedTo(content_->size() * whole));
    Place(whole);
}

void PixelScaler::FillArea() {
    filling_ = true;
    setMinimumSize(content_->size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    PlaceToFill();
}

void PixelScaler::resizeEvent(QResizeEvent*) {
    if (filling_) {
        PlaceToFill();
    } else if (Scaled()) {
        Place(scale_);
    }
}

void PixelScaler::PlaceToFill() {
    const QSize content = content_->size();
    Place(LargestScaleThatFits({content.width(), content.height()}, {width(), height()}));
}

void PixelScaler::Place(int scale) {
    scale_ = scale;
    const QSize content = content_->size();
    const PixelPoint offset =
        CentredOffset({content.width(), content.height()}, scale_, {width(), height()});
    offset_ = QPoint(int(offset.x), int(offset.y));
    content_->move(0, 0);
    // Qt drops a widget's repaint where an opaque widget above covers it, so
    // the picture is not opaque: the content's repaints reach it where the
    // content lies under it. While the picture covers the scaler, the scaler
    // is opaque instead, so that nothing behind the picture is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, Scaled());
    if (Scaled()) {
        // The content's own repaints reach the picture where the content lies
        // under it. In the bottom-right corner they meet the scaled picture
        // boxes' repaints least, which would otherwise have the content
        // rendered again there each time.
        content_->move(width() - content.width(), height() - content.height());
        picture_->setGeometry(rect());
        picture_->show();
        picture_->raise();
        picture_->update();
    } else {
        picture_->hide();
        copy_ = QImage();
    }
    RedirectPictureViews();
}

bool PixelScaler::Scaled() const {
    return scale_ != 1 || size() != content_->size();
}

QRect PixelScaler::ShownAt(const QRect& contentArea) const {
    return QRect(offset_ + contentArea.topLeft() * scale_, contentArea.size() * scale_);
}

void PixelScaler::RedirectPictureViews() {
    const bool scaled = Scaled();
    for (PictureView* view : content_->findChildren<PictureView*>()) {
        if (!scaled) {
            view->RedirectChanges({});
            continue;
        }
        QPointer<PictureView> watched(view);
        view->RedirectChanges([this, watched] {
            if (!watched || !watched->isVisibleTo(content_)) {
                return;
            }
            const QRect area(watched->mapTo(content_, QPoint()), watched->size());
            // A box under another widget shows through the copy, as that
            // widget would repaint it.
            picture_->update(Uncovered(*watched) ? ShownAt(area)
                                                 : area.translated(content_->pos()));
        });
    }
}

bool PixelScaler::Uncovered(const QWidget& widget) const {
    for (const QWidget* child = &widget; child != content_; child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const QRect area(widget.mapTo(parent, QPoint()), widget.size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above != nullptr && above->isVisibleTo(content_) &&
                above->geometry().intersects(area)) {
                return false;
            }
        }
    }
    return true;
}

std::vector<std::pair<PictureView*, QRect>> PixelScaler::ShownPictureViews() const {
    std::vector<std::pair<PictureView*, QRect>> views;
    for (PictureView* view : content_->findChildren<PictureView*>()) {
        if (view->isVisibleTo(content_) && Uncovered(*view)) {
            views.emplace_back(view, QRect(view->mapTo(content_, QPoint()), view->size()));
        }
    }
    return views;
}

void PixelScaler::Watch(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType()) {
            Watch(child);
        }
    }
}

bool PixelScaler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            Watch(child);
            // The child is still being built and is no picture box yet: it is
            // looked at once it is whole.
            QMetaObject::invokeMethod(this, &PixelScaler::RedirectPictureViews,
                                      Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        // Something came, went or moved: what it covered or uncovers, and
        // which picture boxes show straight, is looked at again everywhere.
        if (Scaled() && watched != content_) {
            picture_->update();
        }
        break;
    default: break;
    }
    return false;
}

QRegion PixelScaler::RefreshCopy(const QRegion& area) {
    QRegion fresh = area;
    if (copy_.size() != content_->size()) {
        copy_ = QImage(content_->size(), QImage::Format_RGB32);
        copy_.fill(Qt::black);
        fresh = QRegion(content_->rect());
    }
    for (const auto& [view, shown] : ShownPictureViews()) {
        fresh -= shown;
    }
    if (fresh.isEmpty()) {
        return {};
    }
    const QRect bounds = fresh.boundingRect();
    QImage rendered(bounds.size(), QImage::Format_RGB32);
    rendered.fill(Qt::black);
    content_->render(&rendered, QPoint(), fresh);
    QRegion changed;
    for (const QRect& part : fresh) {
        const QRect from = part.translated(-bounds.topLeft());
        const std::size_t bytes = std::size_t(part.width()) * 4;
        for (int y = 0; y < part.height(); ++y) {
            const uchar* now = rendered.constScanLine(from.y() + y) + from.x() * 4;
            uchar* kept = copy_.scanLine(part.y() + y) + part.x() * 4;
            if (std::memcmp(now, kept, bytes) != 0) {
                std::memcpy(kept, now, bytes);
                changed += QRect(part.x(), part.y() + y, part.width(), 1);
            }
        }
    }
    return changed;
}

QWidget* PixelScaler::ContentWidgetAt(QPointF contentPoint) const {
    const QPoint pixel(int(std::floor(contentPoint.x())), int(std::floor(contentPoint.y())));
    QWidget* child = content_->childAt(pixel);
    return child != nullptr ? child : content_;
}

} // namespace corvennel
