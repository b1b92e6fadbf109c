/*
 * Holds one image and one optional outline and paints both in a single pass, the outline last so
 * that it stays on top. Changing either only queues a repaint; the drawing waits for the paint
 * event. Mouse and wheel events go out as signals, and what they mean is left to whoever connects.
 */
#include "shell/edit_picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace corvennel {

EditPictureBox::EditPictureBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background first, so paintEvent has to cover every pixel itself,
    // also where the image is smaller than the box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditPictureBox::SetImage(QImage image) {
    image_ = std::move(image);
    update();
}

QImage& EditPictureBox::Canvas() {
    // The repaint is only queued, so it shows what the caller draws before control returns to the
    // event loop. Drawing later through a kept reference would queue none.
    update();
    return image_;
}

void EditPictureBox::SetOutline(QRect rect, QColor colour) {
    outline_ = rect;
    outlineColour_ = colour;
    update();
}

void EditPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawImage(QPoint(0, 0), image_);
    if (!outline_.isEmpty()) {
        // A cosmetic pen of width 1 covers exactly the border pixels of the
        // rectangle when drawn from its corners inward.
        painter.setPen(QPen(outlineColour_, 1));
        painter.setBrush(Qt::NoBrush);
        // drawRect reaches one pixel past the width and height it is given: an outline 10 wide at
        // x 0 is passed as 9 and covers pixels 0 to 9.
        painter.drawRect(outline_.adjusted(0, 0, -1, -1));
    }
}

void EditPictureBox::mousePressEvent(QMouseEvent* event) {
    emit MouseAt(event->position(), event->buttons(), event->modifiers(), true);
}

void EditPictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit MouseAt(event->position(), event->buttons(), event->modifiers(), false);
}

void EditPictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseReleased(event->position(), event->buttons());
}

void EditPictureBox::wheelEvent(QWheelEvent* event) {
    // The signature is compared as text while the program runs, so a change to the signal's
    // parameters must be repeated here, or the count stays 0 and the wheel is never reported.
    if (receivers(SIGNAL(WheelTurned(QPointF, QPoint, Qt::KeyboardModifiers))) == 0) {
        event->ignore(); // left to the widgets around it
        return;
    }
    emit WheelTurned(event->position(), event->angleDelta(), event->modifiers());
}

} // namespace corvennel
