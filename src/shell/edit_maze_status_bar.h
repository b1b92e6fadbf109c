#pragma once

class QLabel;
class QWidget;

namespace corvennel {

// The status bar's panels that the editor's window fills in.
struct EditMazeStatusPanels {
    QLabel* PointerCell = nullptr; // the cell under the pointer on the map view
    QLabel* ExitCheck = nullptr;   // whether the exit can be reached from the entrance
};

// Builds the status bar "StatusBar1" docked at the bottom of the client area
// `page`, and scaled with it: two help panels, then the two panels it returns.
EditMazeStatusPanels BuildEditMazeStatusBar(QWidget* page);

} // namespace corvennel
