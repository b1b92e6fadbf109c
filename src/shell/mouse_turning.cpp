#include "shell/mouse_turning.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace corvennel {

MouseTurning::MouseTurning(QWidget& view) : view_(view) {
    view_.setMouseTracking(true);
    view_.installEventFilter(this);
    view_.window()->installEventFilter(this);
}

void MouseTurning::SetOn(bool on) {
    on_ = on;
    turn_ = 0;
    last_.reset();
    if (!on) {
        Release();
    }
}

void MouseTurning::Grab() {
    if (!on_ || grabbed_) {
        return;
    }
    grabbed_ = true;
    view_.grabMouse();
    last_ = Middle();
    QCursor::setPos(view_.mapToGlobal(*last_));
}

void MouseTurning::Release() {
    if (!grabbed_) {
        return;
    }
    grabbed_ = false;
    view_.releaseMouse();
    last_.reset();
}

int MouseTurning::TakeTurn() {
    // Whole half-degrees toward zero; the rest waits for the next pass.
    const int turn = turn_ / 100;
    turn_ -= turn * 100;
    return turn;
}

void MouseTurning::SetSensitivity(int percent) {
    sensitivity_ = std::clamp(percent, kLeastSensitivity, kMostSensitivity);
}

QPoint MouseTurning::Middle() const {
    return view_.rect().center();
}

bool MouseTurning::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_.window() && watched != &view_) {
        if (event->type() == QEvent::WindowDeactivate) {
            Release(); // the player went to another window: the pointer is free there
        }
        return false;
    }
    if (watched != &view_ || !on_) {
        return false;
    }
    if (event->type() == QEvent::Leave) {
        last_.reset(); // coming back elsewhere is no movement
        return false;
    }
    if (event->type() != QEvent::MouseMove) {
        return false;
    }
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (last_) {
        turn_ += (at.x() - last_->x()) * sensitivity_;
    }
    last_ = at;
    if (grabbed_ && at != Middle()) {
        // Back to the middle: the move this makes is seen as none.
        last_ = Middle();
        QCursor::setPos(view_.mapToGlobal(*last_));
    }
    return false;
}

} // namespace corvennel
