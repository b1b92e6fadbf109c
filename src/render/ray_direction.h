#pragma once

namespace corvennel {

// The cosine and sine of a ray's angle.
struct RayDirection {
    double cosine;
    double sine;
};

// std::cos and std::sin of `halfDegrees` / RadianDivisor, bit for bit; whole
// angles from -60 to 780 half-degrees (every ray of a heading 0..720) come
// from a table built at startup.
RayDirection DirectionOf(double halfDegrees);

} // namespace corvennel
