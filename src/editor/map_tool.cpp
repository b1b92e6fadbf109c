/*
 * Turns mouse presses, drags and releases on the map into calls on the maze document. The brush
 * edits at each event, inside a stroke that its press opens and its release closes. The rectangle
 * tool only keeps its corners until the release, then writes everything as one step, and the fill
 * tool does its work on the press. The selection tool never touches the maze.
 */
#include "editor/map_tool.h"

#include "level/cell_codes.h"

namespace corvennel {

namespace {

// What the button paints, or nothing for the buttons that do not paint.
std::optional<std::int16_t> PaintedCode(MapAction action, std::int16_t tile) {
    switch (action) {
    case MapAction::Paint: return tile;
    case MapAction::Erase: return kEmptyCell;
    default: return std::nullopt;
    }
}

} // namespace

void BrushTool::Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) {
    maze.BeginStroke();
    maze.EditCell(action, cell, tile);
}

void BrushTool::Drag(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) {
    maze.EditCell(action, cell, tile);
}

void BrushTool::Release(MazeDocument& maze, CellPoint) {
    maze.EndStroke();
}

void RectangleTool::Press(MazeDocument&, CellPoint cell, MapAction action, std::int16_t tile) {
    const auto code = PaintedCode(action, tile);
    // Dropped before the button is judged, so that a press that paints nothing leaves no anchor
    // and the release after it writes nothing.
    anchor_.reset();
    if (code) {
        anchor_ = cell;
        corner_ = cell;
        code_ = *code;
    }
}

void RectangleTool::Drag(MazeDocument&, CellPoint cell, MapAction, std::int16_t) {
    // Serves Outline alone; the release takes its own cell as the far corner.
    corner_ = cell;
}

void RectangleTool::Release(MazeDocument& maze, CellPoint cell) {
    if (anchor_) {
        const CellRect rect = CellRect::Spanning(*anchor_, cell);
        if (shape_ == Shape::Hollow) {
            maze.FillRectangleEdge(rect, code_);
        } else {
            maze.FillRectangle(rect, code_);
        }
    }
    anchor_.reset();
}

std::optional<CellRect> RectangleTool::Outline() const {
    if (!anchor_) {
        return std::nullopt;
    }
    return CellRect::Spanning(*anchor_, corner_);
}

void FillTool::Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile) {
    if (const auto code = PaintedCode(action, tile)) {
        maze.FillConnected(cell, *code);
    }
}

void SelectTool::Press(MazeDocument&, CellPoint cell, MapAction, std::int16_t) {
    anchor_ = cell;
    SelectUpTo(cell);
}

void SelectTool::Drag(MazeDocument&, CellPoint cell, MapAction, std::int16_t) {
    SelectUpTo(cell);
}

void SelectTool::Release(MazeDocument&, CellPoint cell) {
    SelectUpTo(cell);
}

void SelectTool::SelectUpTo(CellPoint cell) {
    // The anchor is kept unclipped, so a drag that starts outside the grid still selects the part
    // that reaches inside; one wholly outside selects nothing.
    const CellRect inside = CellRect::Spanning(anchor_, cell).Intersected(CellRect::WholeGrid());
    selection_ = inside.IsEmpty() ? std::nullopt : std::optional(inside);
}

} // namespace corvennel
