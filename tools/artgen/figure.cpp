/*
 * Builds the little person out of rectangles and lines on 25 by 25 sprites, seen from the front or
 * the side, each in two strides. A sprite yields both a picture and a mask; the sheet stores the
 * two apart, while the icon uses the coverage at once to lay a front frame over a painted room.
 * Within a sprite the order of the calls matters, because face, hair and hands are drawn over
 * shapes laid down earlier.
 */
#include "figure.h"

#include "editor_pictures.h"
#include "sprite.h"

namespace corvennel::artgen {

namespace {

const Colour kHair{112, 62, 26};
const Colour kSkin{240, 192, 150};
const Colour kTop{44, 86, 210};
const Colour kTopLight{96, 140, 240};
const Colour kTrousers{190, 170, 110};
const Colour kShoes{64, 42, 30};
const Colour kEye{30, 24, 40};

// Seen from the front; `stride` 0 lifts the left leg and swings the right arm, 1 the opposite.
Sprite PaintFront(int stride) {
    Sprite s(kCell, kCell);
    // The two lifts add up to 1, so exactly one foot is up by a pixel. At stride 0 the left shoe
    // sits in row 21 and the right one in row 22.
    const int leftLift = stride == 0 ? 1 : 0, rightLift = 1 - leftLift;
    s.rect(9, 17, 11, 21 - leftLift, kTrousers);
    s.rect(13, 17, 15, 21 - rightLift, kTrousers);
    s.rect(9, 22 - leftLift, 11, 22 - leftLift, kShoes);
    s.rect(13, 22 - rightLift, 15, 22 - rightLift, kShoes);
    s.rect(8, 10, 16, 15, kTop);
    s.rect(10, 10, 11, 14, kTopLight);
    s.rect(8, 16, 16, 16, kShoes);
    // Each arm moves down by the lift of the opposite leg. At stride 0 the left sleeve covers rows
    // 10 to 14 and the right one rows 11 to 15, with the hand just below.
    s.rect(6, 10 + rightLift, 7, 14 + rightLift, kTop);
    s.rect(17, 10 + leftLift, 18, 14 + leftLift, kTop);
    s.rect(6, 15 + rightLift, 7, 15 + rightLift, kSkin);
    s.rect(17, 15 + leftLift, 18, 15 + leftLift, kSkin);
    s.rect(11, 9, 13, 9, kSkin);
    s.rect(10, 4, 14, 8, kSkin);
    s.rect(9, 2, 15, 3, kHair);
    s.rect(9, 4, 9, 6, kHair);
    s.rect(15, 4, 15, 6, kHair);
    s.rect(11, 6, 11, 6, kEye);
    s.rect(13, 6, 13, 6, kEye);
    s.checkerShadow(12.5, 23.0, 7.5, 2.0);
    return s;
}

// Seen from the side, walking to the right; `stride` 0 is mid-step, 1 is legs passing.
Sprite PaintSide(int stride) {
    Sprite s(kCell, kCell);
    if (stride == 0) {
        s.line(12, 17, 8, 21, 1.3, kTrousers);
        s.line(13, 17, 16.5, 21, 1.3, kTrousers);
        s.rect(6, 22, 8, 22, kShoes);
        s.rect(16, 22, 18, 22, kShoes);
    } else {
        s.rect(11, 17, 13, 21, kTrousers);
        s.rect(11, 22, 14, 22, kShoes);
    }
    s.rect(10, 10, 14, 16, kTop);
    s.rect(13, 10, 13, 15, kTopLight);
    if (stride == 0) {
        s.line(12, 11, 15.5, 15, 1.0, kTop);
        s.rect(15, 15, 16, 16, kSkin);
    } else {
        s.rect(11, 10, 12, 15, kTop);
        s.rect(11, 16, 12, 16, kSkin);
    }
    s.rect(12, 9, 13, 9, kSkin);
    s.rect(11, 4, 15, 8, kSkin);
    s.rect(16, 6, 16, 6, kSkin);
    s.rect(10, 2, 14, 3, kHair);
    // Covers column 11 of the face, so it has to come after the skin.
    s.rect(10, 4, 11, 7, kHair);
    s.rect(14, 5, 14, 5, kEye);
    s.checkerShadow(12.5, 23.0, 7.5, 2.0);
    return s;
}

} // namespace

Image PaintWalkingFigure() {
    Image img(4 * kCell, 2 * kCell);
    const Sprite frames[] = {PaintFront(0), PaintSide(0), PaintFront(1), PaintSide(1)};
    for (int i = 0; i < 4; ++i) {
        img.paste(frames[i].picture(), i * kCell, 0);
        img.paste(frames[i].mask(), i * kCell, kCell);
    }
    return img;
}

Image PaintWindowIcon(std::vector<std::uint8_t>& alpha) {
    constexpr int kSize = 32;
    Image img(kSize, kSize);
    // Replaces whatever the caller's vector held, so every pixel starts out transparent.
    alpha.assign(kSize * kSize, 0);
    // Window outline, title bar with its buttons, and a dark room inside.
    const int left = 1, top = 2, right = 30, bottom = 30;
    // right and bottom are inclusive, hence the + 1: the window is 30 by 29 pixels.
    img.fill(left, top, right - left + 1, bottom - top + 1, {200, 200, 210});
    img.fill(left + 1, top + 1, right - left - 1, 5, {30, 70, 200});
    img.fill(right - 5, top + 2, 3, 3, {230, 230, 240});
    // Leaves row 8 as a line under the title bar and ends at row 28, inside the outline.
    img.fill(left + 1, top + 7, right - left - 1, bottom - top - 8, {16, 20, 48});
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            alpha[static_cast<std::size_t>(y * kSize + x)] = 255;
        }
    }
    // The cyan door frame behind the figure.
    img.fill(4, 10, 24, 2, {60, 230, 240});
    img.fill(4, 10, 2, 19, {60, 230, 240});
    img.fill(26, 10, 2, 19, {60, 230, 240});
    // The figure, laid over the room through its mask.
    const Sprite figure = PaintFront(0);
    const Image picture = figure.picture();
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            if (figure.covered(x, y)) {
                // The offset puts the cell on columns 3 to 27 and rows 5 to 29, which keeps it all
                // inside the icon.
                img.set(x + 3, y + 5, picture.at(x, y));
            }
        }
    }
    return img;
}

} // namespace corvennel::artgen
