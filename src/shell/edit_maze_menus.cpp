/*
 * Fills the window's menu bar and wires its items to the window's commands, either as member
 * functions or through small lambdas that hold the window by reference. Initial check marks are
 * read from the window while the menus are being built, so its chosen tool and grid setting must
 * already be valid. The level's document need not exist yet, because it is asked for when the File
 * menu opens. Pointers to the items that the window changes later travel back in one struct,
 * filled by the Edit and Tools builders.
 */
#include "shell/edit_maze_menus.h"

#include "editor/map_view.h"
#include "shell/edit_maze_window.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

namespace corvennel {

namespace {

void BuildFileMenu(EditMazeWindow& window) {
    QMenu* file = window.menuBar()->addMenu("File");
    file->setObjectName("mnuFile");
    QAction* newLevel = file->addAction("New", &window, &EditMazeWindow::NewLevel);
    newLevel->setObjectName("mnuNew");
    newLevel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* load = file->addAction("Load", &window, &EditMazeWindow::LoadLevel);
    load->setObjectName("mnuLoad");
    file->addSeparator();
    // Saves at once through QuickSave(), while the item below it goes through
    // SaveUnderAskedNumber(), hence its dots.
    QAction* quickSave = file->addAction("Save", &window, &EditMazeWindow::QuickSave);
    quickSave->setObjectName("mnuQuickSave");
    quickSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* save = file->addAction("Save...", &window, &EditMazeWindow::SaveLevel);
    save->setObjectName("mnuSave");
    QAction* revert =
        file->addAction("Revert to Shipped Level", &window, &EditMazeWindow::RevertToShippedLevel);
    revert->setObjectName("mnuRevert");
    // Offered only while the player's own copy of the level hides a shipped one.
    QObject::connect(file, &QMenu::aboutToShow, &window, [&window, revert] {
        // The window is asked for its document at every opening. The document is made after the
        // menus and replaced when the window closes, so a pointer kept here would dangle.
        revert->setVisible(window.Document().ShadowsShippedLevel());
    });
    file->addSeparator();
    // ReturnToGame() closes the window, so the question about unsaved changes in closeEvent()
    // applies here as well.
    QAction* exit = file->addAction("Return to Game", &window, &EditMazeWindow::ReturnToGame);
    exit->setObjectName("mnuExit");
}

void BuildEditMenu(EditMazeWindow& window, EditMazeMenuItems& items) {
    QMenu* edit = window.menuBar()->addMenu("Edit");
    edit->setObjectName("mnuEdit");
    items.Undo = edit->addAction("Undo", &window, &EditMazeWindow::Undo);
    items.Undo->setObjectName("mnuUndo");
    items.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    items.Redo = edit->addAction("Redo", &window, &EditMazeWindow::Redo);
    items.Redo->setObjectName("mnuRedo");
    // The first of the keys is the one the menu displays; both trigger the item.
    items.Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    QAction* clear = edit->addAction("Clear", &window, &EditMazeWindow::ClearLevel);
    clear->setObjectName("mnuClear");
    QAction* generate = edit->addAction("Generate Maze...", &window, &EditMazeWindow::GenerateMaze);
    generate->setObjectName("mnuGenerate");
    generate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    edit->addSeparator();
    // Commands without arguments fit this table: a new row needs a member function of the window
    // that takes nothing and returns nothing.
    const struct {
        const char* text;
        const char* name;
        void (EditMazeWindow::*run)();
        QKeySequence keys;
    } selectionItems[] = {
        {"Cut", "mnuCut", &EditMazeWindow::CutSelection, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Copy", "mnuCopy", &EditMazeWindow::CopySelection, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"Paste", "mnuPaste", &EditMazeWindow::PasteCells, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Delete", "mnuDelete", &EditMazeWindow::DeleteSelection, QKeySequence(Qt::Key_Delete)},
    };
    for (const auto& item : selectionItems) {
        QAction* action = edit->addAction(item.text, &window, item.run);
        action->setObjectName(item.name);
        action->setShortcut(item.keys);
    }
    edit->addSeparator();
    QAction* testPlay = edit->addAction("Test Play", &window, &EditMazeWindow::TestPlay);
    testPlay->setObjectName("mnuTestPlay");
    testPlay->setShortcut(QKeySequence(Qt::Key_F5));
}

void BuildToolsMenu(EditMazeWindow& window, EditMazeMenuItems& items) {
    QMenu* tools = window.menuBar()->addMenu("Tools");
    tools->setObjectName("mnuTools");
    // An action group is exclusive by default, so checking one tool unchecks the one before. The
    // window owns the group.
    items.Tools = new QActionGroup(&window);
    // The rows must keep the order of the ToolKind values, because ChooseTool() uses the kind as
    // an index into the group's actions. A row out of place would put the check mark on another
    // tool.
    const struct {
        const char* text;
        const char* name;
        ToolKind tool;
        Qt::Key key;
    } toolItems[] = {
        {"Brush", "mnuBrush", ToolKind::Brush, Qt::Key_B},
        {"Rectangle", "mnuRectangle", ToolKind::Rectangle, Qt::Key_R},
        {"Fill", "mnuFill", ToolKind::Fill, Qt::Key_F},
        {"Select", "mnuSelect", ToolKind::Select, Qt::Key_S},
        {"Hollow Rectangle", "mnuHollowRectangle", ToolKind::HollowRectangle, Qt::Key_H},
    };
    for (const auto& item : toolItems) {
        // The tool is copied into the lambda, since the table is gone once this function returns.
        QAction* action = tools->addAction(
            item.text, &window, [&window, tool = item.tool] { window.ChooseTool(tool); });
        action->setObjectName(item.name);
        action->setShortcut(QKeySequence(item.key));
        action->setCheckable(true);
        // setChecked() does not emit triggered, so ChooseTool() is not called here, while the
        // window has yet to receive the group.
        action->setChecked(item.tool == window.ChosenTool());
        items.Tools->addAction(action);
    }
    tools->addSeparator();
    items.Palette = tools->addAction("Tile Palette");
    items.Palette->setObjectName("mnuTilePalette");
    items.Palette->setShortcut(QKeySequence(Qt::Key_T));
    items.Palette->setCheckable(true);
    // Connected to triggered, not toggled: ShowTilePalette() sets the check mark itself, and with
    // toggled that would call it again.
    QObject::connect(items.Palette, &QAction::triggered, &window, &EditMazeWindow::ShowTilePalette);
    QAction* next = tools->addAction("Next Tile", &window, [&window] { window.StepTile(1); });
    next->setObjectName("mnuNextTile");
    next->setShortcut(QKeySequence(Qt::Key_BracketRight));
    QAction* previous =
        tools->addAction("Previous Tile", &window, [&window] { window.StepTile(-1); });
    previous->setObjectName("mnuPreviousTile");
    previous->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    tools->addSeparator();
    // The keys zoom about the middle of the view; the wheel about the pointer.
    const QPointF middle(kMapViewWidth / 2.0, kMapViewHeight / 2.0);
    // The middle is captured by value, as it is a local. A step of -1 brings the map closer, +1
    // takes it further away, the same signs the wheel uses.
    QAction* zoomIn =
        tools->addAction("Zoom In", &window, [&window, middle] { window.ZoomBy(-1, middle); });
    zoomIn->setObjectName("mnuZoomIn");
    // On many keyboards plus needs Shift, so the equals key on the same cap zooms in without it.
    zoomIn->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    QAction* zoomOut =
        tools->addAction("Zoom Out", &window, [&window, middle] { window.ZoomBy(1, middle); });
    zoomOut->setObjectName("mnuZoomOut");
    zoomOut->setShortcut(QKeySequence(Qt::Key_Minus));
}

void BuildViewMenu(EditMazeWindow& window) {
    QMenu* view = window.menuBar()->addMenu("View");
    view->setObjectName("mnuView");
    QAction* grid = view->addAction("Grid Lines");
    grid->setObjectName("mnuGridLines");
    grid->setShortcut(QKeySequence(Qt::Key_G));
    grid->setCheckable(true);
    // Checked before the connection is made: toggled would otherwise reach ShowGridLines() while
    // the window has no document to draw.
    grid->setChecked(window.GridLinesShown());
    QObject::connect(grid, &QAction::toggled, &window, &EditMazeWindow::ShowGridLines);
    QAction* path = view->addAction("Show Path");
    path->setObjectName("mnuShowPath");
    path->setShortcut(QKeySequence(Qt::Key_P));
    // Starts unchecked. Each change of the check mark passes the new state to ShowPath().
    path->setCheckable(true);
    QObject::connect(path, &QAction::toggled, &window, &EditMazeWindow::ShowPath);
}

} // namespace

// The order of the calls is the order of the menus on the bar. The File and View builders take no
// items struct, since the window changes nothing of theirs afterwards.
EditMazeMenuItems BuildEditMazeMenus(EditMazeWindow& window) {
    EditMazeMenuItems items;
    BuildFileMenu(window);
    BuildEditMenu(window, items);
    BuildToolsMenu(window, items);
    BuildViewMenu(window);
    return items;
}

} // namespace corvennel
