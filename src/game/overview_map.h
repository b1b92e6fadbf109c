#pragma once

#include "game/game_state.h"
#include "surface/surface24.h"

#include <cstdint>

namespace corvennel {

// The overview box on the play screen: its outer size, the width of its sunken
// border on each side, and so the area inside the border that shows the map.
inline constexpr int kMiniMapWidth = 100;
inline constexpr int kMiniMapHeight = 80;
inline constexpr int kMiniMapBorder = 2;
inline constexpr int kMiniMapInnerWidth = kMiniMapWidth - 2 * kMiniMapBorder;
inline constexpr int kMiniMapInnerHeight = kMiniMapHeight - 2 * kMiniMapBorder;

// Cells the overview window spans on each axis around the player.
inline constexpr int kMiniMapCells = 10;

// The player marker: a square of this side at this place inside the border,
// centred on the player's cell corner, drawn by inverting what lies under it.
inline constexpr int kMarkerSide = 4;
inline constexpr int kMarkerX = 48;
inline constexpr int kMarkerY = 38;

// The overview map: the whole level at one pixel per cell (pBigMap), and the
// box showing the 10 x 10 cells around the player (PMiniMap, the area inside
// its border).
class OverviewMap {
  public:
    OverviewMap();

    // Paints the whole level into pBigMap: the level colour everywhere, white
    // on every wall cell. The level colour also becomes the box's background.
    void DrawMiniMap(const GameState& state);

    // One pass's update: clears the box to its background, then copies the
    // 10 x 10 cells whose top-left is (cellX - 5, cellY - 5) into it, stretched
    // to 100 x 80 and clipped to the box. Cells beyond the level keep the background.
    void Refresh(std::int16_t cellX, std::int16_t cellY);

    // What the box shows: its pixels with the marker inverted over them.
    // `shown` becomes a copy of the box the size of its inner area.
    void Show(Surface24& shown) const;

    const Surface24& BigMap() const { return pBigMap_; }
    const Surface24& MiniMap() const { return PMiniMap_; }

  private:
    Surface24 pBigMap_;
    Surface24 PMiniMap_;
    std::int32_t background_;
};

} // namespace corvennel
