// The maze editor's window on the offscreen platform: layout, mouse editing,
// menus, undo and redo, the prompts that keep a level from being lost, the
// overview, the live check, and the hand-off from and back to the main window,
// test play included.

#include "editor/map_view.h"
#include "shell/edit_maze_window.h"

#include "edit_maze_fixtures.h"
#include "level/level_file.h"
#include "shell/edit_maze_launch.h"
#include "shell/edit_picture_box.h"
#include "shell/game_shell.h"
#include "shell/main_window.h"
#include "support/level_builder.h"
#include "support/named_child.h"
#include "support/odd_files.h"
#include "support/recording_dialogs.h"
#include "support/recording_music_backend.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <fstream>
#include <memory>

namespace corvennel {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TestPictures;
using testing::TileColour;

// A corridor from the entrance (1, 1) to the exit (5, 1), walled all round, in red.
LevelData Corridor() {
    // The colour keeps red in its lowest byte and blue in the third, so 0x000000FF is red here and
    // 0x00FF0000 is blue in the tests below. The '#' cells come out as tile 25, which the undo
    // test relies on when it gets its walls back.
    return testing::LevelFromPicture({"#######", "#E...X#", "#######"}, 0x000000FF);
}

// View pixel in the middle of cell (x, y) of the map view at scroll 0.
QPoint CellCentre(int x, int y) {
    // Cells are 25 pixels square, so cell (2, 1) gives (62, 37). Once the map is scrolled the same
    // pixel belongs to another cell, so callers use this before they touch the scroll bars.
    return {x * 25 + 12, y * 25 + 12};
}

// Sends a mouse event with exactly these buttons and modifiers held.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Built by hand because tests need `button` (what changed) and `held` (what is down) to be set
    // apart, as with a middle press while left and right are held. sendEvent runs the handler
    // before it returns and leaves ownership with the caller, so a stack event is enough and the
    // outcome can be checked on the next line.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each test gets a fresh folder from init(), writes the level files it needs, and then calls
// Open(), since the window reads level 1 while it opens. Answers to prompts are queued in dialogs_
// before the action that asks for them, and what was asked or told is read back from the same
// object afterwards.
class EditMazeWindowTest : public QObject {
    Q_OBJECT

  private:
    // Declared before window_, so the window is destroyed first and its folder is still there
    // while it goes.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<EditMazeWindow> window_;
    // Not owned: Open() hands the object itself to the window. The pointer is good until that
    // window is destroyed, and a second Open() points it at the new window's dialogs with empty
    // queues.
    ScriptedDialogs* dialogs_ = nullptr;
    // Counts how often the window reported that it was left. Open() does not reset it, so a test
    // that opens two windows sees the sum.
    int closed_ = 0;

    fs::path Dir() const { return dir_->path().toStdString(); }

    // A single folder converts to LevelFolders and serves for both reading and saving.
    void Open() { Open(Dir()); }
    void Open(LevelFolders folders) {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        // The raw pointer has to be taken before the move below empties the unique_ptr.
        dialogs_ = dialogs.get();
        window_ = std::make_unique<EditMazeWindow>(
            std::move(folders), TestPictures(), [this] { ++closed_; }, std::move(dialogs));
    }

    template <typename T> T* Child(const char* name) {
        return testing::NamedChild<T>(*window_, name);
    }

    // The maze the window shows.
    const LevelGrid& Grid() const { return window_->Document().Grid(); }

    QColor MapPixel(int x, int y) {
        // Reads the box's own picture rather than the screen, so it works without showing the
        // window. The coordinates are view pixels, not cells: (55, 5) lies in cell (2, 0) at
        // scroll 0.
        return Child<EditPictureBox>("picMap")->Image().pixelColor(x, y);
    }
    QColor OverviewPixel(int x, int y) {
        return Child<EditPictureBox>("picMiniMap")->Image().pixelColor(x, y);
    }

    // One press-to-release of `button` through the middle of the given cells.
    static void Stroke(QWidget* map, Qt::MouseButton button, const std::vector<QPoint>& cells) {
        // The first cell gets the press and the later ones get moves. A move names no changed
        // button, as in Qt's own events, and carries the drag in the held set alone. `cells` must
        // not be empty, because back() is called on it below.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QPoint at = CellCentre(cells[i].x(), cells[i].y());
            SendMouse(map, i == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove, at,
                      i == 0 ? button : Qt::NoButton, button);
        }
        const QPoint last = CellCentre(cells.back().x(), cells.back().y());
        // By the time of the release the button is no longer held, so the held set is empty. This
        // ends the stroke, which undo then treats as one step.
        SendMouse(map, QEvent::MouseButtonRelease, last, button, Qt::NoButton);
    }
    QStringList StatusPanels() {
        QStringList panels;
        for (QLabel* label : Child<QStatusBar>("StatusBar1")->findChildren<QLabel*>()) {
            panels << label->text();
        }
        return panels;
    }

    void WriteLevel(std::int16_t level, const LevelData& data) {
        // A failed QVERIFY marks the test as failed but returns from this helper only, so the
        // calling test still runs on.
        QVERIFY(WriteLevelFile(Dir() / ("Maze" + std::to_string(level) + ".lvgrd"), data));
    }

  private slots:
    void init() {
        // Runs before each test and before each row of a data-driven one. Replacing the pointer
        // deletes the previous test's folder, whose window cleanup() has already destroyed.
        dir_ = std::make_unique<QTemporaryDir>();
        closed_ = 0;
    }
    void cleanup() { window_.reset(); }

