#include "maze_layout.h"
#include "spanning_tree.h"

#include <algorithm>

namespace corvennel::tool {

namespace {

// Cells along a side of the block of rock that each room is cut from.
constexpr int kBlockCells = 9;
// In 100: how often the tree of corridors grows on from the newest room.
constexpr int kRoomsWindingPercent = 50;
// In 100: how many of the other pairs of neighbouring rooms get a corridor too.
constexpr int kLoopPercent = 12;
// Rooms at least this wide and deep get a pillar in the middle.
constexpr int kPillaredRoom = 5;

struct Room {
    Cell first; // top-left floor cell
    Cell last;  // bottom-right floor cell
};

// One room somewhere in block (bx, by) of a lattice of `blocks` x `blocks`,
// with at least one cell of rock all round it.
Room CutRoom(const Plan& plan, int blocks, Cell block, SeededRandom& random) {
    const int span = plan.side - 2;
    auto along = [&](int b, int& first, int& last) {
        const int start = plan.origin + 1 + b * span / blocks;
        const int room = (b + 1) * span / blocks - b * span / blocks - 2;
        const int width = std::min(room, 3 + random.Below(std::max(1, room - 2)));
        first = start + 1 + random.Below(room - width + 1);
        last = first + width - 1;
    };
    Room cut;
    along(block.x, cut.first.x, cut.last.x);
    along(block.y, cut.first.y, cut.last.y);
    return cut;
}

// A corridor from room `a` to its neighbour `b` to the right (or below, when
// `across` is false): out of `a`, along the rock between them, into `b`.
void JoinRooms(Plan& plan, const Room& a, const Room& b, bool across, SeededRandom& random) {
    // Works along u (the axis from a to b) and v (the other), then maps back.
    auto cell = [&](int u, int v) { return across ? Cell{u, v} : Cell{v, u}; };
    auto u = [&](Cell c) { return across ? c.x : c.y; };
    auto v = [&](Cell c) { return across ? c.y : c.x; };
    const int fromV = v(a.first) + random.Below(v(a.last) - v(a.first) + 1);
    const int toV = v(b.first) + random.Below(v(b.last) - v(b.first) + 1);
    const int turnU = u(a.last) + 1 + random.Below(u(b.first) - u(a.last) - 1);
    plan.Fill(cell(u(a.last), fromV), cell(turnU, fromV), Kind::Floor);
    plan.Fill(cell(turnU, fromV), cell(turnU, toV), Kind::Floor);
    plan.Fill(cell(turnU, toV), cell(u(b.first), toV), Kind::Floor);
}

} // namespace

void CarveRooms(Plan& plan, SeededRandom& random) {
    const int blocks = std::max(1, (plan.side - 2) / kBlockCells);
    std::vector<Room> rooms;
    for (int bx = 0; bx < blocks; ++bx) {
        for (int by = 0; by < blocks; ++by) {
            rooms.push_back(CutRoom(plan, blocks, {bx, by}, random));
        }
    }
    auto room = [&](Cell block) -> const Room& { return rooms[block.x * blocks + block.y]; };
    std::vector<bool> joined(rooms.size() * rooms.size(), false);
    for (const auto& [from, to] : GrowSpanningTree(blocks, {}, kRoomsWindingPercent, random)) {
        const Cell a = std::min(from, to, [](Cell l, Cell r) { return l.x + l.y < r.x + r.y; });
        const Cell b = a == from ? to : from;
        JoinRooms(plan, room(a), room(b), a.y == b.y, random);
        joined[(a.x * blocks + a.y) * rooms.size() + b.x * blocks + b.y] = true;
    }
    for (int bx = 0; bx < blocks; ++bx) {
        for (int by = 0; by < blocks; ++by) {
            for (const Cell b : {Cell{bx + 1, by}, Cell{bx, by + 1}}) {
                if (b.x < blocks && b.y < blocks &&
                    !joined[(bx * blocks + by) * rooms.size() + b.x * blocks + b.y] &&
                    random.Chance(kLoopPercent)) {
                    JoinRooms(plan, room({bx, by}), room(b), b.y == by, random);
                }
            }
        }
    }
    for (const Room& r : rooms) {
        plan.Fill(r.first, r.last, Kind::Floor);
        if (r.last.x - r.first.x + 1 >= kPillaredRoom &&
            r.last.y - r.first.y + 1 >= kPillaredRoom) {
            plan.at({(r.first.x + r.last.x) / 2, (r.first.y + r.last.y) / 2}) = Kind::Feature;
        }
    }
}

} // namespace corvennel::tool
