#pragma once

#include "level/world_units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace corvennel {

// One coordinate of a ray's samples, sample d lying at start + step x d (worked
// in double precision, kept as a 32-bit float), walked from cell to cell of
// the grid. A sample lies at most one unit past the one before it, and a cell
// is 32 units wide, so the cell only ever moves on to its neighbour, and never
// back. The walk finds where it moves from the cell's edge, with no rounding
// of samples to whole units. Only for cells 0 to 200 of the grid and
// |step| <= 1: a march ends as soon as it leaves the grid.
class AxisWalk {
  public:
    // The walk from sample 0, which lies in `cell`, looking no farther than sample `reach`.
    AxisWalk(double start, double step, std::int64_t cell, std::int64_t reach)
        : start_(start), step_(step), inverse_(1 / step), cell_(cell), reach_(reach) {
        FindNextChange(0);
    }

    // The coordinate of sample d, as the march places it.
    float At(std::int64_t d) const {
        return static_cast<float>(start_ + step_ * static_cast<double>(d));
    }

    // The cell of the samples since the last change.
    std::int64_t Cell() const { return cell_; }

    // The first sample in the next cell, or reach + 1 when none up to reach is.
    std::int64_t NextChange() const { return next_; }

    // Moves on to sample NextChange(), in the neighbouring cell, and finds the
    // change after it.
    void MoveOn() {
        cell_ += step_ > 0 ? 1 : -1;
        FindNextChange(next_);
    }

  private:
    // A sample leaves the cell upward from half a unit before the next cell's
    // first whole coordinate on (31.5 rounds to 32). Downward it leaves below
    // the cell's lowest coordinate: -0.5 rounds to 0, while -31.5 rounds to -32,
    // so cell 0 (truncation puts both sides of the origin into it) starts one
    // float step above -31.5.
    double Edge() const {
        if (step_ > 0) {
            return static_cast<double>(cell_) * kCellSize + (kCellSize - 0.5);
        }
        constexpr double kLowestOfCellZero = -(kCellSize - 0.5) + 0x1p-19;
        return cell_ == 0 ? kLowestOfCellZero : static_cast<double>(cell_) * kCellSize - 0.5;
    }

    bool HasLeft(std::int64_t d, double edge) const {
        const double coordinate = At(d);
        return step_ > 0 ? coordinate >= edge : coordinate < edge;
    }

    // The samples move steadily one way, so the first one past the edge
    // follows from where the ray meets it. A sample that lies clear of the
    // edge by more than a float's rounding (under 2^-12 below 8192) needs no
    // check; one nearer is checked exactly, on both sides.
    void FindNextChange(std::int64_t from) {
        next_ = reach_ + 1;
        if (!(step_ != 0)) {
            return;
        }
        const double edge = Edge();
        const double meets = (edge - start_) * inverse_;
        if (meets < static_cast<double>(reach_)) {
            next_ = std::max<std::int64_t>(from + 1,
                                           static_cast<std::int64_t>(std::max(meets, 0.0)) + 1);
        }
        constexpr double kClear = 0x1p-10;
        const double clearBefore = std::fabs(step_) * (meets - static_cast<double>(next_ - 1));
        const double clearAfter = std::fabs(step_) * (static_cast<double>(next_) - meets);
        if (clearBefore > kClear && (next_ > reach_ || clearAfter > kClear)) {
            return;
        }
        while (next_ - 1 > from && HasLeft(next_ - 1, edge)) {
            --next_;
        }
        while (next_ <= reach_ && !HasLeft(next_, edge)) {
            ++next_;
        }
    }

    double start_;
    double step_;
    double inverse_; // for the estimate only; the samples use step_
    std::int64_t cell_;
    std::int64_t reach_;
    std::int64_t next_ = 0;
};

} // namespace corvennel
