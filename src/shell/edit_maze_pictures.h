#pragma once

#include <QPixmap>

namespace corvennel {

// The main window's built-in pictures that the maze editor receives when it opens.
struct EditMazePictures {
    QPixmap Tileset; // 575 x 25: the tile strip
    QPixmap Keys;    // 225 x 25: doors, keys and the key mask
    QPixmap Items;   // 200 x 50: items over their masks
    QPixmap Man;     // 100 x 50: the walking figure, never drawn by the editor
    QPixmap Special; // 50 x 50: entrance and exit over their masks
};

} // namespace corvennel
