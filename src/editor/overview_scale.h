#pragma once

namespace corvennel {

// Overview pixels per cell, across and down: the overview shows a cell as half
// a pixel wide and three tenths of a pixel high.
inline constexpr double kOverviewPerCellX = 0.5;
inline constexpr double kOverviewPerCellY = 0.3;

} // namespace corvennel
