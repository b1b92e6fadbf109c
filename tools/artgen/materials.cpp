/*
 * Paints square wall textures, each from its own colours and fixed seeds. PaintMaterial chooses
 * the recipe by index. Masonry starts as a list of courses, in which each pixel is looked up to
 * learn its stone and its place within it; wooden surfaces share one grain function and differ in
 * how they cut it into boards; the others are built mainly from layered noise. Noise is requested
 * with the texture size as its period, and leaves and masonry units that cross a side edge
 * continue on the other side.
 */
#include "materials.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "noise.h"
#include "random.h"

namespace corvennel::artgen {

namespace {

// Some painters have sizes written for 32 pixels, such as the four planks of 8 rows and the uneven
// courses, so a change of the texture size has to reach them too.
constexpr int N = kTextureSize;
constexpr double kTau = 2.0 * std::numbers::pi;

// One course of a masonry wall: its height and the left edges of its units.
struct Course {
    int height;
    // In ascending order and never empty. An entry may lie beyond N, and the last unit runs on to
    // the first joint of the next copy.
    std::vector<int> joints;
};

struct MasonryLook {
    Colour stone;      // average colour of a unit
    Colour mortar;     // colour of the joints
    double unitSpread; // how much units differ in brightness, 0 to 1
    double grain;      // fine speckle strength, 0 to 1
    double stain;      // strength of large dark blotches, 0 to 1
    double bevel;      // light top-left and dark bottom-right edges, 0 to 1
    std::uint64_t seed;
};

// Finds which course and unit a pixel falls in, and where inside the unit.
struct UnitPlace {
    // width and height include the mortar, which takes the last column and the last row of the
    // unit.
    int course = 0, unit = 0, localX = 0, localY = 0, width = 0, height = 0;
    bool joint = false;
};

// Walks down the courses to the one holding y, then searches its units for x.
UnitPlace Locate(const std::vector<Course>& courses, int x, int y) {
    UnitPlace p;
    int top = 0;
    for (std::size_t c = 0; c < courses.size(); ++c) {
        const Course& course = courses[c];
        if (y < top + course.height) {
            p.course = static_cast<int>(c);
            p.localY = y - top;
            p.height = course.height;
            const auto& j = course.joints;
            for (std::size_t u = 0; u < j.size(); ++u) {
                const int left = j[u];
                // The last unit ends where the first begins one texture further on, so together
                // the units span exactly N columns.
                const int right = u + 1 < j.size() ? j[u + 1] : j[0] + N;
                // A pixel left of the first joint belongs to the last unit, reached by adding N.
                // With joints 8 and 24 and N = 32, x = 3 is tried as 35, lies in 24 to 39 and gets
                // localX 11.
                for (int shift : {0, N}) {
                    if (x + shift >= left && x + shift < right) {
                        p.unit = static_cast<int>(u);
                        p.localX = x + shift - left;
                        p.width = right - left;
                    }
                }
            }
            p.joint = p.localY == p.height - 1 || p.localX == p.width - 1;
            return p;
        }
        top += course.height;
    }
    // Reached only when the heights add up to less than y + 1, so a list of courses should cover
    // all N rows.
    return p;
}

// Joints get only mortar and speckle. A stone pixel combines the shade and tint of its unit,
// speckle, stains and a bevel along the edges.
Image PaintMasonry(const std::vector<Course>& courses, const MasonryLook& look) {
    Image img(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const UnitPlace p = Locate(courses, x, y);
            const double speck = PeriodicNoise(x, y, 1, N, look.seed + 1) - 0.5;
            if (p.joint) {
                img.set(x, y, Scale(look.mortar, 1.0 + 0.3 * speck));
                continue;
            }
            // Seeded by course and unit, so all pixels of one stone draw the same two numbers. The
            // order counts: the first sets the brightness, the second the tint.
            Random unitRandom(HashPoint(look.seed, p.course, p.unit));
            const double unitShade = 1.0 + look.unitSpread * (unitRandom.Unit() - 0.5);
            const double tint = 0.06 * (unitRandom.Unit() - 0.5);
            const double blotch = PeriodicFractal(x, y, 16, N, look.seed + 7);
            // Only noise above 0.45 stains, so blotches darken and never lighten. With stain 0.55,
            // a blotch of 0.65 takes off 0.11.
            double shade =
                unitShade + look.grain * speck - look.stain * std::max(0.0, blotch - 0.45);
            // The light edge is tested first and so wins in the corners where both meet. The dark
            // one sits at size - 2 because size - 1 is mortar.
            if (p.localY == 0 || p.localX == 0) {
                shade += 0.22 * look.bevel;
            } else if (p.localY == p.height - 2 || p.localX == p.width - 2) {
                shade -= 0.18 * look.bevel;
            }
            const Colour c = Scale(look.stone, shade);
            // Red and blue move in opposite directions, making a stone slightly warmer or cooler
            // while green stays.
            img.set(x, y, {c.r * (1 + tint), c.g, c.b * (1 - tint)});
        }
    }
    return img;
}

// Running bond: courses of equal height, every other one shifted by half a unit.
std::vector<Course> RunningBond(int courseHeight, int unitWidth) {
    std::vector<Course> courses;
    // Runs until the rows are covered, so the last course may extend below the texture.
    for (int top = 0, row = 0; top < N; top += courseHeight, ++row) {
        Course c{courseHeight, {}};
        // Start and end shift together, so both kinds of row get the same number of joints. With
        // units of 16, even rows have 0 and 16 and odd rows 8 and 24.
        for (int x = (row % 2) * unitWidth / 2; x < N + (row % 2) * unitWidth / 2; x += unitWidth) {
            c.joints.push_back(x);
        }
        courses.push_back(c);
    }
    return courses;
}

// Bricks are 16 wide and 8 high including mortar; only colours, stain and seed vary between brick
// materials.
Image Bricks(Colour brick, Colour mortar, double stain, std::uint64_t seed) {
    return PaintMasonry(RunningBond(8, 16), {brick, mortar, 0.28, 0.30, stain, 0.8, seed});
}

Image Blocks(Colour stone, Colour joint, int courseHeight, int unitWidth, std::uint64_t seed) {
    return PaintMasonry(RunningBond(courseHeight, unitWidth),
                        {stone, joint, 0.16, 0.22, 0.15, 1.0, seed});
}

// The usual luma weights; they add up to 1, so a grey keeps its own value.
double Brightness(Colour c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Takes out of the brightness every wave whose period is the whole texture
// or half of it, across, down or slanting: the broad light and dark patches
// that would line up into a checker or bands on a wall of copies. The fine
// grain and the colour stay.
Image RemoveBroadShading(const Image& src) {
    constexpr int kLongestWaves = 2; // periods of N and N / 2 pixels
    std::vector<double> luma(N * N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            luma[y * N + x] = Brightness(src.at(x, y));
        }
    }
    std::vector<double> broad(N * N, 0.0);
    // Negative numbers are needed for waves slanting the other way, and also because each wave is
    // split evenly between (kx, ky) and (-kx, -ky). Skipping one of the pair would remove only
    // half of it.
    for (int ky = -kLongestWaves; ky <= kLongestWaves; ++ky) {
        for (int kx = -kLongestWaves; kx <= kLongestWaves; ++kx) {
            if (kx == 0 && ky == 0) {
                continue; // the mean brightness stays
            }
            // One coefficient of a discrete Fourier transform: how strongly this wave is present
            // in the brightness, as a cosine and a sine part. i % N is the column and i / N the
            // row.
            double re = 0, im = 0;
            for (int i = 0; i < N * N; ++i) {
                const double phase = kTau * (kx * (i % N) + ky * (i / N)) / N;
                re += luma[i] * std::cos(phase);
                im -= luma[i] * std::sin(phase);
            }
            for (int i = 0; i < N * N; ++i) {
                const double phase = kTau * (kx * (i % N) + ky * (i / N)) / N;
                // Adds the wave back up from its coefficient. Sums go into a separate array and
                // luma stays untouched, so the order of the waves does not matter.
                broad[i] += (re * std::cos(phase) - im * std::sin(phase)) / (N * N);
            }
        }
    }
    Image out(N, N);
    for (int i = 0; i < N * N; ++i) {
        // Scaling all channels by one factor keeps the hue: brightness 120 with a broad part of 12
        // gives 0.9. It divides by the brightness, so src must have no black pixels.
        out.set(i % N, i / N, Scale(src.at(i % N, i / N), (luma[i] - broad[i]) / luma[i]));
    }
    return out;
}

// Rough stone: layered noise lit from the top left, so the surface looks bumpy.
Image Rough(Colour base, int scale, double relief, std::uint64_t seed) {
    Image img(N, N);
    auto height = [&](int x, int y) { return PeriodicFractal(x, y, scale, N, seed); };
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double h = height(x, y);
            // relief scales only this difference in height between diagonal neighbours, so a
            // larger value deepens the bumps without changing the overall tone.
            const double light = (h - height(x + 1, y + 1)) * relief;
            const double speck = PeriodicNoise(x, y, 1, N, seed + 3) - 0.5;
            // The constants keep the average near the base colour: a height of 0.5 on level ground
            // gives 0.995.
            img.set(x, y, Scale(base, 0.72 + 0.55 * h + light + 0.18 * speck));
        }
    }
    return img;
}

