#pragma once

class QAction;
class QActionGroup;

namespace corvennel {

class EditMazeWindow;

// The menu items the editor's window changes after it has built its menus.
struct EditMazeMenuItems {
    QAction* Undo = nullptr;       // mnuUndo, enabled while there is a step to undo
    QAction* Redo = nullptr;       // mnuRedo
    QActionGroup* Tools = nullptr; // the Tools menu's tools, in the order of their kinds
    QAction* Palette = nullptr;    // mnuTilePalette, checked while the palette shows
};

// Builds the File, Edit, Tools and View menus on the menu bar of `window`, each
// item under its object name and with its keys, calling the window's
// commands; File > "Revert to Shipped Level" shows only where it can act.
EditMazeMenuItems BuildEditMazeMenus(EditMazeWindow& window);

} // namespace corvennel
