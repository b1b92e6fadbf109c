// The maze editor's tools and navigation on the offscreen platform, driven by
// real mouse, wheel and key events: rectangle, fill, select with copy, cut,
// delete and paste, zoom, the wheel, the overview, the cell under the
// pointer, and New, Save, Load and Revert over unsaved changes.

#include "editor/map_view.h"
#include "shell/edit_maze_window.h"

#include "edit_maze_fixtures.h"
#include "level/cell_codes.h"
#include "level/level_file.h"
#include "shell/edit_picture_box.h"
#include "support/level_builder.h"
#include "support/named_child.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace corvennel {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedDialogs;
using testing::TestPictures;

// View pixel in the middle of cell (x, y) of the map view at 25 pixels a cell, scroll 0.
QPoint Centre(int x, int y) {
    // Cell (3, 2) gives pixel (87, 62). Once a test has zoomed or scrolled, this no longer finds
    // the cell and the pixel has to be worked out from the view.
    return {x * 25 + 12, y * 25 + 12};
}

// `button` is the one that caused the event and `held` the buttons down after it: a press names
// its button in both, a move has NoButton with the button still held, and a release leaves it out
// of `held`. sendEvent returns after the widget has handled the event, so a test can check the
// result at once.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// `angle` is in eighths of a degree, so one notch of a common wheel is 120. A negative y turns the
// wheel towards the user, which scrolls down or zooms out.
void SendWheel(QWidget* widget, QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
    QWheelEvent wheel(QPointF(at), widget->mapToGlobal(QPointF(at)), {}, angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The cells of `grid` holding `code` within the rectangle (0, 0) to (30, 30).
std::vector<QPoint> CellsHolding(const LevelGrid& grid, std::int16_t code) {
    // The cells come out column by column, from top to bottom, the same order as CellsOf, so the
    // two lists can be compared directly. Cells beyond 30 are not looked at.
    std::vector<QPoint> cells;
    for (int x = 0; x <= 30; ++x) {
        for (int y = 0; y <= 30; ++y) {
            if (grid.at(x, y) == code) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

// Both corners are included: (3, 2) to (8, 6) gives 6 columns of 5 cells, 30 in all.
std::vector<QPoint> CellsOf(int left, int top, int right, int bottom) {
    std::vector<QPoint> cells;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

} // namespace

// Qt Test runs each private slot with a folder and window of its own. A test writes its level
// files first, then calls Open, which shows level 1 if the folder has one and otherwise a maze
// without a number. After that it scripts the answers in dialogs_ before the step that opens a
// box.
class EditMazeToolsTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    // Declared after dir_ so that the window is destroyed before the folder it works in.
    std::unique_ptr<EditMazeWindow> window_;
    // Borrowed: the window owns the dialogs, so this pointer is good only from Open until cleanup
    // resets the window.
    ScriptedDialogs* dialogs_ = nullptr;

    fs::path Dir() const { return dir_->path().toStdString(); }

    void Open(LevelFolders levels) {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        // The pointer is taken before the move below, which leaves the local unique_ptr empty.
        dialogs_ = dialogs.get();
        window_ = std::make_unique<EditMazeWindow>(
            std::move(levels), TestPictures(), [] {}, std::move(dialogs));
        window_->show();
        window_->activateWindow();
        // The tests choose tools and commands by key, and Qt's shortcuts work only in an active
        // window, so the helper waits for that and not just for the window to be shown.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    // With a single folder, levels are read from and saved to the same place, so a save replaces
    // the file that WriteLevel made.
    void Open() { Open(Dir()); }

    template <typename T> T* Child(const char* name) {
        return testing::NamedChild<T>(*window_, name);
    }
    EditPictureBox* Map() { return Child<EditPictureBox>("picMap"); }
    const LevelGrid& Grid() const { return window_->Document().Grid(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_.get(), key, modifiers);
    }
    // A press on cell `from`, a move to `to` and the release there.
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        // The three events go straight to the map widget, so no real pointer is involved. Both
        // cells are turned into pixels by Centre, which ties this helper to 25 pixels a cell and
        // scroll 0.
        SendMouse(Map(), QEvent::MouseButtonPress, Centre(from.x(), from.y()), button, button);
        SendMouse(Map(), QEvent::MouseMove, Centre(to.x(), to.y()), Qt::NoButton, button);
        SendMouse(Map(), QEvent::MouseButtonRelease, Centre(to.x(), to.y()), button, Qt::NoButton);
    }
    void Click(QPoint cell, Qt::MouseButton button = Qt::LeftButton) { Drag(cell, cell, button); }
    void WriteLevel(const fs::path& folder, std::int16_t level, const LevelData& data) {
        QVERIFY(WriteLevelFile(folder / ("Maze" + std::to_string(level) + ".lvgrd"), data));
    }
    // A corridor from the entrance (1, 1) to the exit (5, 1), walled all round.
    static LevelData Corridor() {
        // The open cells between the two are (2, 1) to (4, 1). The tests paint the middle one, (3,
        // 1), when they need a change that can be told from the file as written.
        return testing::LevelFromPicture({"#######", "#E...X#", "#######"});
    }

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    // Runs after a failed test too, so the window is gone before init replaces the folder for the
    // next one.
    void cleanup() { window_.reset(); }

    void theKeysChooseTheTools() {
        Open();
        const std::pair<Qt::Key, ToolKind> keys[] = {
            {Qt::Key_R, ToolKind::Rectangle},
            {Qt::Key_F, ToolKind::Fill},
            {Qt::Key_S, ToolKind::Select},
            {Qt::Key_B, ToolKind::Brush},
        };
        // Brush comes last, so it is chosen from another tool and the menu's check mark can be
        // tested once the keys have come back to it.
        for (const auto& [key, tool] : keys) {
            Key(key);
            QCOMPARE(window_->ChosenTool(), tool);
        }
        QVERIFY(Child<QAction>("mnuBrush")->isChecked());
    }

    void aRectangleDragFillsTheRectangleAsOneStep() {
        Open();
        Key(Qt::Key_R);
        // The drag runs up and to the left, from (8, 6) to (3, 2), so the tool has to sort the
        // corners itself.
        SendMouse(Map(), QEvent::MouseButtonPress, Centre(8, 6), Qt::LeftButton, Qt::LeftButton);
        SendMouse(Map(), QEvent::MouseMove, Centre(3, 2), Qt::NoButton, Qt::LeftButton);
        // In view pixels: left 3 x 25 = 75, top 2 x 25 = 50, 6 columns make 150 and 5 rows make
        // 125.
        QCOMPARE(Map()->Outline(), QRect(75, 50, 150, 125)); // the rectangle as it is dragged
        // Nothing is painted before the release; until then the rectangle is only an outline.
        QVERIFY(CellsHolding(Grid(), 25).empty());
        SendMouse(Map(), QEvent::MouseButtonRelease, Centre(3, 2), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(CellsHolding(Grid(), 25), CellsOf(3, 2, 8, 6));
        QVERIFY(Map()->Outline().isEmpty());
        // The right button empties a rectangle.
        Drag({4, 3}, {5, 9}, Qt::RightButton);
        // The erased block covers columns 4 and 5, rows 3 to 9, but the fill reaches only to row
        // 6, so 2 x 4 = 8 of the 30 cells are emptied.
        QCOMPARE(CellsHolding(Grid(), 25).size(), std::size_t{30 - 8});
        // One undo for each drag. CanUndo being false afterwards shows that neither drag was
        // recorded as more than one step.
        Key(Qt::Key_Z, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(CellsHolding(Grid(), 25).empty());
        QVERIFY(!window_->Document().CanUndo());
    }

    void aFillClickFillsTheRegionUpToTheWalls() {
        WriteLevel(Dir(), 1, Corridor());
        Open();
        Key(Qt::Key_F);
        // The click is outside the walled corridor, so the fill spreads around it. The exit stays
        // reachable only if nothing leaks through the walls.
        Click({10, 10});
        QCOMPARE(Grid().at(10, 10), std::int16_t{25});
        QCOMPARE(Grid().at(200, 0), std::int16_t{25}); // out to the grid's edges
        QCOMPARE(Grid().at(3, 1), kEmptyCell);         // the corridor lies inside the walls
        QCOMPARE(Child<QLabel>("ExitCheck")->text(), QString("Exit reachable"));
        Click({3, 1}, Qt::RightButton); // already empty: nothing to do
        // A single undo takes back the first fill, which shows that the click that changed nothing
        // left no step of its own.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Grid().at(10, 10), kEmptyCell);
        QVERIFY(!window_->Document().CanUndo());
    }

    // Shift with the left button places the entrance and with the right button the exit. Only the
    // presses carry Shift, so the releases also show that no rectangle was begun: no cell is
    // painted.
    void shiftPlacesTheEntranceAndExitWhateverTheTool() {
        Open();
        Key(Qt::Key_R);
        SendMouse(Map(), QEvent::MouseButtonPress, Centre(5, 5), Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
        SendMouse(Map(), QEvent::MouseButtonRelease, Centre(5, 5), Qt::LeftButton, Qt::NoButton);
        Key(Qt::Key_F);
        SendMouse(Map(), QEvent::MouseButtonPress, Centre(7, 5), Qt::RightButton, Qt::RightButton,
                  Qt::ShiftModifier);
        SendMouse(Map(), QEvent::MouseButtonRelease, Centre(7, 5), Qt::RightButton, Qt::NoButton);
        QCOMPARE(window_->Fields().EntranceX, 5);
        QCOMPARE(window_->Fields().ExitX, 7);
        QVERIFY(CellsHolding(Grid(), 25).empty());
        QVERIFY(window_->Document().HasExit());
    }

    void selectionCopyCutDeleteAndPaste() {
        Open();
        Key(Qt::Key_R);
        Drag({2, 2}, {3, 3});
        Key(Qt::Key_S);
        // The selection is one cell wider than the painted 2 by 2 block on each side, so empty
        // cells are copied too and the paint sits at offset (1, 1) in the copy.
        Drag({1, 1}, {4, 4});
        QCOMPARE(window_->Selection(), std::optional<CellRect>(CellRect{1, 1, 4, 4}));
        QCOMPARE(Map()->Outline(), QRect(25, 25, 100, 100));
        Key(Qt::Key_C, Qt::ControlModifier);
        // The copy lands with its top-left on the cell under the pointer.
        SendMouse(Map(), QEvent::MouseMove, Centre(10, 12), Qt::NoButton, Qt::NoButton);
        QCOMPARE(Child<QLabel>("PointerCell")->text(), QString("Cell 10, 12"));
        Key(Qt::Key_V, Qt::ControlModifier);
        // The four original cells and four pasted ones. With the copy's corner at (10, 12), its
        // paint covers (11, 13) to (12, 14).
        QCOMPARE(CellsHolding(Grid(), 25).size(), std::size_t{8});
        QCOMPARE(Grid().at(11, 13), std::int16_t{25});
        QCOMPARE(Grid().at(10, 12), kEmptyCell);

        // The selection is still the rectangle (1, 1) to (4, 4) after the paste, so Delete empties
        // the original cells and leaves the pasted ones.
        Key(Qt::Key_Delete);
        QCOMPARE(CellsHolding(Grid(), 25), CellsOf(11, 13, 12, 14));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CellsHolding(Grid(), 25).size(), std::size_t{8});

        // A cut empties the selection in one step and keeps its cells for a paste.
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(CellsHolding(Grid(), 25), CellsOf(11, 13, 12, 14));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(CellsHolding(Grid(), 25).size(), std::size_t{8});
        Key(Qt::Key_X, Qt::ControlModifier);
        window_->ScrollToCell({200, 200});
        const int size = window_->View().CellPixels;
        // The view is scrolled now, so Centre does not apply. The pixel is five inside cell (199,
        // 199), and a 4 by 4 paste from there runs past the grid's edge at 200; the part that
        // still fits must land.
        const QPoint nearCorner((199 * size - window_->View().ScrollX) + 5,
                                (199 * size - window_->View().ScrollY) + 5);
        SendMouse(Map(), QEvent::MouseMove, nearCorner, Qt::NoButton, Qt::NoButton);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Grid().at(200, 200), std::int16_t{25}); // the block's cell (1, 1)
        QCOMPARE(Grid().at(199, 200), kEmptyCell);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Grid().at(200, 200), kEmptyCell);
    }

    void theZoomKeysAndCtrlWheelZoomAboutThePointer() {
        Open();
        QCOMPARE(window_->View().CellPixels, 25);
        Key(Qt::Key_Minus);
        QCOMPARE(window_->View().CellPixels, 12);
        // The sizes are 25, 12, 6 and 3. Two of these three presses reach 3, and the last shows
        // that zooming out stops there.
        Key(Qt::Key_Minus);
        Key(Qt::Key_Minus);
        Key(Qt::Key_Minus);
        QCOMPARE(window_->View().CellPixels, 3);
        // At 3 pixels a cell every column is in view.
        QCOMPARE(Child<QScrollBar>("HScroll1")->maximum(), 0);
        QCOMPARE(Child<QScrollBar>("VScroll1")->maximum(), 230);
        Key(Qt::Key_Plus);
        QCOMPARE(window_->View().CellPixels, 6);
        Key(Qt::Key_Plus);
        Key(Qt::Key_Plus);
        QCOMPARE(window_->View().CellPixels, 25);

        window_->ScrollToCell({100, 100});
        // At 3 pixels a cell the view cannot scroll sideways, so x 301 is then bound to column 301
        // / 3 = 100. The pointer has to be over that column at 25 pixels as well for the cell to
        // stay the same.
        const QPoint pointer(301, 187);
        const CellPoint under = CellUnder(window_->View(), pointer.x(), pointer.y());
        // Three notches out go from 25 to 12, 6 and 3, and two back in end at 12. The cell under
        // the pointer is checked after each one, so rounding may not add up to a drift.
        for (const int step : {-120, -120, -120, 120, 120}) {
            SendWheel(Map(), pointer, {0, step}, Qt::ControlModifier);
            QCOMPARE(CellUnder(window_->View(), pointer.x(), pointer.y()), under);
        }
        QCOMPARE(window_->View().CellPixels, 12);
        // A cell painted now lands where the pointer is.
        SendMouse(Map(), QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton);
        SendMouse(Map(), QEvent::MouseButtonRelease, pointer, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(Grid().at(under.X, under.Y), std::int16_t{25});
    }

    void theWheelScrollsTheMap() {
        Open();
        SendWheel(Map(), {100, 100}, {0, -120});
        QCOMPARE(window_->View().ScrollY, 75); // three cells
        QCOMPARE(Child<QScrollBar>("VScroll1")->value(), 75);
        // Shift turns the same vertical wheel movement sideways: two notches of three cells are 2
        // x 75 = 150.
        SendWheel(Map(), {100, 100}, {0, -240}, Qt::ShiftModifier);
        QCOMPARE(window_->View().ScrollX, 150);
        // Four notches up would be 300 pixels, but only 75 are left above.
        SendWheel(Map(), {100, 100}, {0, 480});
        QCOMPARE(window_->View().ScrollY, 0); // not past the top
    }

    void aClickOrDragOnTheOverviewScrollsThere() {
        Open();
        auto* overview = Child<EditPictureBox>("picMiniMap");
        // Pixel 50 across the overview stands for column 100 and pixel 60 for column 120, two
        // columns a pixel.
        SendMouse(overview, QEvent::MouseButtonPress, {50, 30}, Qt::LeftButton, Qt::LeftButton);
        // Cell (100, 100) in the middle of the map view.
        QCOMPARE(window_->View().ScrollX, 100 * 25 + 12 - 309);
        QCOMPARE(window_->View().ScrollY, 100 * 25 + 12 - 185);
        SendMouse(overview, QEvent::MouseMove, {60, 30}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window_->View().ScrollX, 120 * 25 + 12 - 309);
        SendMouse(overview, QEvent::MouseMove, {10, 30}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window_->View().ScrollX, 120 * 25 + 12 - 309); // no button, no scroll
        QCOMPARE(Child<QScrollBar>("HScroll1")->value(), window_->View().ScrollX);
    }

    void openingAndLoadingScrollToTheEntrance() {
        LevelData far = Corridor();
        // The entrance is moved far outside the picture so that the view has to scroll to show it.
        // Level 1 gets column 40 and level 4 column 150, which tells opening from loading.
        far.EntranceX = 150;
        far.EntranceY = 120;
        WriteLevel(Dir(), 4, far);
        far.EntranceX = 40;
        WriteLevel(Dir(), 1, far);
        Open();
        // Pixel (309, 185) is the middle of the map view, where the entrance has to appear.
        QCOMPARE(CellUnder(window_->View(), 309, 185), (CellPoint{40, 120}));
        dialogs_->texts = {std::string("4")};
        window_->LoadLevel();
        const CellRange shown = VisibleCells(window_->View(), kMapViewWidth, kMapViewHeight);
        QVERIFY(shown.FirstX < 150 && 150 < shown.LastX);
        QVERIFY(shown.FirstY < 120 && 120 < shown.LastY);
        QCOMPARE(CellUnder(window_->View(), 309, 185), (CellPoint{150, 120}));
    }

    void theStatusBarShowsTheCellUnderThePointer() {
        Open();
        auto* panel = Child<QLabel>("PointerCell");
        QCOMPARE(panel->text(), QString());
        SendMouse(Map(), QEvent::MouseMove, Centre(3, 4), Qt::NoButton, Qt::NoButton);
        QCOMPARE(panel->text(), QString("Cell 3, 4"));
        Key(Qt::Key_Minus);
        // Pixel (85, 114) is in cell (7, 9) at 12 pixels a cell. At 25 it would be in cell (3, 4),
        // the text already shown, so a label that ignored the zoom would fail here.
        SendMouse(Map(), QEvent::MouseMove, {12 * 7 + 1, 12 * 9 + 6}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(panel->text(), QString("Cell 7, 9"));
        SendMouse(Map(), QEvent::MouseMove, {-30, 5}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(panel->text(), QString());
    }

    // Load and New over unsaved changes ask first, as leaving does.
    void loadAndNewAskBeforeDroppingUnsavedChanges_data() {
        QTest::addColumn<bool>("load");
        QTest::newRow("Load") << true;
        QTest::newRow("New") << false;
    }
    void loadAndNewAskBeforeDroppingUnsavedChanges() {
        QFETCH(bool, load);
        WriteLevel(Dir(), 3, Corridor());
        WriteLevel(Dir(), 5, testing::LevelFromPicture({"#E.X#"}));
        Open();
        dialogs_->texts = {std::string("3")};
        window_->LoadLevel();
        Click({3, 1});
        // Load takes its number before asking about the changes, even when the answer is then
        // Cancel, so a new number is queued on each call.
        const auto replace = [&] {
            if (load) {
                dialogs_->texts = {std::string("5")};
                window_->LoadLevel();
            } else {
                Key(Qt::Key_N, Qt::ControlModifier);
            }
        };
        // One answer for each of the three calls of replace, in order.
        dialogs_->unsaved = {UnsavedChanges::Cancel, UnsavedChanges::Save, UnsavedChanges::Discard};
        replace(); // Cancel: the maze stays as it is
        QCOMPARE(dialogs_->questions,
                 std::vector<std::string>{"Maze Editor|Save changes to level 3?"});
        QCOMPARE(Grid().at(3, 1), std::int16_t{25});
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]*"));
        replace(); // Save: level 3 is written, then replaced in the window
        auto saved = std::make_unique<LevelData>();
        QVERIFY(ReadLevelFile(Dir() / "Maze3.lvgrd", *saved));
        QCOMPARE(saved->grid.at(3, 1), std::int16_t{25});
        QCOMPARE(window_->windowTitle(),
                 load ? QString("Maze Editor [Level5]") : QString("Maze Editor [New Maze]"));
        // Empty in either case: level 5 has only row 0 drawn, and a new maze is open at this cell.
        QCOMPARE(Grid().at(3, 1), kEmptyCell);
        Click({9, 9});
        replace(); // Discard
        QCOMPARE(Grid().at(9, 9), kEmptyCell);
        QCOMPARE(dialogs_->questions.size(), std::size_t{3});
    }

    // A new maze is a room ready to play, and it has no number: leaving it
    // with changes asks for one and asks before replacing a level there.
    void aNewMazeIsPlayableAndEverySaveOfItAsksForANumber() {
        // Gives the new maze a level to collide with when it is saved under number 1.
        WriteLevel(Dir(), 1, Corridor());
        Open();
        Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [New Maze]"));
        QCOMPARE(Child<QLabel>("ExitCheck")->text(), QString("Exit reachable"));
        const LevelFields& map = window_->Document().Fields();
        QVERIFY(map.EntranceX != map.ExitX || map.EntranceY != map.ExitY);
        QVERIFY(map.lgMazeColor != 0);
        QVERIFY(!window_->Document().TestPlayRefusal());

        Click({5, 5});
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [New Maze]*"));
        // Closing uses the answers in this order: Save, then number 1, then No to the replacement.
        // The No has to cancel the close as well as the save.
        dialogs_->unsaved = {UnsavedChanges::Save};
        dialogs_->texts = {std::string("1")};
        dialogs_->yesNo = {false};
        QVERIFY2(!window_->close(), "No to the replacement keeps the editor open");
        QCOMPARE(dialogs_->questions,
                 (std::vector<std::string>{"Maze Editor|Save the new maze?",
                                           "Save Maze|Level 1 already exists. Replace it?"}));
        auto saved = std::make_unique<LevelData>();
        QVERIFY(ReadLevelFile(Dir() / "Maze1.lvgrd", *saved));
        // The file on disk is still the corridor, so the refused replacement wrote nothing.
        QCOMPARE(*saved, Corridor());

        // The maze still has no number after the refused save, so Ctrl+S asks again, and its
        // answers must be queued again.
        dialogs_->texts = {std::string("1")};
        dialogs_->yesNo = {true};
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level1]"));
        QVERIFY(ReadLevelFile(Dir() / "Maze1.lvgrd", *saved));
        QCOMPARE(saved->grid.at(5, 5), std::int16_t{25});
    }

    void saveWritesTheMazesOwnNumberWithoutAsking() {
        WriteLevel(Dir(), 3, Corridor());
        Open();
        Click({9, 9});
        // A fresh maze has no number of its own yet: Save asks for one.
        dialogs_->texts = {std::string("6")};
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_->asked.back(),
                 std::string("Save Maze|Level Index: (Must be a number)|1"));
        QVERIFY(fs::exists(Dir() / "Maze6.lvgrd"));
        dialogs_->texts = {std::string("3")};
        dialogs_->unsaved = {UnsavedChanges::Discard};
        window_->LoadLevel();
        Click({3, 1});
        // The count is taken just before the save, so an equal count afterwards shows that no
        // number was asked for.
        const std::size_t asked = dialogs_->asked.size();
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs_->asked.size(), asked);
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level3]"));
        auto saved = std::make_unique<LevelData>();
        QVERIFY(ReadLevelFile(Dir() / "Maze3.lvgrd", *saved));
        QCOMPARE(saved->grid.at(3, 1), std::int16_t{25});
    }

    void revertRemovesThePlayersCopyAfterAsking() {
        const fs::path shipped = Dir() / "shipped", own = Dir() / "own";
        // Only the shipped folder is made here. The player's folder comes into being with the
        // first save.
        fs::create_directories(shipped);
        WriteLevel(shipped, 2, Corridor());
        Open(LevelFolders({own, shipped}, own, true));
        auto* revert = Child<QAction>("mnuRevert");
        auto* file = Child<QMenu>("mnuFile");
        dialogs_->texts = {std::string("2")};
        window_->LoadLevel();
        // The menu sets the visibility of its Revert entry as it is about to show, so the signal
        // is sent by hand before each look at the entry.
        emit file->aboutToShow();
        QVERIFY(!revert->isVisible()); // the shipped level itself
        Click({3, 1});
        Key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(fs::exists(own / "Maze2.lvgrd"));
        emit file->aboutToShow();
        QVERIFY(revert->isVisible());

        // No for the first call and Yes for the second.
        dialogs_->yesNo = {false, true};
        window_->RevertToShippedLevel(); // No keeps the copy
        QVERIFY(fs::exists(own / "Maze2.lvgrd"));
        window_->RevertToShippedLevel();
        QCOMPARE(dialogs_->questions.back(),
                 std::string("Revert to Shipped Level|Remove your own level 2 and go back to "
                             "the shipped one?"));
        QVERIFY(!fs::exists(own / "Maze2.lvgrd"));
        // Removing the copy also reloads the maze: the painted cell is empty again, as in the
        // shipped level.
        QCOMPARE(Grid().at(3, 1), kEmptyCell);
        QCOMPARE(window_->windowTitle(), QString("Maze Editor [Level2]"));
        QVERIFY(fs::exists(shipped / "Maze2.lvgrd"));
    }
};

} // namespace corvennel

// Supplies a main that makes the QApplication and runs the test slots. The moc include after it is
// needed because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(corvennel::EditMazeToolsTest)
#include "edit_maze_tools_test.moc"