// Rough stone with no feature larger than a quarter of the texture and no
// broad shading: a wall of it shows no checker or band where copies meet.
Image EvenRough(Colour base, double relief, std::uint64_t seed) {
    return RemoveBroadShading(Rough(base, 4, relief, seed));
}

// The heights 7, 9, 6 and 10 add up to 32. Moss is blended on after the masonry without regard to
// units, so it grows across the joints as well.
Image MossyCourses() {
    // Uneven courses of long stones, as in an old retaining wall.
    const std::vector<Course> courses = {
        {7, {0, 13, 22}}, {9, {5, 18}}, {6, {2, 11, 25}}, {10, {8, 20}}};
    Image img = PaintMasonry(courses, {{128, 136, 118}, {58, 62, 50}, 0.22, 0.30, 0.1, 1.0, 71});
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double moss = PeriodicFractal(x, y, 8, N, 72);
            if (moss > 0.52) {
                // The coverage rises from nothing at 0.52 to full at about 0.69, which gives
                // patches a soft border. The factor 0.8 below lets some stone show through even
                // the thickest moss.
                const double a = std::min(1.0, (moss - 0.52) * 6.0);
                const double speck = PeriodicNoise(x, y, 1, N, 73);
                img.blend(x, y, {70 + 40 * speck, 112 + 40 * speck, 40}, 0.8 * a);
            }
        }
    }
    return img;
}

