#include "editor/map_tool.h"

#include "level/cell_codes.h"

namespace corvennel {

namespace {

MapAction BrushAction(std::int16_t code) {
    return code == kEmptyCell ? MapAction::Erase : MapAction::Paint;
}

} // namespace

void BrushTool::Press(MazeDocument& maze, CellPoint cell, std::int16_t code) {
    code_ = code;
    maze.BeginStroke();
    maze.EditCell(BrushAction(code_), cell, code_);
}

void BrushTool::Drag(MazeDocument& maze, CellPoint cell) {
    maze.EditCell(BrushAction(code_), cell, code_);
}

void BrushTool::Release(MazeDocument& maze, CellPoint) {
    maze.EndStroke();
}

void RectangleTool::Press(MazeDocument&, CellPoint cell, std::int16_t code) {
    anchor_ = cell;
    corner_ = cell;
    code_ = code;
}

void RectangleTool::Drag(MazeDocument&, CellPoint cell) {
    corner_ = cell;
}

void RectangleTool::Release(MazeDocument& maze, CellPoint cell) {
    if (anchor_) {
        maze.FillRectangle(CellRect::Spanning(*anchor_, cell), code_);
    }
    anchor_.reset();
}

std::optional<CellRect> RectangleTool::Outline() const {
    if (!anchor_) {
        return std::nullopt;
    }
    return CellRect::Spanning(*anchor_, corner_);
}

void FillTool::Press(MazeDocument& maze, CellPoint cell, std::int16_t code) {
    maze.FillConnected(cell, code);
}

void SelectTool::Press(MazeDocument&, CellPoint cell, std::int16_t) {
    anchor_ = cell;
    SelectUpTo(cell);
}

void SelectTool::Drag(MazeDocument&, CellPoint cell) {
    SelectUpTo(cell);
}

void SelectTool::Release(MazeDocument&, CellPoint cell) {
    SelectUpTo(cell);
}

void SelectTool::SelectUpTo(CellPoint cell) {
    const CellRect inside = CellRect::Spanning(anchor_, cell).Intersected(CellRect::WholeGrid());
    selection_ = inside.IsEmpty() ? std::nullopt : std::optional(inside);
}

} // namespace corvennel
