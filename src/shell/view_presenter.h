#pragma once

#include "game/game_state.h"
#include "render/cell_sight.h"
#include "render/high_view.h"
#include "render/view_pose.h"
#include "shell/presented_frame.h"
#include "shell/view_detail_setting.h"
#include "surface/surface24.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace corvennel {

class PictureView;
struct RenderState;

// Draws and shows the 3D view in the chosen detail; the only place that
// tells the two apart. Classic: the frame cast by the classic renderer from
// the player's pose, stretched. High: drawn while the view is painted, at the
// size it is shown (1x, 2x, 3x or full screen), from the pose it is given, so
// the window can hand it poses between passes.
class ViewPresenter {
  public:
    ViewPresenter(PictureView& view, const GameState& state);
    ~ViewPresenter();

    // The load step: the classic atlas at `classicAtlas` (unchecked: a missing
    // file draws nothing), the frame and the projection tables.
    void Load(const std::filesystem::path& classicAtlas);
    // A new level's colours: the backdrop painted anew, the high view redrawn.
    void PaintBackdrop();
    // Lets go of the classic atlas and frame at the end of the program.
    void ReleaseSurfaces();

    // Where the high-detail atlas lies. It is loaded when the high view is
    // first chosen, so a game in classic detail never reads it; without it
    // the high view shows the backdrop alone.
    void SetHighAtlasFile(std::filesystem::path path) { highAtlasFile_ = std::move(path); }

    ViewDetail Detail() const { return detail_; }
    // Draws the view anew in `detail`, once something was shown.
    void SetDetail(ViewDetail detail);

    // Shows the view once passes have run, from `pose`: the player's own, or
    // one between the last two passes with smooth motion. Repaints only when
    // what shows has changed.
    void ShowPasses(const ViewPose& pose);

    // The view from `pose` between passes (smooth motion), the classic frame
    // cast by the classic renderer at that pose; nothing before the first
    // pass. At a pass's own pose the frame is that pass's frame, bit for bit.
    void ShowBetweenPasses(const ViewPose& pose);

    // The high view's field of view in degrees and its brightness in
    // percent, drawn anew when changed.
    void SetFieldOfView(int degrees);
    int FieldOfView() const { return high_.FieldOfView(); }
    void SetBrightness(int percent);
    int BrightnessPercent() const { return high_.GetBrightness().Percent(); }

    // Shows the map of what the player explored over the view, a cell
    // `cellSize` pixels across, or the view alone for none.
    void ShowMap(std::optional<int> cellSize);
    // Where the high view notes the cells its rays reach, for the map.
    void NoteSightIn(CellSight* sight) { sight_ = sight; }

  private:
    void CastClassicFrame(const ViewPose& pose);
    void Present(const ViewPose& pose);
    void ShowFirstPicture();
    void DrawLive(std::uint32_t* pixels, std::ptrdiff_t stride, int scale);
    // Draws the view anew once something was shown.
    void Redraw();

    PictureView& view_;
    const GameState& state_;
    ViewDetail detail_ = ViewDetail::Classic;
    std::unique_ptr<RenderState> render_;
    // The game's own names for the classic atlas and the frame cast into.
    Surface24 TextureSurface;
    Surface24 FrameSurface;
    PresentedFrame classic_;
    HighView high_;
    HighAtlas highAtlas_;                                // as loaded
    HighAtlas brightAtlas_;                              // at the brightness chosen, when not 100 %
    std::optional<std::filesystem::path> highAtlasFile_; // until it is loaded
    std::optional<ViewPose> shownPose_;                  // the pose the high view shows
    ViewPose classicPose_;                               // the pose the classic frame shows
    bool highStale_ = true;
    std::optional<int> mapCellSize_; // while the map shows
    CellSight* sight_ = nullptr;
};

} // namespace corvennel
