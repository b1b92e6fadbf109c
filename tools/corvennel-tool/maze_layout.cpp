/*
 * Looks up a layout by its command-line name and hands the plan to the routine that carves it.
 * Only the spiral and the courtyard give back an exit cell; the other four carve and return
 * nothing, which leaves the exit to the caller.
 */
#include "maze_layout.h"

namespace corvennel::tool {

std::optional<Layout> LayoutNamed(std::string_view name) {
    for (const auto& [layoutName, layout] : kLayoutNames) {
        if (layoutName == name) {
            return layout;
        }
    }
    return std::nullopt;
}

std::optional<Cell> CarveLayout(Layout layout, Plan& plan, SeededRandom& random) {
    switch (layout) {
    case Layout::Maze: CarveMaze(plan, random); return std::nullopt;
    case Layout::Rooms: CarveRooms(plan, random); return std::nullopt;
    case Layout::Halls: CarveHalls(plan, random); return std::nullopt;
    case Layout::Galleries: CarveGalleries(plan, random); return std::nullopt;
    case Layout::Spiral: return CarveSpiral(plan);
    case Layout::Courtyard: return CarveCourtyard(plan, random);
    }
    return std::nullopt;
}

} // namespace corvennel::tool
