#pragma once

#include "maze_plan.h"

#include "common/seeded_random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvennel::tool {

// The kinds of level the generator lays out.
enum class Layout : std::uint8_t {
    Maze,      // winding one-cell corridors with a few rooms and loops
    Rooms,     // rooms of many sizes joined by corridors through solid rock
    Halls,     // open halls with rows of pillars, joined by wide doorways
    Galleries, // long two-cell galleries, one after the other
    Spiral,    // one corridor winding in to the middle
    Courtyard, // corridors round an open yard with a monument in the middle
};

// The name of each layout, as the command line spells it.
inline constexpr std::array<std::pair<std::string_view, Layout>, 6> kLayoutNames = {{
    {"maze", Layout::Maze},
    {"rooms", Layout::Rooms},
    {"halls", Layout::Halls},
    {"galleries", Layout::Galleries},
    {"spiral", Layout::Spiral},
    {"courtyard", Layout::Courtyard},
}};

// The layout named `name`, or nothing.
std::optional<Layout> LayoutNamed(std::string_view name);

// Carves the floor of `layout` into a plan that is all wall. It returns the
// exit cell when the layout has one of its own (the heart of a spiral, the
// monument of a courtyard); otherwise the generator picks one.
std::optional<Cell> CarveLayout(Layout layout, Plan& plan, SeededRandom& random);

// The layouts, one to a file.
void CarveMaze(Plan& plan, SeededRandom& random);
void CarveRooms(Plan& plan, SeededRandom& random);
void CarveHalls(Plan& plan, SeededRandom& random);
void CarveGalleries(Plan& plan, SeededRandom& random);
Cell CarveSpiral(Plan& plan);
Cell CarveCourtyard(Plan& plan, SeededRandom& random);

} // namespace corvennel::tool
