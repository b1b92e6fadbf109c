#pragma once

#include <array>
#include <cstdint>

namespace corvennel {

// Editor cell codes, as level files hold them.

// An empty cell: nothing is drawn there in the editor and it is open floor in play.
inline constexpr std::int16_t kEmptyCell = -1;
// Editor code step between neighbouring tiles of the tile strip: tile i is 25 x i.
inline constexpr std::int16_t kTileCodeStep = 25;
// The code of the last tile of the strip (tile 22).
inline constexpr std::int16_t kLastTileCode = 550;

// The four coloured doors. Each stands as a wall in play.
inline constexpr std::int16_t kBlueDoor = 1000;
inline constexpr std::int16_t kRedDoor = 3000;
inline constexpr std::int16_t kGreenDoor = 5000;
inline constexpr std::int16_t kYellowDoor = 7000;
inline constexpr std::array<std::int16_t, 4> kDoorCodes = {kBlueDoor, kRedDoor, kGreenDoor,
                                                           kYellowDoor};

// The keys, one for each door, and the four items. Each lies on open floor in play.
inline constexpr std::int16_t kBlueKey = 2000;
inline constexpr std::int16_t kRedKey = 4000;
inline constexpr std::int16_t kGreenKey = 6000;
inline constexpr std::int16_t kYellowKey = 8000;
inline constexpr std::int16_t kFirstItem = 9000;
inline constexpr std::int16_t kSecondItem = 10000;
inline constexpr std::int16_t kThirdItem = 11000;
inline constexpr std::int16_t kFourthItem = 12000;
inline constexpr std::array<std::int16_t, 8> kFloorThingCodes = {
    kBlueKey, kRedKey, kGreenKey, kYellowKey, kFirstItem, kSecondItem, kThirdItem, kFourthItem};

// A tile of the strip: 0 to 550 (any code from 0 up to the last tile is drawn
// from the strip at that x offset).
constexpr bool IsTile(std::int16_t code) {
    return code >= 0 && code <= kLastTileCode;
}

// One of the four coloured doors.
constexpr bool IsDoor(std::int16_t code) {
    return code == kBlueDoor || code == kRedDoor || code == kGreenDoor || code == kYellowDoor;
}

// A key or an item: something lying on open floor.
constexpr bool IsFloorThing(std::int16_t code) {
    for (std::int16_t thing : kFloorThingCodes) {
        if (code == thing) {
            return true;
        }
    }
    return false;
}

// Game cell codes, as GameGrid holds them.

// The exit door cell; it can be walked through.
inline constexpr std::int16_t kExitDoorCode = -27;

// A wall in play: codes 1 to 26, drawn with texture code - 1.
constexpr bool IsGameWall(std::int16_t code) {
    return code > 0;
}

} // namespace corvennel
