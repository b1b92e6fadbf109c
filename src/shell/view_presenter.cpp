/*
 * Turns play's poses into the live picture of a PictureView. ShowPasses handles a pass and
 * ShowBetweenPasses a frame in between; they ask the view for a redraw where one is needed, and
 * the pixels are filled through DrawLive. Classic detail casts into FrameSurface, and classic_
 * keeps that frame for stretching; high detail renders inside DrawLive from shownPose_. highStale_
 * forces a high redraw when something other than the pose has changed. Load must come before the
 * first pass, as casting uses its surfaces and tables.
 */
#include "shell/view_presenter.h"

#include "game/explored_map.h"
#include "render/render_state.h"
#include "render/renderer.h"
#include "shell/picture_view.h"

namespace corvennel {

namespace {

// Compared exactly, so the smallest movement counts as a new pose.
bool SamePose(const ViewPose& a, const ViewPose& b) {
    return a.PlayerX == b.PlayerX && a.PlayerY == b.PlayerY && a.Heading == b.Heading;
}

} // namespace

ViewPresenter::ViewPresenter(PictureView& view, const GameState& state)
    : view_(view), state_(state), render_(std::make_unique<RenderState>()) {}

ViewPresenter::~ViewPresenter() = default;

void ViewPresenter::Load(const std::filesystem::path& classicAtlas) {
    SurfaceLoadBmp(TextureSurface, classicAtlas, 0, 0);
    SurfaceCreate(FrameSurface, kFrameSurfaceWidth, kFrameSurfaceHeight);
    BuildCosineTable(*render_);
    BuildColumnTables(*render_);
}

void ViewPresenter::PaintBackdrop() {
    // Qualified to reach the free function; the bare name would find this method.
    corvennel::PaintBackdrop(*render_, state_.lgMazeColor);
    highStale_ = true; // the high view's colours and walls change even where the pose stays
}

void ViewPresenter::ReleaseSurfaces() {
    SurfaceDestroy(TextureSurface);
    SurfaceDestroy(FrameSurface);
}

void ViewPresenter::SetDetail(ViewDetail detail) {
    const bool changed = detail != detail_;
    detail_ = detail;
    // The high atlas is loaded on the first switch to high detail; clearing the path keeps later
    // switches from loading it again.
    if (detail == ViewDetail::High && highAtlasFile_) {
        LoadHighAtlas(*highAtlasFile_, highAtlas_);
        highAtlasFile_.reset();
        // Must follow the load, since the brightened atlas is made from highAtlas_.
        SetBrightness(BrightnessPercent()); // the loaded atlas at the brightness chosen
    }
    highStale_ = true;
    if (!view_.HasLivePicture()) {
        return;
    }
    view_.RedrawLive();
    // The classic frame is not cast while the high view shows: cast it now.
    if (changed && detail == ViewDetail::Classic) {
        CastClassicFrame(PoseOf(state_));
        Present(PoseOf(state_));
    }
}

void ViewPresenter::ShowPasses(const ViewPose& pose) {
    if (detail_ == ViewDetail::Classic) {
        CastClassicFrame(pose);
    }
    Present(pose);
}

void ViewPresenter::CastClassicFrame(const ViewPose& pose) {
    // Kept so DrawLive can draw the map at the pose this frame was cast from.
    classicPose_ = pose;
    CastWalls(*render_, pose, state_.GameGrid, TextureSurface, FrameSurface);
    // Cast after the walls into the same surface, so what it draws lands over them.
    CastExitDoor(*render_, pose, state_.GameGrid, TextureSurface, FrameSurface);
}

void ViewPresenter::Present(const ViewPose& pose) {
    // Taken before the check for a live picture, so the first DrawLive already has a frame to
    // stretch.
    const bool classicChanged = classic_.Take(FrameSurface);
    if (!view_.HasLivePicture()) {
        // Set before the first picture, because DrawLive falls back to the classic frame while
        // there is no shown pose.
        shownPose_ = pose;
        ShowFirstPicture();
        return;
    }
    if (detail_ == ViewDetail::Classic) {
        // The map changes with every pass: the trail, what is seen.
        if (classicChanged || mapCellSize_) {
            view_.RedrawLive();
        }
        return;
    }
    ShowBetweenPasses(pose);
}

void ViewPresenter::ShowBetweenPasses(const ViewPose& pose) {
    // The first picture is left to Present, so a frame between passes does nothing until then.
    if (!view_.HasLivePicture()) {
        return;
    }
    if (detail_ == ViewDetail::Classic) {
        CastClassicFrame(pose);
        if (classic_.Take(FrameSurface) || mapCellSize_) {
            view_.RedrawLive();
        }
        return;
    }
    // Both tests are needed: a new brightness, field of view or backdrop must be drawn even when
    // the player has not moved.
    if (!highStale_ && shownPose_ && SamePose(*shownPose_, pose)) {
        return; // a still player costs no frames
    }
    shownPose_ = pose;
    highStale_ = false;
    view_.RedrawLive();
}

void ViewPresenter::SetFieldOfView(int degrees) {
    high_.SetFieldOfView(degrees);
    Redraw();
}

void ViewPresenter::SetBrightness(int percent) {
    const Brightness brightness(percent);
    high_.SetBrightness(brightness);
    // At this brightness an emptied brightAtlas_ makes DrawLive use highAtlas_ directly. Otherwise
    // the copy is made from highAtlas_ and not from the last copy, so repeated changes do not add
    // up.
    if (brightness.Percent() == kDrawnBrightness) {
        brightAtlas_ = HighAtlas{};
    } else {
        BrightenHighAtlas(highAtlas_, brightness, brightAtlas_);
    }
    Redraw();
}

void ViewPresenter::Redraw() {
    highStale_ = true;
    if (view_.HasLivePicture()) {
        view_.RedrawLive();
    }
}

void ViewPresenter::ShowMap(std::optional<int> cellSize) {
    // No value hides the map; the redraw shows the change at once, even while the player stands
    // still.
    mapCellSize_ = cellSize;
    if (view_.HasLivePicture()) {
        view_.RedrawLive();
    }
}

void ViewPresenter::ShowFirstPicture() {
    // Until the first pass the view shows its background, as an empty picture box.
    highStale_ = false;
    // The callback holds this presenter, so the view must not call it once the presenter is gone.
    view_.SetLivePicture(QSize(kViewWidth, kViewHeight),
                         [this](std::uint32_t* pixels, std::ptrdiff_t stride, int scale) {
                             DrawLive(pixels, stride, scale);
                         });
}

void ViewPresenter::DrawLive(std::uint32_t* pixels, std::ptrdiff_t stride, int scale) {
    const int width = kViewWidth * scale;
    const int height = kViewHeight * scale;
    // The stride arrives in bytes, as StretchTo takes it, but the high view and the map count in
    // pixels: 2560 bytes are 640 pixels.
    const std::ptrdiff_t strideInPixels =
        stride / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    const bool classic = detail_ == ViewDetail::Classic || !shownPose_;
    if (classic) {
        classic_.StretchTo(pixels, stride, scale);
    } else {
        const HighAtlas& atlas = brightAtlas_.Loaded() ? brightAtlas_ : highAtlas_;
        RenderHighView(high_, atlas, *shownPose_, state_.GameGrid, state_.lgMazeColor, pixels,
                       strideInPixels, width, height, sight_);
    }
    if (mapCellSize_) {
        // Drawn last so it lies over the picture, with the pose that picture was drawn from, so
        // the two agree.
        DrawExploredMap(state_, classic ? classicPose_ : *shownPose_, *mapCellSize_, pixels,
                        strideInPixels, width, height, scale);
    }
}

} // namespace corvennel
