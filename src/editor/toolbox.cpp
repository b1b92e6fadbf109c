/*
 * Routes mouse events over the map to the editing tools. Press fixes the receiving tool in
 * `pressed_`, and Drag, Release and Outline follow that pointer, so choosing another tool in
 * mid-drag takes effect only at the next press. With no press on record, Move edits the maze
 * directly.
 */
#include "editor/toolbox.h"

namespace corvennel {

namespace {

bool PlacesMarker(MapAction action) {
    return action == MapAction::PlaceEntrance || action == MapAction::PlaceExit;
}

} // namespace

MapTool& Toolbox::ToolOf(ToolKind kind) {
    // Casting const away is sound because this overload runs only on a non-const Toolbox, whose
    // tools are themselves non-const.
    return const_cast<MapTool&>(static_cast<const Toolbox&>(*this).ToolOf(kind));
}

const MapTool& Toolbox::ToolOf(ToolKind kind) const {
    switch (kind) {
    case ToolKind::Rectangle: return rectangle_;
    case ToolKind::Fill: return fill_;
    case ToolKind::Select: return select_;
    case ToolKind::HollowRectangle: return hollowRectangle_;
    case ToolKind::Brush: break;
    }
    return brush_;
}

void Toolbox::Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) {
    // Buttons that neither paint nor place go to the brush too, which does
    // nothing with them.
    const bool toBrush = PlacesMarker(action) || action == MapAction::None;
    pressed_ = toBrush ? &brush_ : &ToolOf(chosen_);
    pressed_->Press(maze, cell, action, tile);
}

void Toolbox::Move(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) {
    if (pressed_) {
        pressed_->Drag(maze, cell, action, tile);
        return;
    }
    // Without a press, the other tools have no starting cell to work from, so only markers and the
    // brush act here.
    const bool brushWorks = PlacesMarker(action) || chosen_ == ToolKind::Brush;
    if (action != MapAction::None && brushWorks) {
        maze.EditCell(action, cell, tile);
    }
}

void Toolbox::Release(MazeDocument& maze, CellPoint cell, bool buttonStillHeld) {
    MapTool* released = pressed_;
    // Cleared before the tool finishes, so that the toolbox is back between presses unless the
    // brush carries on below.
    pressed_ = nullptr;
    if (released) {
        released->Release(maze, cell);
    }
    if (released == &brush_ && buttonStillHeld) {
        // The new stroke is opened without a Press, so no cell is painted until the next move.
        maze.BeginStroke();
        pressed_ = &brush_;
    }
}

std::optional<CellRect> Toolbox::Outline() const {
    return (pressed_ ? *pressed_ : ToolOf(chosen_)).Outline();
}

} // namespace corvennel
