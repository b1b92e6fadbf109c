/*
 * Writes the starting maze into a content object: a ring of wall tiles, then the markers and
 * colour.
 */
#include "editor/starter_room.h"

namespace corvennel {

void LayStarterRoom(MazeContent& content) {
    const CellRect& room = kStarterRoom;
    for (int x = room.Left; x <= room.Right; ++x) {
        for (int y = room.Top; y <= room.Bottom; ++y) {
            const bool edge =
                x == room.Left || x == room.Right || y == room.Top || y == room.Bottom;
            // Only edge cells are written, 52 of the room's 16 x 12; the 140 inside keep what they
            // held, hence the need for an empty grid.
            if (edge) {
                content.Grid.at(x, y) = kStarterWallTile;
            }
        }
    }
    // The values follow the member order of LevelFields: entrance, exit, colour.
    content.Fields = {static_cast<std::int16_t>(kStarterEntrance.X),
                      static_cast<std::int16_t>(kStarterEntrance.Y),
                      static_cast<std::int16_t>(kStarterExit.X),
                      static_cast<std::int16_t>(kStarterExit.Y), kStarterColour};
    content.HasExit = true;
}

} // namespace corvennel