Image Water() {
    Image img(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double swirl = PeriodicFractal(x, y, 16, N, 81);
            // Ripples repeat every 8 rows and sway with a period of 16 columns; both divide 32, so
            // they meet at the edges. The swirl noise bends them out of regularity.
            const double wave =
                std::sin(kTau * (y / 8.0 + 0.25 * std::sin(kTau * x / 16.0) + 0.6 * swirl));
            // Cuts off the troughs and narrows the crests to thin bright lines: a wave of 0.8
            // drops to about 0.26.
            const double crest = std::pow(std::max(0.0, wave), 6.0);
            Colour c = Mix(Colour{96, 160, 214}, Colour{150, 200, 240}, swirl);
            c = Mix(c, Colour{235, 248, 255}, 0.75 * crest);
            img.set(x, y, c);
        }
    }
    return img;
}

Image Marble() {
    Image img(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double turb = PeriodicFractal(x, y, 16, N, 91);
            // Bands run diagonally, bent by the turbulence. The phase gains one full turn over 32
            // pixels in either direction, so they continue into the next copy.
            const double v = std::abs(std::sin(kTau * ((x + y) / 32.0 + 1.3 * turb)));
            // Veins lie where the sine crosses zero, and the high power keeps them thin: v = 0.1
            // still gives 0.35, v = 0.5 only 0.001.
            const double vein = std::pow(1.0 - v, 10.0);
            const double cloud = PeriodicFractal(x, y, 8, N, 92);
            Colour c = Mix(Colour{226, 226, 222}, Colour{250, 250, 248}, cloud);
            c = Mix(c, Colour{120, 124, 132}, 0.85 * vein);
            img.set(x, y, c);
        }
    }
    return img;
}

Image Foliage() {
    Image img(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            img.set(x, y, Scale(Colour{18, 44, 20}, 0.7 + 0.6 * PeriodicFractal(x, y, 8, N, 101)));
        }
    }
    // All leaves draw from this one sequence, so adding, removing or reordering a draw changes
    // every leaf after it.
    Random r(102);
    for (int leaf = 0; leaf < 90; ++leaf) {
        const double cx = r.Range(0, N), cy = r.Range(0, N);
        const double angle = r.Range(0, kTau), len = r.Range(2.0, 4.2), wid = r.Range(1.0, 1.8);
        const Colour c = Mix(Colour{30, 82, 30}, Colour{78, 140, 52}, r.Unit());
        const double ca = std::cos(angle), sa = std::sin(angle);
        // Five pixels each way is enough for the longest leaf, whose half-length is at most 4.2.
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                // Turns the offset into the leaf's own axes and divides by its half-length and
                // half-width, so d is at most 1 inside the ellipse.
                const double u = (dx * ca + dy * sa) / len, v = (-dx * sa + dy * ca) / wid;
                const double d = u * u + v * v;
                if (d <= 1.0) {
                    // Lit from the top left: the upper side of each leaf is lighter.
                    const double lit = 1.0 - 0.35 * (dy / 5.0) - 0.2 * (dx / 5.0);
                    // Wrapped here because blend drops pixels outside the picture. A leaf at
                    // column 30 with dx = 4 continues in column 2; adding N first keeps the left
                    // side from going negative.
                    const int px = (static_cast<int>(std::floor(cx)) + dx + N) % N;
                    const int py = (static_cast<int>(std::floor(cy)) + dy + N) % N;
                    // The outer rim covers only partly, which softens the outline.
                    img.blend(px, py, Scale(c, lit), d > 0.7 ? 0.6 : 1.0);
                }
            }
        }
    }
    return img;
}

