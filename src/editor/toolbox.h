#pragma once

#include "editor/cell_rect.h"
#include "editor/map_editing.h"
#include "editor/map_tool.h"
#include "editor/maze_document.h"

#include <cstdint>
#include <optional>

namespace corvennel {

// The map view's tools, as the Tools menu and the keys B, R, F, S and H choose them.
enum class ToolKind { Brush, Rectangle, Fill, Select, HollowRectangle };

// The map view's tools and the one chosen. It hands each mouse event over the
// map to the tool that should have it: a press to the chosen tool, except
// that a button that places the entrance or the exit goes to the brush
// whatever the tool; the drag and the release to the tool the press went to.
class Toolbox {
  public:
    void Choose(ToolKind kind) { chosen_ = kind; }
    ToolKind Chosen() const { return chosen_; }

    // A button pressed over `cell`, the buttons then held asking for `action`.
    void Press(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile);
    // The pointer moved to `cell` with buttons held asking for `action`.
    // Buttons held whose press went elsewhere (to another box) still paint
    // and place with the brush, each event a step of its own.
    void Move(MazeDocument& maze, CellPoint cell, MapAction action, std::int16_t tile);
    // A button let go over `cell`. A brush stroke goes on while another
    // button is still held, as a stroke of its own.
    void Release(MazeDocument& maze, CellPoint cell, bool buttonStillHeld);

    // The cells to outline on the map: the rectangle being dragged or the selection.
    std::optional<CellRect> Outline() const;
    // The select tool's cells, if any are selected.
    std::optional<CellRect> Selection() const { return select_.Selection(); }
    void Deselect() { select_.Deselect(); }

  private:
    MapTool& ToolOf(ToolKind kind);
    const MapTool& ToolOf(ToolKind kind) const;

    BrushTool brush_;
    RectangleTool rectangle_;
    RectangleTool hollowRectangle_{RectangleTool::Shape::Hollow};
    FillTool fill_;
    SelectTool select_;
    ToolKind chosen_ = ToolKind::Brush;
    // The tool working from a press to its release; null between them.
    MapTool* pressed_ = nullptr;
};

} // namespace corvennel
