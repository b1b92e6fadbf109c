/*
 * Draws the play screen's two pictures: the 3D view through the presenter, and the overview
 * through a surface that is copied into the mini-map's canvas. Each DrawFrame gives the presenter
 * the pose that smooth motion works out, then redraws the overview if the player's cell has
 * changed. The explored map is a separate layer, handed to the presenter as a cell size.
 */
#include "shell/game_view.h"

#include "level/install_folders.h"
#include "shell/picture_view.h"
#include "shell/surface_image.h"

#include <algorithm>

namespace corvennel {

GameView::GameView(PictureView& view, PictureView& miniMap, const GameState& state,
                   const PlayLoop& loop, PassClock& clock, const std::filesystem::path& shipped)
    : miniMap_(miniMap), state_(state), presenter_(view, state),
      smooth_(presenter_, state, loop, clock) {
    ShowOverview();
    presenter_.SetHighAtlasFile(shipped / kHighTextureAtlasFileName);
    presenter_.Load(shipped / kTextureAtlasFileName);
}

void GameView::PaintBackdrop() {
    presenter_.PaintBackdrop();
}

void GameView::DrawMiniMap() {
    overview_.DrawMiniMap(state_);
    // Forgetting the cell makes the next frame refresh the overview even if the new level starts
    // the player in the same cell.
    overviewCell_.reset();
}

void GameView::ReleaseSurfaces() {
    presenter_.ReleaseSurfaces();
}

void GameView::DrawFrame() {
    presenter_.ShowPasses(smooth_.PoseNow());
    smooth_.PassesRan();
    UpdateOverview();
}

void GameView::ToggleMap() {
    mapShown_ = !mapShown_;
    // The presenter takes a cell size to show the map and nothing to hide it; the zoom survives
    // while hidden.
    presenter_.ShowMap(mapShown_ ? std::optional(MapCellSize()) : std::nullopt);
}

void GameView::ZoomMap(int step) {
    if (!mapShown_) {
        return;
    }
    // Clamping keeps MapCellSize inside its table: at zoom 0 a step of -1 gives -1, which becomes
    // 0 again.
    mapZoom_ = std::clamp(mapZoom_ + step, 0, static_cast<int>(kMapCellSizes.size()) - 1);
    presenter_.ShowMap(MapCellSize());
}

int GameView::MapCellSize() const {
    return kMapCellSizes[static_cast<std::size_t>(mapZoom_)];
}

void GameView::UpdateOverview() {
    // The overview only moves when the player enters another cell.
    const std::pair cell{state_.PlayerCellX, state_.PlayerCellY};
    if (overviewCell_ == cell) {
        return;
    }
    overviewCell_ = cell;
    overview_.Refresh(cell.first, cell.second);
    ShowOverview();
}

void GameView::ShowOverview() {
    overview_.Show(shownMiniMap_);
    CopySurfaceToImage(shownMiniMap_, miniMap_.Canvas());
}

} // namespace corvennel
