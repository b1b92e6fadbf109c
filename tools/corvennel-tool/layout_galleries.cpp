#include "maze_layout.h"

namespace corvennel::tool {

namespace {

// Floor rows of a gallery, and the wall row after it.
constexpr int kGalleryRows = 2;
constexpr int kGalleryPitch = kGalleryRows + 1;
// Cells from one statue to the next along a gallery; they stand on its two
// rows in turn, so the walk weaves between them.
constexpr int kStatuePitch = 4;
// Cells kept free of statues at each end of a gallery, where it turns.
constexpr int kClearEnd = 3;

} // namespace

void CarveGalleries(Plan& plan, SeededRandom& random) {
    // A two-cell wall at both ends leaves room for an exit niche.
    const int first = plan.origin + 2;
    const int last = plan.origin + plan.side - 3;
    const int galleries = (plan.side - 1) / kGalleryPitch;
    for (int g = 0; g < galleries; ++g) {
        const int top = plan.origin + 1 + g * kGalleryPitch;
        plan.Fill({first, top}, {last, top + kGalleryRows - 1}, Kind::Floor);
        if (g + 1 < galleries) {
            // Each gallery opens into the next at alternate ends.
            const int end = g % 2 == 0 ? last - kGalleryRows + 1 : first;
            plan.Fill({end, top + kGalleryRows}, {end + kGalleryRows - 1, top + kGalleryRows},
                      Kind::Floor);
        }
        int row = random.Below(kGalleryRows);
        for (int x = first + kClearEnd + random.Below(kStatuePitch); x <= last - kClearEnd;
             x += kStatuePitch) {
            plan.at({x, top + row}) = Kind::Feature;
            row = (row + 1) % kGalleryRows;
        }
    }
}

} // namespace corvennel::tool
