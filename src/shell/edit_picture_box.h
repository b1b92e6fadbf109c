#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace corvennel {

// A picture box of the maze editor: it shows its image pixel for pixel from its
// top-left corner, keeps it between repaints, can outline one rectangle over it
// and reports mouse presses and movements in its own pixels.
class EditPictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit EditPictureBox(QWidget* parent = nullptr);

    // Shows `image` from now on and repaints.
    void SetImage(QImage image);
    const QImage& Image() const { return image_; }
    // The shown image, to be drawn on in place without a copy; repaints soon.
    QImage& Canvas();

    // Draws a one-pixel outline of `rect` in `colour` over the image; an empty
    // rectangle draws none.
    void SetOutline(QRect rect, QColor colour);
    QRect Outline() const { return outline_; }

  signals:
    // A press (`pressed` true) or a movement of the mouse over the box.
    void MouseAt(QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                 bool pressed);
    // A mouse button was let go over the box or after a press on it, at
    // `position`; `buttons` are the ones still held.
    void MouseReleased(QPointF position, Qt::MouseButtons buttons);
    // The mouse wheel turned over the box at `position` by `angle` (eighths of
    // a degree, as Qt gives them).
    void WheelTurned(QPointF position, QPoint angle, Qt::KeyboardModifiers modifiers);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QImage image_;
    QRect outline_;
    QColor outlineColour_;
};

} // namespace corvennel