    void opensOnAnEmptyMazeWithoutLevelOnesFile() {
        Open();
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [New Maze]"));
        QCOMPARE(window_->Fields().EntranceX, 0);
        QCOMPARE(window_->Fields().ExitY, 0);
        // Colour 0 is black, which is why the swatch and the empty cells checked below are all
        // expected to be black.
        QCOMPARE(window_->Fields().lgMazeColor, 0);
        QCOMPARE(Child<EditPictureBox>("Shape1")->Image().pixelColor(5, 5), QColor(Qt::black));
        // The first wall tile: tile 0 is open floor in play.
        QCOMPARE(window_->ChosenTile(), 25);
        // A chosen tile is kept as its pixel offset in the strip, 25 per tile, and the same number
        // is stored in the grid. So 25 is tile 1, drawn in TileColour(1), and its outline starts
        // at x = 25.
        QCOMPARE(Child<EditPictureBox>("picTileset")->Outline(), QRect(25, 0, 25, 25));
        QCOMPARE(Grid().at(0, 1), kEmptyCell);
        // Pixel (30, 5) is in cell (1, 0) and pixel (10, 30) in cell (0, 1), both clear of the
        // entrance and exit at (0, 0).
        QCOMPARE(MapPixel(30, 5), QColor(Qt::black));
        QCOMPARE(MapPixel(10, 30), QColor(Qt::black));
    }

    // Tile 0 is open floor in play: the strip and the map show it as dotted
    // floor, not as the stone of its picture.
    void tileZeroLooksLikeFloorInTheStripAndOnTheMap() {
        auto level = std::make_unique<LevelData>();
        level->grid.Fill(0);
        level->lgMazeColor = 0x00FFFFFF;
        WriteLevel(1, *level);
        Open();
        const QImage strip = Child<EditPictureBox>("picTileset")->Image();
        QCOMPARE(strip.pixelColor(0, 0), QColor(Qt::white));
        // A dotted floor has the level colour at a tile's first pixel and a grey dot two pixels
        // in, both across and down. The map is checked at the same two offsets within cell (1, 1):
        // (25, 25) and (27, 27).
        QCOMPARE(strip.pixelColor(2, 2), QColor(159, 159, 159));
        QCOMPARE(strip.pixelColor(30, 5), TileColour(1));
        // Cell (1, 1); cell (0, 0) lies under the entrance and the exit.
        QCOMPARE(MapPixel(25, 25), QColor(Qt::white));
        QCOMPARE(MapPixel(27, 27), QColor(159, 159, 159));
        QVERIFY(MapPixel(30, 30) != TileColour(0));
    }

    void opensOnLevelOneFromItsFile() {
        auto level = std::make_unique<LevelData>();
        level->grid.Fill(kEmptyCell);
        // Grid value 75 is tile 3, since 75 / 25 = 3. Cell (2, 0) covers view pixels 50 to 74
        // across, so (55, 5) samples it and (80, 5) samples its empty neighbour (3, 0).
        level->grid.at(2, 0) = 75;
        level->EntranceX = 4;
        level->lgMazeColor = 0x00FF0000; // blue
        WriteLevel(1, *level);
        Open();
        QCOMPARE(Grid(), level->grid);
        QCOMPARE(window_->Fields().EntranceX, 4);
        QCOMPARE(Child<EditPictureBox>("Shape1")->Image().pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(MapPixel(55, 5), TileColour(3));
        QCOMPARE(MapPixel(80, 5), QColor(Qt::blue)); // empty cell: the level colour
    }

    // What the player sees: every picture box shows its picture uncovered
    // inside the client area above the status bar, every help line has room
    // for its words, and the status bar starts with its help panels.
    void everyControlShowsUncoveredAboveTheStatusBar() {
        WriteLevel(1, Corridor());
        Open();
        window_->show();
        // The layout has to be settled and painted before positions are read and the client area
        // is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        auto* client = Child<QWidget>("clientArea");
        const QRect statusBar = Child<QStatusBar>("StatusBar1")->geometry();
        // QRect::bottom() is the last row inside the rectangle, so a bar that ends flush with the
        // client area has its bottom at height - 1.
        QCOMPARE(statusBar.bottom(), client->height() - 1);
        const QImage shot = client->grab().toImage();
        for (EditPictureBox* box : client->findChildren<EditPictureBox*>()) {
            // The tile strip scrolls inside its frame: only its first tiles show.
            const QRect shown =
                box->rect().intersected(box->parentWidget()->rect().translated(-box->pos()));
            const QRect place(box->mapTo(client, shown.topLeft()), shown.size());
            QVERIFY2(place.bottom() < statusBar.top(), qPrintable(box->objectName()));
            for (const QPoint at : {shown.topLeft(), shown.center(), shown.bottomRight()}) {
                // The grab holds what is really displayed at that spot, and Image() what the box
                // meant to show. A control lying over a sampled point would make the two differ.
                // Two opposite corners and the centre are sampled.
                QCOMPARE(shot.pixelColor(box->mapTo(client, at)), box->Image().pixelColor(at));
            }
        }
        for (const char* name : {"Label1", "Label2"}) {
            auto* line = Child<QLabel>(name);
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(), name);
            QVERIFY(line->geometry().bottom() < line->parentWidget()->height());
        }
        QStringList frames;
        for (QGroupBox* frame : client->findChildren<QGroupBox*>()) {
            frames << frame->title();
        }
        QCOMPARE(frames, QStringList({"Tile", "Floor Color", "Entrance/Exit"}));
        // The blank at the end of each text is part of what is expected. Panels after the first
        // two are left out of the comparison.
        QCOMPARE(StatusPanels().mid(0, 2),
                 QStringList({"Left-Click to place a tile ", "Right-Click to remove tile "}));
    }

    // The overview catches up by itself with whatever covers it.
    void theOverviewIsRepaintedByItself() {
        WriteLevel(1, Corridor());
        Open();
        // Taken before the picture is spoilt, so the test needs no knowledge of what colour
        // belongs there.
        const QColor shown = OverviewPixel(0, 0);
        Child<EditPictureBox>("picMiniMap")->Canvas().fill(Qt::green);
        // The macro keeps the event loop turning while it waits, which lets the window's timers
        // fire. The test itself asks for no refresh.
        QTRY_COMPARE_WITH_TIMEOUT(OverviewPixel(0, 0), shown, 10000);
    }

