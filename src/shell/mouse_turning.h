#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

namespace corvennel {

// Turns the player with the mouse: horizontal movement over `view` gathers
// half-degrees, one a pixel at 100 % sensitivity, that the next pass takes
// whole (a part of a half-degree waits for the next). The pointer can be
// grabbed, so it never stops at the window's or the screen's edge.
class MouseTurning : public QObject {
    Q_OBJECT
  public:
    explicit MouseTurning(QWidget& view);

    // Whether Options > "Mouse Turning" is on; off, the mouse gathers nothing.
    void SetOn(bool on);
    bool On() const { return on_; }
    // Holds the pointer inside the view and brings it back to the middle after
    // each move, until Release or until the window loses the focus.
    void Grab();
    void Release();
    bool Grabbed() const { return grabbed_; }

    // The whole half-degrees gathered since the last call, to the right when
    // positive.
    int TakeTurn();

    // Half-degrees a pixel, in percent: kLeastSensitivity to kMostSensitivity
    // (clamped), 100 until set.
    static constexpr int kLeastSensitivity = 25;
    static constexpr int kMostSensitivity = 400;
    static constexpr int kFirstSensitivity = 100;
    void SetSensitivity(int percent);
    int Sensitivity() const { return sensitivity_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint Middle() const;

    QWidget& view_;
    bool on_ = false;
    bool grabbed_ = false;
    int turn_ = 0; // pixels moved, times the sensitivity in percent
    int sensitivity_ = kFirstSensitivity;
    std::optional<QPoint> last_; // the pointer's last place over the view
};

} // namespace corvennel
