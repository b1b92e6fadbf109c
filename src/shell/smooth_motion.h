#pragma once

#include "game/game_state.h"
#include "game/play_loop.h"
#include "render/view_pose.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace corvennel {

class ViewPresenter;

// Options > "Smooth Motion": while the player moves, the view is drawn at the
// screen's rate (at least kLeastFramesPerSecond) with the position and
// heading between the last two passes, in either detail. Play itself stays
// at its passes; a player standing still costs no frames.
class SmoothMotion : public QObject {
  public:
    // The fewest frames a second, where the screen gives no rate.
    static constexpr int kLeastFramesPerSecond = 60;

    SmoothMotion(ViewPresenter& presenter, const GameState& state, const PlayLoop& loop,
                 PassClock& clock);

    void SetOn(bool on);
    bool On() const { return on_; }
    // Frames a second, the screen's rate when it gives one.
    void SetFramesPerSecond(double rate);

    // The pose a frame shows now: between the last two passes when on and the
    // player moves, else play's own pose.
    ViewPose PoseNow() const;
    // After each wake's passes: draws frames from now on while the player
    // moves, and stops them once the player stands still.
    void PassesRan();
    // Told the pose of every frame drawn between passes (the sound's
    // listener follows it); none by default.
    std::function<void(const ViewPose&)> framePoseShown;

    // Whether frames are being drawn between passes.
    bool DrawingBetweenPasses() const { return frames_.isActive(); }

  private:
    // Frames between passes are wanted: on, play running, and the last two
    // passes apart.
    bool Moving() const;
    void DrawFrame();

    ViewPresenter& presenter_;
    const GameState& state_;
    const PlayLoop& loop_;
    PassClock& clock_;
    QTimer frames_;
    bool on_ = false;
};

} // namespace corvennel