    void menusHoldTheirItemsAndKeys() {
        Open();
        // Titles and items go into one flat list, each menu's title followed by its items, with
        // "-" for a separator. A new menu item has to be added to the expected list at its exact
        // place.
        QStringList menus;
        for (QAction* menu : window_->menuBar()->actions()) {
            menus << menu->text();
            for (QAction* item : menu->menu()->actions()) {
                menus << (item->isSeparator() ? "-" : item->text());
            }
        }
        QCOMPARE(menus, QStringList({"File",
                                     "New",
                                     "Load",
                                     "-",
                                     "Save",
                                     "Save...",
                                     "Revert to Shipped Level",
                                     "-",
                                     "Return to Game",
                                     "Edit",
                                     "Undo",
                                     "Redo",
                                     "-",
                                     "Clear",
                                     "Generate Maze...",
                                     "-",
                                     "Cut",
                                     "Copy",
                                     "Paste",
                                     "Delete",
                                     "-",
                                     "Test Play",
                                     "Tools",
                                     "Brush",
                                     "Rectangle",
                                     "Fill",
                                     "Select",
                                     "Hollow Rectangle",
                                     "-",
                                     "Tile Palette",
                                     "Next Tile",
                                     "Previous Tile",
                                     "-",
                                     "Zoom In",
                                     "Zoom Out",
                                     "View",
                                     "Grid Lines",
                                     "Show Path"}));
        // Several letters serve twice, bare and with Ctrl: S selects while Ctrl+S saves, and G
        // shows grid lines while Ctrl+G generates. Comparing the whole key sequence keeps such
        // pairs apart.
        const std::pair<const char*, QKeySequence> keys[] = {
            {"mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"mnuQuickSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnuGenerate", QKeySequence(Qt::CTRL | Qt::Key_G)},
            {"mnuCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
            {"mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
            {"mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V)},
            {"mnuDelete", QKeySequence(Qt::Key_Delete)},
            {"mnuBrush", QKeySequence(Qt::Key_B)},
            {"mnuRectangle", QKeySequence(Qt::Key_R)},
            {"mnuFill", QKeySequence(Qt::Key_F)},
            {"mnuSelect", QKeySequence(Qt::Key_S)},
            {"mnuHollowRectangle", QKeySequence(Qt::Key_H)},
            {"mnuTilePalette", QKeySequence(Qt::Key_T)},
            {"mnuNextTile", QKeySequence(Qt::Key_BracketRight)},
            {"mnuPreviousTile", QKeySequence(Qt::Key_BracketLeft)},
            {"mnuGridLines", QKeySequence(Qt::Key_G)},
            {"mnuShowPath", QKeySequence(Qt::Key_P)},
            {"mnuZoomOut", QKeySequence(Qt::Key_Minus)},
        };
        for (const auto& [name, key] : keys) {
            QCOMPARE(Child<QAction>(name)->shortcut(), key);
        }
        // shortcuts() gives the full list where shortcut() gives just the first key, so an extra
        // key on one of these three items would fail the test too.
        QCOMPARE(Child<QAction>("mnuUndo")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Z)}));
        QCOMPARE(Child<QAction>("mnuRedo")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QCOMPARE(Child<QAction>("mnuTestPlay")->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::Key_F5)}));
        // A newly opened maze has no steps to take back or repeat.
        QVERIFY(!Child<QAction>("mnuUndo")->isEnabled());
        QVERIFY(!Child<QAction>("mnuRedo")->isEnabled());
    }

    void scrollBarsHaveTheirRangesAndSteps() {
        Open();
        struct Bar {
            const char* name;
            int maximum;
        };
        for (const Bar& bar :
             {Bar{"HScroll2", 425}, Bar{"HScroll1", 4382}, Bar{"VScroll1", 4630}}) {
            auto* scroll = Child<QScrollBar>(bar.name);
            QCOMPARE(scroll->minimum(), 0);
            QCOMPARE(scroll->maximum(), bar.maximum);
            // One step moves by one cell or tile of 25 pixels, and a page by four.
            QCOMPARE(scroll->singleStep(), 25);
            QCOMPARE(scroll->pageStep(), 100);
        }
        // Without tracking, a dragged slider reports its value on release instead of all the way
        // along. setValue() still reports at once, which is what the scrolling test depends on.
        QVERIFY(!Child<QScrollBar>("HScroll1")->hasTracking());
        QVERIFY(!Child<QScrollBar>("VScroll1")->hasTracking());
    }

    void tileStripPressChoosesTheNearestTile() {
        Open();
        auto* strip = Child<EditPictureBox>("picTileset");
        // The results fit (x - 12.5) / 25 rounded to the nearest whole number, with halves going
        // to the even one. So 25 gives 0.5 and tile 0, 50 gives 1.5 and tile 2 (offset 50), 26
        // gives 0.54 and tile 1, and 574 gives 22.46 and tile 22 (offset 550).
        const std::pair<int, int> presses[] = {{25, 0}, {50, 50}, {26, 25}, {574, 550}};
        for (const auto& [x, tile] : presses) {
            // The right button chooses here and the left one does in other tests, so the strip
            // takes both.
            SendMouse(strip, QEvent::MouseButtonPress, {x, 3}, Qt::RightButton, Qt::RightButton);
            QCOMPARE(window_->ChosenTile(), tile);
            QCOMPARE(strip->Outline(), QRect(tile, 0, 25, 25));
        }
        Child<QScrollBar>("HScroll2")->setValue(425);
        // The strip itself is moved left inside its frame, so positions within the strip, and the
        // tile chosen by a press, do not depend on scrolling.
        QCOMPARE(strip->pos(), QPoint(-425, 0));
    }

    void mouseButtonsAndModifiersEditTheCellUnderThePointer() {
        Open();
        auto* map = Child<EditPictureBox>("picMap");
        // A press at x = 60 picks tile 2, offset 50, which is the value expected in the grid
        // below.
        SendMouse(Child<EditPictureBox>("picTileset"), QEvent::MouseButtonPress, {60, 3},
                  Qt::LeftButton, Qt::LeftButton);
        const QPoint cell34(3 * 25 + 5, 4 * 25 + 5);
        SendMouse(map, QEvent::MouseButtonPress, cell34, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(Grid().at(3, 4), std::int16_t{50});
        QCOMPARE(MapPixel(cell34.x(), cell34.y()), TileColour(2));

        // A drag with the right button held erases each cell it passes.
        SendMouse(map, QEvent::MouseMove, cell34, Qt::NoButton, Qt::RightButton);
        QCOMPARE(Grid().at(3, 4), kEmptyCell);
        QCOMPARE(MapPixel(cell34.x(), cell34.y()), QColor(Qt::black));

        // Pixel (130, 55) is cell (5, 2), as 130 / 25 = 5 and 55 / 25 = 2. Ctrl with the left
        // button sets the entrance here, and closingDropsTheMaze does the same with Shift.
        SendMouse(map, QEvent::MouseButtonPress, {130, 55}, Qt::LeftButton, Qt::LeftButton,
                  Qt::ControlModifier);
        QCOMPARE(window_->Fields().EntranceX, 5);
        QCOMPARE(window_->Fields().EntranceY, 2);
        SendMouse(map, QEvent::MouseButtonPress, {155, 80}, Qt::RightButton, Qt::RightButton,
                  Qt::ShiftModifier);
        QCOMPARE(window_->Fields().ExitX, 6);
        QCOMPARE(window_->Fields().ExitY, 3);
        QCOMPARE(MapPixel(155, 80), QColor(Qt::white)); // the exit marker
        // Entrance and exit are kept as coordinates beside the grid, so setting them writes no
        // tile into their cells.
        QCOMPARE(Grid().at(5, 2), kEmptyCell);
        QCOMPARE(Grid().at(6, 3), kEmptyCell);

        // The event names the middle button while both others are held. Cell (8, 0), since 205 /
        // 25 = 8, must come out of that empty.
        SendMouse(map, QEvent::MouseButtonPress, {205, 5}, Qt::MiddleButton,
                  Qt::LeftButton | Qt::RightButton);
        QCOMPARE(Grid().at(8, 0), kEmptyCell);
    }

    void placingOutsideTheGridIsIgnored() {
        Open();
        auto* map = Child<EditPictureBox>("picMap");
        // One coordinate lies outside and the other, 30, is in cell 1. An EntranceY of 0
        // afterwards shows that the whole placement was dropped and not just the bad half. At -40
        // the pointer is more than one cell out, so division that cuts towards zero still gives -1
        // and not cell 0.
        SendMouse(map, QEvent::MouseMove, {-40, 30}, Qt::NoButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        SendMouse(map, QEvent::MouseMove, {30, -40}, Qt::NoButton, Qt::RightButton,
                  Qt::ShiftModifier);
        QCOMPARE(window_->Fields().EntranceX, 0);
        QCOMPARE(window_->Fields().EntranceY, 0);
        QCOMPARE(window_->Fields().ExitX, 0);
        QCOMPARE(window_->Fields().ExitY, 0);
    }

    void scrollingMovesTheViewAndTheViewportRectangle() {
        auto level = std::make_unique<LevelData>();
        // A uniform grid makes the overview one even colour, so a single sample away from the
        // rectangle can stand for its background. The one wall at (199, 199) marks the last cell.
        level->grid.Fill(0);
        level->grid.at(199, 199) = 25;
        WriteLevel(1, *level);
        Open();
        Child<QScrollBar>("HScroll1")->setValue(4382);
        Child<QScrollBar>("VScroll1")->setValue(4630);
        QCOMPARE(window_->View().ScrollX, 4382);
        QCOMPARE(window_->View().ScrollY, 4630);
        // The view's last pixel maps to 4382 + 617 = 4999 across and 4630 + 369 = 4999 down, and
        // 4999 / 25 is cell 199 both ways.
        QCOMPARE(MapPixel(617, 369), TileColour(1));
        // The rectangle inverts the overview's pixels under its outline, which
        // now ends at the overview's right and bottom edges.
        window_->RefreshMiniMap();
        const QColor dot = OverviewPixel(50, 30);
        const QColor inverted(255 - dot.red(), 255 - dot.green(), 255 - dot.blue());
        // The overview is 100 by 60 for 200 by 200 cells, so a cell is 0.5 pixel wide and 0.3
        // high. The view starts at 4382 / 25 * 0.5 = 87.6 and 4630 / 25 * 0.3 = 55.6, which round
        // to the corner (88, 56).
        QCOMPARE(OverviewPixel(88, 56), inverted);
        QCOMPARE(OverviewPixel(99, 59), inverted);
        // (90, 57) is inside the outline and (87, 56) just left of it. Both keep their colour, so
        // the outline alone is inverted and it is one pixel thick there.
        QCOMPARE(OverviewPixel(90, 57), dot);
        QCOMPARE(OverviewPixel(87, 56), dot);
    }

    void colourDialogSetsTheLevelColourAndCancelKeepsIt() {
        Open();
        // The first press on the swatch gets red and the second gets a cancelled dialog.
        dialogs_->colours = {0x000000FF, std::nullopt};
        auto* swatch = Child<EditPictureBox>("Shape1");
        SendMouse(swatch, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(window_->Fields().lgMazeColor, 0x000000FF);
        QCOMPARE(swatch->Image().pixelColor(5, 5), QColor(Qt::red));
        // The test draws the map itself before reading it, so it says nothing about when the map
        // takes up a new colour on its own.
        window_->DrawMap();
        QCOMPARE(MapPixel(55, 55), QColor(Qt::red));
        SendMouse(swatch, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(window_->Fields().lgMazeColor, 0x000000FF);
        QCOMPARE(swatch->Image().pixelColor(5, 5), QColor(Qt::red));
    }

    void loadAsksForANumberAndLoadsThatLevel() {
        auto level = std::make_unique<LevelData>();
        level->grid.Fill(125);
        level->ExitX = 9;
        level->lgMazeColor = 0x0000FF00;
        WriteLevel(3, *level);
        Open();
        dialogs_->texts = {std::string("3")};
        window_->LoadLevel();
        // Recorded prompts read title, text and offered answer, split by bars. A maze without a
        // file offers 1, while a loaded or saved one offers its own number, as the save tests
        // show.
        QCOMPARE(dialogs_->asked.back(),
                 std::string("Load Maze|Level Index: (Must be a number)|1"));
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]"));
        QCOMPARE(window_->Fields().ExitX, 9);
        QCOMPARE(Grid().at(100, 100), std::int16_t{125});
        QCOMPARE(Child<EditPictureBox>("Shape1")->Image().pixelColor(1, 1), QColor(Qt::green));
    }

    void aLevelThatCannotBeLoadedSaysSoAndChangesNothing() {
        WriteLevel(3, Corridor());
        Open();
        dialogs_->texts = {std::string("3")};
        window_->LoadLevel();
        // Leaves an unsaved edit behind, so the failed loads have something to lose: the tile, the
        // star in the title and the undo step are all checked afterwards.
        Stroke(Child<EditPictureBox>("picMap"), Qt::LeftButton, {{2, 1}});
        fs::create_directory(Dir() / "Maze13.lvgrd"); // there, but no level can be read from it
        dialogs_->texts = {std::string("12"), std::string("13")};
        window_->LoadLevel();
        window_->LoadLevel();
        QCOMPARE(dialogs_->messages,
                 (std::vector<std::string>{
                     "Cannot load level 12.\nMaze12.lvgrd: cannot open the file: No such file or "
                     "directory.",
                     "Cannot load level 13.\nMaze13.lvgrd: cannot open the file: it is a "
                     "directory, not a regular file."}));
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]*"));
        QCOMPARE(Grid().at(2, 1), std::int16_t{25});
        QCOMPARE(window_->Fields().lgMazeColor, 0x000000FF);
        QVERIFY(Child<QAction>("mnuUndo")->isEnabled());
        // The maze had unsaved changes, yet no question came up. The file is therefore read before
        // the user is asked about losing them.
        QVERIFY(dialogs_->questions.empty()); // nothing asked for a level that cannot be loaded
        window_->Undo();
        QCOMPARE(Grid().at(2, 1), kEmptyCell);
        // Undo reaches the loaded state again and the star goes, so the failed loads left both the
        // history and the record of what is on disk alone.
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]"));
    }

    void cancelledOrUnusableAnswersChangeNothing() {
        Open();
        // Used up in order by two loads and three saves. The cancels at both ends pass in silence,
        // while the three answers between them bring one message each. 40000 is a number but does
        // not fit the 16 bits of a level number, whose largest value is 32767.
        dialogs_->texts = {std::nullopt, std::string("abc"), std::string(""), std::string("40000"),
                           std::nullopt};
        window_->LoadLevel();
        QVERIFY(dialogs_->messages.empty());
        window_->LoadLevel();
        window_->SaveLevel();
        window_->SaveLevel();
        window_->SaveLevel();
        QCOMPARE(dialogs_->messages.size(), std::size_t{3});
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [New Maze]"));
        QVERIFY(fs::is_empty(Dir()));
    }

    void saveRoundsTheAnswerAndWritesTheLevel() {
        Open();
        SendMouse(Child<EditPictureBox>("picTileset"), QEvent::MouseButtonPress, {560, 3},
                  Qt::LeftButton, Qt::LeftButton);
        Stroke(Child<EditPictureBox>("picMap"), Qt::LeftButton, {{1, 2}});
        // 3.5 becomes level 4, in the title and in the file name alike. No yes-or-no answer is
        // queued, because Maze4.lvgrd does not exist yet.
        dialogs_->texts = {std::string("3.5")};
        window_->SaveLevel();
        QCOMPARE(dialogs_->asked.back(),
                 std::string("Save Maze|Level Index: (Must be a number)|1"));
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level4]"));
        auto saved = std::make_unique<LevelData>();
        QVERIFY(ReadLevelFile(Dir() / "Maze4.lvgrd", *saved));
        QCOMPARE(saved->grid, Grid());
        QCOMPARE(saved->grid.at(1, 2), std::int16_t{550});
        QVERIFY(dialogs_->messages.empty());
    }

    // What stands in the way of a save, and the second line that says so.
    void failedSaveSaysWhyAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("cause");
        QTest::newRow("directory") << "directory"
                                   << "Maze5.lvgrd is a directory, not a regular file.";
        QTest::newRow("fifo") << "fifo"
                              << "Maze5.lvgrd is a FIFO, not a regular file.";
        QTest::newRow("data folder is a file")
            << "data file"
            << "A file stands in the way of the folder DIR/data/corvennel/levels.";
    }
    void failedSaveSaysWhyAndKeepsTheOldFile() {
        QFETCH(QString, obstacle);
        QFETCH(QString, cause);
        // In the last row the save folder lies two levels below "data", where a plain file will
        // stand, so the folder cannot be created. The other rows block the level file's own name.
        const fs::path saveFolder =
            obstacle == "data file" ? Dir() / "data" / "corvennel" / "levels" : Dir();
        Open(LevelFolders({saveFolder}, saveFolder, true));
        const fs::path blocked = obstacle == "data file" ? Dir() / "data" : Dir() / "Maze5.lvgrd";
        if (obstacle == "fifo") {
            QCOMPARE(testing::MakeOddFile(blocked, testing::OddFile::Fifo), std::string());
        } else if (obstacle == "directory") {
            fs::create_directory(blocked);
        } else {
            std::ofstream(blocked) << "not a folder";
        }
        // symlink_status looks at the entry itself without opening it, which matters for the FIFO,
        // as opening one can wait for the other end. The same kind after the save shows that the
        // obstacle was not replaced.
        const auto kind = fs::symlink_status(blocked).type();
        dialogs_->texts = {std::string("5")};
        // Agrees to replace what already has the level's name, so that the save goes on to the
        // failure under test.
        dialogs_->yesNo = {true};
        window_->SaveLevel();
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [New Maze]"));
        const std::string second =
            cause.replace("DIR", QString::fromStdString(Dir().string())).toStdString();
        QCOMPARE(dialogs_->messages, std::vector<std::string>{"Cannot save level 5.\n" + second});
        QCOMPARE(fs::symlink_status(blocked).type(), kind);
    }

    void saveOffersTheMazesOwnNumberAndAsksBeforeReplacingAnother() {
        WriteLevel(3, Corridor());
        auto other = std::make_unique<LevelData>(Corridor());
        // The colour is the one difference from level 3's file, so it tells later whether
        // Maze5.lvgrd still holds the old level.
        other->lgMazeColor = 0x00123456;
        WriteLevel(5, *other);
        Open();
        dialogs_->texts = {std::string("3")};
        window_->LoadLevel();
        Stroke(Child<EditPictureBox>("picMap"), Qt::LeftButton, {{2, 1}});
        // Its own number: saved at once. Another existing level: No keeps it, Yes replaces it.
        dialogs_->texts = {std::string("3"), std::string("5"), std::string("5")};
        dialogs_->yesNo = {false, true};
        window_->SaveLevel();
        QCOMPARE(dialogs_->asked.back(),
                 std::string("Save Maze|Level Index: (Must be a number)|3"));
        QVERIFY(dialogs_->questions.empty());
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]"));
        window_->SaveLevel();
        QCOMPARE(dialogs_->questions,
                 std::vector<std::string>{"Save Maze|Level 5 already exists. Replace it?"});
        auto saved = std::make_unique<LevelData>();
        QVERIFY(ReadLevelFile(Dir() / "Maze5.lvgrd", *saved));
        QCOMPARE(saved->lgMazeColor, 0x00123456);
        // A refused replacement also leaves the maze's number alone, so the next save offers 3
        // again.
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]"));
        window_->SaveLevel();
        QVERIFY(ReadLevelFile(Dir() / "Maze5.lvgrd", *saved));
        QCOMPARE(saved->grid.at(2, 1), std::int16_t{25});
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level5]"));
        QCOMPARE(dialogs_->asked.back(),
                 std::string("Save Maze|Level Index: (Must be a number)|3"));
        // Cancelled at once: this save is made just to see the offered number, which is 5 now that
        // the maze was saved there.
        dialogs_->texts = {std::nullopt};
        window_->SaveLevel();
        QCOMPARE(dialogs_->asked.back(),
                 std::string("Save Maze|Level Index: (Must be a number)|5"));
    }

    void clearEmptiesTheViewAndTheOverviewAtOnce() {
        auto level = std::make_unique<LevelData>();
        level->grid.Fill(0);
        WriteLevel(1, *level);
        Open();
        dialogs_->colours = {0x00FFFFFF};
        window_->ChooseColour();
        window_->RefreshMiniMap();
        // In the halved number the third byte is blue, hence (0, 0, 0x80).
        const QColor dot(0, 0, 0x80); // 0x00FFFFFF / 2 rounds to 0x00800000
        QCOMPARE(OverviewPixel(40, 30), dot);
        window_->ClearLevel();
        QCOMPARE(Grid().at(200, 200), kEmptyCell);
        // View pixel (300, 200) is cell (12, 8). Neither DrawMap() nor RefreshMiniMap() is called
        // after the clear, so ClearLevel() has to repaint both pictures itself.
        QCOMPARE(MapPixel(300, 200), QColor(Qt::white));
        QCOMPARE(OverviewPixel(40, 30), QColor(Qt::white)); // the swatch's colour
    }

    void overviewShowsCellsInTheDarkerLevelColour() {
        auto level = std::make_unique<LevelData>();
        level->grid.Fill(kEmptyCell);
        level->grid.at(20, 20) = 0;
        // 0x00FF00FF is odd, and half of it, 0x007F807F and a half, rounds up to 0x007F8080. The
        // odd bit of blue runs over into green, so green becomes 0x80 although the level colour
        // has none. Halving each channel apart would give a different colour.
        level->lgMazeColor = 0x00FF00FF; // halved as one number: 0x007F8080
        WriteLevel(1, *level);
        Open();
        window_->RefreshMiniMap();
        // Cell (20, 20) lands on overview pixel (20 * 0.5, 20 * 0.3) = (10, 6). Pixel (30, 30)
        // belongs to empty cells, which show the level colour at full strength.
        QCOMPARE(OverviewPixel(10, 6), QColor(0x80, 0x80, 0x7F));
        QCOMPARE(OverviewPixel(30, 30), QColor(0xFF, 0x00, 0xFF));
    }

    void closingDropsTheMaze() {
        Open();
        auto* map = Child<EditPictureBox>("picMap");
        SendMouse(map, QEvent::MouseButtonPress, {55, 55}, Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        SendMouse(map, QEvent::MouseButtonPress, {80, 80}, Qt::RightButton, Qt::RightButton);
        QCOMPARE(window_->Fields().EntranceX, 2);
        // Moving the entrance counts as an unsaved change, so leaving asks and needs this answer.
        dialogs_->unsaved = {UnsavedChanges::Discard};
        window_->ReturnToGame();
        QCOMPARE(closed_, 1);
        // The window object outlives its closing, which is why its fields can still be read. They
        // are back at their empty values, and the update timer has stopped.
        QCOMPARE(window_->Fields().EntranceX, 0);
        QCOMPARE(Grid().at(3, 3), kEmptyCell);
        QVERIFY(!Child<QTimer>("tmrUpdate")->isActive());
    }

    void undoAndRedoTakeWholeStrokesBackAndForth() {
        WriteLevel(1, Corridor());
        Open();
        auto* map = Child<EditPictureBox>("picMap");
        auto* undo = Child<QAction>("mnuUndo");
        auto* redo = Child<QAction>("mnuRedo");
        // Five cells are touched in two strokes, and two undos bring everything back, so a step is
        // a whole stroke and not a cell.
        Stroke(map, Qt::LeftButton, {{2, 1}, {3, 1}, {4, 1}});
        Stroke(map, Qt::RightButton, {{0, 0}, {1, 0}});
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level1]*"));
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        undo->trigger();
        QCOMPARE(Grid().at(0, 0), std::int16_t{25});
        // The first undo restores the walls that the second stroke erased and leaves the first
        // stroke standing.
        QCOMPARE(Grid().at(4, 1), std::int16_t{25});
        QCOMPARE(MapPixel(12, 12), TileColour(1)); // the view follows at once
        undo->trigger();
        QCOMPARE(Grid().at(2, 1), kEmptyCell);
        QCOMPARE(Grid().at(4, 1), kEmptyCell);
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        // The star goes once undo is back at the state on disk, and returns with the redo below.
        // The title follows the comparison with the saved state, not whether an edit was ever
        // made.
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level1]"));

        redo->trigger();
        QCOMPARE(Grid().at(3, 1), std::int16_t{25});
        QCOMPARE(Grid().at(0, 0), std::int16_t{25});
        QVERIFY(undo->isEnabled());
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level1]*"));
    }

    void theKeysUndoAndRedo() {
        Open();
        window_->show();
        window_->activateWindow();
        // Menu shortcuts work in the active window, so the key presses have to wait until it is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        dialogs_->colours = {0x00FF0000};
        window_->ChooseColour();
        QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->Fields().lgMazeColor, 0);
        QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window_->Fields().lgMazeColor, 0x00FF0000);
        QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
        // Follows a Ctrl+Z that put the colour back to 0, so blue below proves that Ctrl+Shift+Z
        // redoes just as Ctrl+Y does.
        QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->Fields().lgMazeColor, 0x00FF0000);
        QCOMPARE(Child<EditPictureBox>("Shape1")->Image().pixelColor(5, 5), QColor(Qt::blue));
    }

    void leavingWithUnsavedChangesAsksFirst() {
        WriteLevel(2, Corridor());
        Open();
        dialogs_->texts = {std::string("2")};
        window_->LoadLevel();
        window_->ReturnToGame(); // nothing changed: no question
        QCOMPARE(closed_, 1);
        QVERIFY(dialogs_->questions.empty());

        // The new window brings new dialogs with empty queues, while closed_ stays at 1 from the
        // first.
        Open();
        dialogs_->texts = {std::string("2")};
        window_->LoadLevel();
        Stroke(Child<EditPictureBox>("picMap"), Qt::LeftButton, {{2, 1}});
        // Used in order by ReturnToGame(), the first close() and the second close(). Both ways out
        // ask the same question, and Cancel holds the window open in both.
        dialogs_->unsaved = {UnsavedChanges::Cancel, UnsavedChanges::Cancel, UnsavedChanges::Save};
        window_->ReturnToGame();
        window_->close();
        QCOMPARE(closed_, 1);
        QCOMPARE(dialogs_->questions,
                 (std::vector<std::string>{"Maze Editor|Save changes to level 2?",
                                           "Maze Editor|Save changes to level 2?"}));
        QCOMPARE(Grid().at(2, 1), std::int16_t{25}); // still open, still edited
        window_->close();
        QCOMPARE(closed_, 2);
        auto saved = std::make_unique<LevelData>();
        // The maze came from level 2, so Save on leaving writes to that file without asking for a
        // number.
        QVERIFY(ReadLevelFile(Dir() / "Maze2.lvgrd", *saved));
        QCOMPARE(saved->grid.at(2, 1), std::int16_t{25});
    }

    void aSaveThatFailsOnLeavingKeepsTheEditorOpen() {
        Open();
        Stroke(Child<EditPictureBox>("picMap"), Qt::LeftButton, {{2, 1}});
        // Made after Open(), so that opening finds no level 1 and starts a new maze.
        fs::create_directory(Dir() / "Maze1.lvgrd");
        // The maze has no level file: saving it asks for a number, and
        // before replacing what lies there.
        dialogs_->unsaved = {UnsavedChanges::Save};
        dialogs_->texts = {std::string("1")};
        dialogs_->yesNo = {true};
        window_->ReturnToGame();
        // Leaving goes through only after a good save. Here it fails, so the close callback must
        // not run and the edit is not lost.
        QCOMPARE(closed_, 0);
        QCOMPARE(dialogs_->messages,
                 std::vector<std::string>{
                     "Cannot save level 1.\nMaze1.lvgrd is a directory, not a regular file."});
    }

    void theRightHandPanelTellsWhetherTheExitCanBeReached() {
        WriteLevel(1, Corridor());
        Open();
        auto* check = Child<QLabel>("ExitCheck");
        QCOMPARE(check->text(), QString("Exit reachable"));
        SendMouse(Child<EditPictureBox>("picTileset"), QEvent::MouseButtonPress, {30, 3},
                  Qt::LeftButton, Qt::LeftButton);
        // The corridor is one cell wide, so a single wall at (3, 1) cuts the entrance at (1, 1)
        // off from the exit at (5, 1).
        Stroke(Child<EditPictureBox>("picMap"), Qt::LeftButton, {{3, 1}});
        QCOMPARE(check->text(), QString("Exit cannot be reached from the entrance"));
        // The verdict has a label of its own and leaves the help text in the status bar in place.
        QCOMPARE(StatusPanels().front(), QString("Left-Click to place a tile "));
        window_->Undo();
        QCOMPARE(check->text(), QString("Exit reachable"));
    }

    void aMazeWithoutAnExitIsNotTestPlayed() {
        Open();
        QSignalSpy requests(window_.get(), &EditMazeWindow::testPlayRequested);
        Child<QAction>("mnuTestPlay")->trigger();
        QCOMPARE(dialogs_->messages,
                 std::vector<std::string>{
                     "This maze has no exit yet. Place one with Shift + Button 2."});
        // A new maze has its exit at (0, 0), which counts as none: the user gets a message and no
        // request goes out.
        QCOMPARE(requests.count(), 0);
        SendMouse(Child<EditPictureBox>("picMap"), QEvent::MouseButtonPress, CellCentre(4, 4),
                  Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
        Child<QAction>("mnuTestPlay")->trigger();
        // An exit is enough for the request, as the entrance is still at (0, 0). Nothing is
        // connected to start a game in this test, so just the signal is counted.
        QCOMPARE(requests.count(), 1);
    }

    void testPlayPlaysTheMazeInTheGameWindowAndComesBack() {
        WriteLevel(1, Corridor());
        testing::RecordingMusicBackend music;
        testing::RecordingDialogs gameDialogs;
        // music and gameDialogs are declared first and so outlive the shell that uses them.
        auto game = std::make_unique<GameShell>(Dir(), music, &gameDialogs);
        auto* launch = new EditMazeLaunch(*game);
        MainWindow* main = &game->Window();
        main->show();
        testing::NamedChild<QAction>(*main, "mnuMazeEdit")->trigger();
        EditMazeWindow* editor = launch->Editor();
        QVERIFY(editor);
        // Erases the wall at (3, 0) without saving. With the scroll position set below, it shows
        // later that the same editor comes back in the same state.
        Stroke(testing::NamedChild<EditPictureBox>(*editor, "picMap"), Qt::RightButton, {{3, 0}});
        testing::NamedChild<QScrollBar>(*editor, "HScroll1")->setValue(100);
        auto* testPlay = testing::NamedChild<QAction>(*editor, "mnuTestPlay");

        testPlay->trigger();
        QVERIFY(main->isVisible());
        QVERIFY(!editor->isVisible());
        QVERIFY(game->TestPlaying());
        // An empty editor cell turns into 0, open floor, in the game's grid, and the exit cell
        // gets its door code. The editor's own grid keeps kEmptyCell, as checked after the return.
        QCOMPARE(game->State().GameGrid.at(3, 0), std::int16_t{0}); // the unsaved edit
        QCOMPARE(game->State().GameGrid.at(5, 1), kExitDoorCode);
        // The entrance is in column 1 and a game cell is 32 units wide, so the player starts at 1
        // * 32.
        QCOMPARE(game->State().PlayerX, 32.0f);
        QCOMPARE(testing::NamedChild<QLabel>(*main, "lblLevel")->text(),
                 QString("Testing the maze..."));
        QVERIFY(music.HasPlayer());
        QVERIFY(testing::NamedChild<QAction>(*main, "mnuRestart")->isEnabled());
        QVERIFY(game->Loop().IsRunning());

        // The game's tick is run by hand after the key, and the way back to the editor is checked
        // after both.
        QTest::keyClick(main, Qt::Key_Escape);
        game->Tick();
        QVERIFY(editor->isVisible());
        QVERIFY(!main->isVisible());
        QVERIFY(!game->TestPlaying());
        QVERIFY(!music.HasPlayer());
        QCOMPARE(editor->windowTitle(), QString("Maze Editor [Level1]*"));
        QCOMPARE(editor->View().ScrollX, 100);
        QCOMPARE(editor->Document().Grid().at(3, 0), kEmptyCell);
        QVERIFY(editor->Document().CanUndo());

        // Again, and this time to the exit.
        testPlay->trigger();
        // 5 * 32 = 160 is the exit's column. Entrance and exit share row 1, so the player's Y can
        // stay as it is.
        game->State().PlayerX = 5 * 32;
        game->Tick();
        QCOMPARE(gameDialogs.messages,
                 std::vector<std::string>{"message [Corvennel] You reached the exit. (no icon)"});
        QVERIFY(editor->isVisible());
        QVERIFY(!main->isVisible());
        QVERIFY(game->State().StopFlag);
        // isVisible() is false for each child of a hidden window. isVisibleTo(main) tells instead
        // whether the label would show if the main window did.
        QVERIFY(testing::NamedChild<QLabel>(*main, "picTitle")->isVisibleTo(main));

        // The game window's own ways out lead back to the editor too.
        testPlay->trigger();
        // While a maze is test played, this menu item ends the test and brings back the editor
        // that is already open, hence the same pointer. Closing the main window does likewise.
        testing::NamedChild<QAction>(*main, "mnuMazeEdit")->trigger();
        QCOMPARE(launch->Editor(), editor);
        QVERIFY(editor->isVisible());
        testPlay->trigger();
        main->close();
        QVERIFY(editor->isVisible());
        QVERIFY(!game->TestPlaying());
        QCOMPARE(editor->windowTitle(), QString("Maze Editor [Level1]*"));
    }

    void mazeEditorMenuHandsOverAndReturnsToTheTitleScreen() {
        testing::RecordingMusicBackend music;
        auto game = std::make_unique<GameShell>(Dir(), music);
        auto* launch = new EditMazeLaunch(*game);
        MainWindow* main = &game->Window();
        main->show();
        // Puts the shell by hand into the middle of level 3, restart enabled and play screen up,
        // so that the hand-over has something to tear down.
        game->State().CurrentLevel = 3;
        game->State().LevelActive = true;
        game->EnableRestart(true);
        game->ShowPlayScreen();
        // Compared after the return to show that going to the editor and back starts no music.
        const int playsBefore = music.Count("music play");

        testing::NamedChild<QAction>(*main, "mnuMazeEdit")->trigger();
        EditMazeWindow* editor = launch->Editor();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QVERIFY(!main->isVisible());
        QCOMPARE(game->State().CurrentLevel, 0);
        QVERIFY(!game->State().LevelActive);
        QVERIFY(game->State().StopFlag);
        QVERIFY(!testing::NamedChild<QAction>(*main, "mnuRestart")->isEnabled());
        QVERIFY(testing::NamedChild<QLabel>(*main, "picTitle")->isVisibleTo(main));
        QVERIFY(!testing::NamedChild<QLabel>(*main, "picInventory")->isVisibleTo(main));
        QVERIFY(music.Count("music stop") >= 1);
        QVERIFY(music.Count("music close") >= 1);
        QVERIFY(!music.HasPlayer());
        QCOMPARE(editor->windowTitle(), QString("Maze Editor [New Maze]"));

        // Nothing was edited, so the editor closes without a question.
        editor->ReturnToGame();
        QVERIFY(main->isVisible());
        QVERIFY(testing::NamedChild<QLabel>(*main, "picTitle")->isVisibleTo(main));
        QVERIFY(!testing::NamedChild<QAction>(*main, "mnuRestart")->isEnabled());
        QCOMPARE(music.Count("music play"), playsBefore);
        QVERIFY(!music.HasPlayer());
        // The editor is deleted through a posted event, and no event loop runs here. Sending the
        // pending deletions by hand lets the launcher's pointer be seen to turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!launch->Editor());
    }
};

} // namespace corvennel

// Creates the application object that widgets need and runs the private slots above as tests. The
// generated .moc below has to be included because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(corvennel::EditMazeWindowTest)
#include "edit_maze_window_test.moc"
