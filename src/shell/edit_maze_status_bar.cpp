#include "shell/edit_maze_status_bar.h"

#include "shell/client_area.h"
#include "shell/edit_maze_layout.h"

#include <QLabel>
#include <QStatusBar>

namespace corvennel {

namespace {

// Room for a status panel's frame and margins around its text, in pixels.
constexpr int kPanelMargin = 8;

QLabel* AddPanel(QStatusBar* bar, const char* text) {
    auto* panel = new QLabel(text, bar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel, 1);
    return panel;
}

// Keeps `panel` wide enough for `longest`, so that the panels keep their places.
void MakeRoomFor(QLabel* panel, const char* longest) {
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(longest) + kPanelMargin);
}

} // namespace

EditMazeStatusPanels BuildEditMazeStatusBar(QWidget* page) {
    auto* bar = new QStatusBar(page);
    bar->setObjectName("StatusBar1");
    bar->setGeometry(0, kClientHeight - kEditStatusBarHeight, kClientWidth, kEditStatusBarHeight);
    bar->setSizeGripEnabled(false);
    AddPanel(bar, "Left-Click to place a tile ");
    AddPanel(bar, "Right-Click to remove tile ");
    EditMazeStatusPanels panels;
    panels.PointerCell = AddPanel(bar, "");
    panels.PointerCell->setObjectName("PointerCell");
    MakeRoomFor(panels.PointerCell, "Cell 200, 200");
    // It tells after every edit whether the exit can be reached.
    panels.ExitCheck = AddPanel(bar, "");
    panels.ExitCheck->setObjectName("ExitCheck");
    MakeRoomFor(panels.ExitCheck, "Exit cannot be reached from the entrance");
    return panels;
}

} // namespace corvennel