Image PanelledStone() {
    Image img = Rough({118, 134, 118}, 8, 1.2, 111);
    // Two recessed panels, one above the other, in a raised frame.
    for (int panelTop : {0, 16}) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < N; ++x) {
                const int ix = x, iy = panelTop + y;
                const bool frameEdge = y == 0 || x == 0;
                const bool frameShadow = y == 15 || x == N - 1;
                // The ring around the recess is dark at the top and left and light at the bottom
                // and right, the reverse of the frame, so the panel looks sunken.
                const bool recessTop =
                    (y == 3 && x >= 3 && x <= N - 4) || (x == 3 && y >= 3 && y <= 12);
                const bool recessBottom =
                    (y == 12 && x >= 3 && x <= N - 4) || (x == N - 4 && y >= 3 && y <= 12);
                const bool inside = x > 3 && x < N - 4 && y > 3 && y < 12;
                Colour c = img.at(ix, iy);
                // The order of these tests settles the corners: the light frame edge beats its
                // shadow, and the dark recess side beats the light one.
                if (frameEdge) {
                    c = Scale(c, 1.25);
                } else if (frameShadow || recessTop) {
                    c = Scale(c, 0.62);
                } else if (recessBottom) {
                    c = Scale(c, 1.22);
                } else if (inside) {
                    c = Scale(c, 0.9);
                }
                img.set(ix, iy, c);
            }
        }
    }
    return img;
}

struct WoodLook {
    Colour light, dark;
    double ringsPerPixel; // grain line frequency across the grain
    std::uint64_t seed;
};

// Wood grain running along x: returns the grain colour at a point.
Colour GrainAlongX(const WoodLook& w, double along, double across, int board) {
    // Both the offset and the seed depend on the board, so the grain does not run on from one
    // board into the next.
    const double wobble = PeriodicFractal(along, across + 7.0 * board, 16, N, w.seed + board);
    // The wobble shifts the phase by up to a couple of lines, which bends the straight grain.
    const double line = 0.5 + 0.5 * std::sin(kTau * (across * w.ringsPerPixel + 2.2 * wobble));
    const double fine = PeriodicNoise(along, across, 1, N, w.seed + 50) - 0.5;
    // Drawn from the board number alone, so a whole board shares one shade.
    Random boardRandom(HashPoint(w.seed, board, 0));
    const double boardShade = 0.9 + 0.2 * boardRandom.Unit();
    // The cube keeps the dark lines narrow: halfway up the wave only an eighth of the dark colour
    // is mixed in.
    return Scale(Mix(w.light, w.dark, std::pow(line, 3.0)), boardShade + 0.1 * fine);
}

// Horizontal planks 8 pixels high, butted end to end at staggered joints, with nail heads.
Image Planks(const WoodLook& w) {
    Image img(N, N);
    Random r(w.seed);
    for (int plank = 0; plank < 4; ++plank) {
        // Each plank moves its joint 11 columns along, plus a small random step, so the ends do
        // not line up from one plank to the next.
        const int joint = (plank * 11 + r.Below(6)) % N;
        for (int ly = 0; ly < 8; ++ly) {
            for (int x = 0; x < N; ++x) {
                const int y = plank * 8 + ly;
                // Distance to the right of the joint, wrapping at the edge: with the joint at 22,
                // column 5 is 15 along.
                const int along = (x - joint + N) % N;
                Colour c = GrainAlongX(w, along, y, plank * 2 + (x < joint ? 0 : 1));
                // The groove under the plank and the joint replace the grain entirely; the rows
                // next to the grooves are lightened at the top and darkened at the bottom to round
                // the plank.
                if (ly == 7 || along == 0) {
                    c = Scale(w.dark, 0.35);
                } else if (ly == 0) {
                    c = Scale(c, 1.18);
                } else if (ly == 6) {
                    c = Scale(c, 0.8);
                }
                // Two nails at each end of a plank, set last so they cover the grain.
                if ((along == 2 || along == N - 3) && (ly == 2 || ly == 5)) {
                    c = Colour{40, 36, 34};
                }
                img.set(x, y, c);
            }
        }
    }
    return img;
}

