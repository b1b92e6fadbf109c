#pragma once

#include "game/game_state.h"
#include "render/high_view.h"
#include "render/view_pose.h"
#include "shell/presented_frame.h"
#include "shell/view_detail_setting.h"
#include "surface/surface24.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace corvennel {

class PictureView;

// Shows the 3D view in the window in the chosen detail. Classic: the
// renderer's frame of the last pass, stretched. High: drawn while the view is
// painted, at the size it is shown (1x, 2x, 3x or full screen), from the pose
// it is given, so the window can hand it poses between passes.
class ViewPresenter {
  public:
    ViewPresenter(PictureView& view, const GameState& state);

    // Where the high-detail atlas lies. It is loaded when the high view is
    // first chosen, so a game in classic detail never reads it; without it
    // the high view shows the backdrop alone.
    void SetHighAtlasFile(std::filesystem::path path) { highAtlasFile_ = std::move(path); }

    ViewDetail Detail() const { return detail_; }
    // Draws the view anew in `detail`, once something was shown.
    void SetDetail(ViewDetail detail);

    // A new level or a restart: the high view's colours and walls change
    // even where the pose stays.
    void LevelStarted() { highStale_ = true; }

    // Shows a pass: the classic frame just rendered, or the high view from
    // `pose`. Repaints only when what shows has changed.
    void Present(const Surface24& classicFrame, const ViewPose& pose);

    // The high view from `pose` between passes (smooth motion); nothing
    // before the first pass.
    void ShowBetweenPasses(const ViewPose& pose);

  private:
    void ShowFirstPicture();
    void DrawLive(std::uint32_t* pixels, std::ptrdiff_t stride, int scale);

    PictureView& view_;
    const GameState& state_;
    ViewDetail detail_ = ViewDetail::Classic;
    PresentedFrame classic_;
    HighView high_;
    HighAtlas highAtlas_;
    std::optional<std::filesystem::path> highAtlasFile_; // until it is loaded
    std::optional<ViewPose> shownPose_;                  // the pose the high view shows
    bool highStale_ = true;
};

} // namespace corvennel
