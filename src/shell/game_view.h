#pragma once

#include "game/explored_map.h"
#include "game/frame_sink.h"
#include "game/game_state.h"
#include "game/level_view.h"
#include "game/overview_map.h"
#include "game/play_loop.h"
#include "shell/smooth_motion.h"
#include "shell/view_presenter.h"
#include "surface/surface24.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace corvennel {

class PictureView;

// What the play screen shows of the level: the 3D view in `view`, drawn in
// the chosen detail and between passes when smooth motion is on, and the
// overview in `miniMap`. It draws once after each wake's passes and when a
// level begins.
class GameView : public LevelView, public FrameSink {
  public:
    // The view's atlases lie in `shipped`; the classic one is loaded now,
    // and the overview shows its empty background until a level is drawn.
    GameView(PictureView& view, PictureView& miniMap, const GameState& state, const PlayLoop& loop,
             PassClock& clock, const std::filesystem::path& shipped);

    ViewPresenter& Presenter() { return presenter_; }
    const ViewPresenter& Presenter() const { return presenter_; }
    corvennel::SmoothMotion& Smooth() { return smooth_; }
    const corvennel::SmoothMotion& Smooth() const { return smooth_; }

    // LevelView
    void PaintBackdrop() override;
    void DrawMiniMap() override;
    void ReleaseSurfaces() override;

    // FrameSink
    void DrawFrame() override;

    // The map of what the player explored, over the view: shown or hidden,
    // and its zoom while it shows (+1 nearer, -1 farther).
    void ToggleMap();
    void ZoomMap(int step);
    bool MapShown() const { return mapShown_; }
    int MapCellSize() const;

  private:
    // Moves the overview to the player's cell when the player has left it.
    void UpdateOverview();
    void ShowOverview();

    PictureView& miniMap_;
    const GameState& state_;
    ViewPresenter presenter_;
    corvennel::SmoothMotion smooth_;
    OverviewMap overview_;
    Surface24 shownMiniMap_;
    // The player's cell the overview shows; none until drawn for this level.
    std::optional<std::pair<std::int16_t, std::int16_t>> overviewCell_;
    bool mapShown_ = false;
    int mapZoom_ = kFirstMapZoom; // an index into kMapCellSizes
};

} // namespace corvennel
