#pragma once

#include <QPixmap>

namespace corvennel {

// The pictures the program carries inside itself. The main window shows the
// first five; the editor draws from the tile, key, item, figure and marker
// pictures, which it receives when it opens.
struct BuiltInPictures {
    QPixmap title;       // picTitle, 540 x 320
    QPixmap panel;       // picInventory, 522 x 112
    QPixmap topBar;      // Image1, 640 x 33
    QPixmap sideBar;     // Image2 and Image3, 50 x 450
    QPixmap bottomPanel; // Image4, 545 x 130
    QPixmap tileset;     // picTileset, 575 x 25
    QPixmap keys;        // picKeys, 225 x 25
    QPixmap items;       // picItems, 200 x 50
    QPixmap man;         // picMan, 100 x 50
    QPixmap special;     // picSpecial, 50 x 50
    QPixmap icon;        // the window icon, 32 x 32
    QPixmap viewPointer; // the 3D view's mouse pointer, 32 x 32, all transparent
};

// Loads every built-in picture. One that is missing from the program becomes
// a plain picture of its size in the panel colour, so the window keeps its layout.
BuiltInPictures LoadBuiltInPictures();

} // namespace corvennel
