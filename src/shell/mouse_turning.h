#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace corvennel {

// Turns the player with the mouse: horizontal movement over `view` gathers
// half-degrees, one a pixel, that the next pass takes whole. In full screen
// the pointer can be grabbed, so it never stops at the screen's edge.
class MouseTurning : public QObject {
    Q_OBJECT
  public:
    explicit MouseTurning(QWidget& view);

    // Whether Options > "Mouse Turning" is on; off, the mouse gathers nothing.
    void SetOn(bool on);
    bool On() const { return on_; }
    // Holds the pointer inside the view and brings it back to the middle after
    // each move, until Release.
    void Grab();
    void Release();
    bool Grabbed() const { return grabbed_; }

    // The half-degrees gathered since the last call, to the right when positive.
    int TakeTurn();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint Middle() const;

    QWidget& view_;
    bool on_ = false;
    bool grabbed_ = false;
    int turn_ = 0;
    std::optional<QPoint> last_; // the pointer's last place over the view
};

} // namespace corvennel