// Wood grain running up and down; `boardWidth` 0 means one wide solid piece.
Image VerticalWood(const WoodLook& w, int boardWidth) {
    Image img(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // The test also avoids dividing by zero when there is one solid piece, which becomes
            // board 0 without gaps.
            const int board = boardWidth > 0 ? x / boardWidth : 0;
            // Row and column are swapped in the call, which turns the grain upright.
            Colour c = GrainAlongX(w, y, x, board);
            if (boardWidth > 0) {
                const int lx = x % boardWidth;
                if (lx == boardWidth - 1) {
                    c = Scale(w.dark, 0.3);
                } else if (lx == 0) {
                    c = Scale(c, 1.15);
                }
            }
            img.set(x, y, c);
        }
    }
    return img;
}

// Basket-weave parquet: 16 x 16 squares of three strips, turned a quarter
// turn from one square to the next.
Image Parquet() {
    const WoodLook w{{170, 112, 62}, {104, 62, 30}, 0.45, 201};
    Image img(N, N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const int sx = x / 16, sy = y / 16, lx = x % 16, ly = y % 16;
            const bool horizontal = (sx + sy) % 2 == 0;
            const int along = horizontal ? lx : ly, across = horizontal ? ly : lx;
            // Three strips do not divide 16 evenly: they start at 0, 5 and 10, and the limit of 2
            // puts the leftover position 15 into the last strip.
            const int strip = std::min(across / 5, 2);
            const int inStrip = across - strip * 5;
            // The last argument numbers the strips 0 to 11 over the four squares, so each has its
            // own grain and shade.
            Colour c = GrainAlongX(w, along + 16 * sx, across + 16 * sy, (sx + 2 * sy) * 3 + strip);
            // Dark lines mark the start of each strip and the far sides of the square.
            if (inStrip == 0 || across == 15 || along == 15) {
                c = Scale(w.dark, 0.45);
            }
            img.set(x, y, c);
        }
    }
    return img;
}

} // namespace

// Any index without a case of its own, negative ones included, gets the bricks of the default.
// Changing a seed, the last number of most recipes, redraws that texture.
Image PaintMaterial(int index) {
    switch (index) {
    case 0: return Blocks({190, 190, 186}, {110, 110, 108}, 16, 16, 11);
    case 1: return Bricks({128, 30, 26}, {70, 58, 54}, 0.55, 21);
    case 2: return Bricks({160, 82, 56}, {178, 168, 150}, 0.15, 31);
    case 3:
        // One stone spans the full width, so each course has a single upright joint, at the edge
        // in even courses and halfway in odd ones.
        return PaintMasonry(RunningBond(16, 32),
                            {{84, 86, 90}, {34, 34, 36}, 0.2, 0.3, 0.2, 1.0, 41});
    case 4: return Bricks({40, 132, 130}, {30, 52, 52}, 0.2, 51);
    case 5: return Blocks({210, 186, 130}, {140, 118, 80}, 11, 16, 61);
    case 6: return EvenRough({112, 128, 152}, 1.2, 67);
    case 7: return MossyCourses();
    case 8: return Water();
    case 9: return EvenRough({118, 136, 112}, 1.6, 121);
    // Calls Rough directly and so keeps the broad light and dark patches that EvenRough takes out.
    case 10: return Rough({92, 62, 38}, 4, 2.8, 131);
    case 11: return Marble();
    case 12: return Foliage();
    case 13: return PanelledStone();
    case 14: return Planks({{160, 110, 66}, {96, 60, 32}, 0.55, 141});
    case 15: return Blocks({204, 184, 182}, {130, 116, 116}, 10, 24, 151);
    case 16: return VerticalWood({{236, 150, 60}, {168, 84, 24}, 0.2, 161}, 0);
    case 17: return VerticalWood({{156, 48, 36}, {80, 18, 16}, 0.22, 171}, 0);
    case 18: return VerticalWood({{100, 66, 40}, {52, 32, 18}, 0.3, 181}, 8);
    case 19: return Planks({{240, 154, 64}, {184, 96, 30}, 0.55, 191});
    case 20: return Parquet();
    default: return Bricks({88, 50, 70}, {44, 34, 40}, 0.25, 211);
    }
}

} // namespace corvennel::artgen
