#include "shell/pixel_scaler.h"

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
        scaler_.RenderDirtyContent();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.setClipRegion(event->region());
        painter.fillRect(rect(), Qt::black);
        const QSize size = scaler_.copy_.size() * scaler_.scale_;
        painter.drawImage(QRect(scaler_.offset_, size), scaler_.copy_);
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
        picture_->setGeometry(rect());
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
    if (Scaled()) {
        dirty_ = QRegion(content_->rect());
        picture_->setGeometry(rect());
        picture_->show();
        picture_->raise();
        picture_->update();
    } else {
        picture_->hide();
        copy_ = QImage();
    }
}

bool PixelScaler::Scaled() const {
    return scale_ != 1 || size() != content_->size();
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
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            Watch(child);
        }
    } else if (event->type() == QEvent::Paint && !rendering_ && Scaled()) {
        // The content painted on screen under the picture: copy that part anew.
        auto* widget = static_cast<QWidget*>(watched);
        const QRect painted =
            static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(content_, QPoint()));
        dirty_ += painted;
        picture_->update(QRect(offset_ + painted.topLeft() * scale_, painted.size() * scale_));
    }
    return false;
}

void PixelScaler::RenderDirtyContent() {
    if (copy_.size() != content_->size()) {
        copy_ = QImage(content_->size(), QImage::Format_RGB32);
        copy_.fill(Qt::black);
        dirty_ = QRegion(content_->rect());
    }
    if (dirty_.isEmpty()) {
        return;
    }
    rendering_ = true;
    const QRect bounds = dirty_.boundingRect();
    content_->render(&copy_, bounds.topLeft(), QRegion(bounds));
    rendering_ = false;
    dirty_ = QRegion();
}

QWidget* PixelScaler::ContentWidgetAt(QPointF contentPoint) const {
    const QPoint pixel(int(std::floor(contentPoint.x())), int(std::floor(contentPoint.y())));
    QWidget* child = content_->childAt(pixel);
    return child != nullptr ? child : content_;
}

} // namespace corvennel
