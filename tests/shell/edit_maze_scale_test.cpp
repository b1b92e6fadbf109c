// The maze editor at the game's larger window sizes, on a 1920 x 1200
// offscreen screen: the window size that fits, the classic pixels scaled by
// whole numbers, and the mouse through the window system reaching the right
// cell, tile and scroll bar, the last pixel of a cell and the first of the
// next included.

#include "shell/edit_maze_window.h"

#include "edit_maze_fixtures.h"
#include "level/cell_codes.h"
#include "level/level_file.h"
#include "support/named_child.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace corvennel {
namespace {

const QSize kClient(640, 480);

// A cell of the grid, or none.
using Cell = std::optional<QPoint>;

// The cells of the grid that are not empty.
std::vector<QPoint> PaintedCells(const LevelGrid& grid) {
    std::vector<QPoint> cells;
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            if (grid.at(x, y) != kEmptyCell) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

} // namespace

class EditMazeScaleTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<EditMazeWindow> window_;
    testing::ScriptedDialogs* dialogs_ = nullptr;

    // Opens the editor on an empty grid at the window size `wanted`.
    void Open(int wanted) {
        auto dialogs = std::make_unique<testing::ScriptedDialogs>();
        dialogs_ = dialogs.get();
        window_ = std::make_unique<EditMazeWindow>(
            std::filesystem::path(dir_->path().toStdString()), testing::TestPictures(), [] {},
            std::move(dialogs));
        window_->SetWindowScale(wanted);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    std::vector<QPoint> PaintedCells() {
        return corvennel::PaintedCells(window_->Document().Grid());
    }
    template <typename T> T* Child(const char* name) {
        return testing::NamedChild<T>(*window_, name);
    }
    // The scaled client area, below the menu bar; points are in its pixels.
    QWidget* Shown() { return window_->centralWidget(); }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(Shown(), button, modifiers, at);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Shown(), button, {}, at);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    void Move(QPoint at) { QTest::mouseMove(Shown(), at); }
    // What the window shows below its menu bar, as the screen has it.
    QImage ShownImage() {
        QApplication::processEvents();
        return Shown()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { window_.reset(); }

    void opensAtTheLargestSizeThatFits_data() {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1 << 1;
        QTest::newRow("2x") << 2 << 2;
        // 1440 rows and a menu bar are more than 1200.
        QTest::newRow("3x falls back to 2x") << 3 << 2;
    }
    void opensAtTheLargestSizeThatFits() {
        QFETCH(int, wanted);
        QFETCH(int, scale);
        auto level = std::make_unique<LevelData>();
        level->grid.Fill(kEmptyCell);
        level->grid.at(2, 1) = 50;
        QVERIFY(WriteLevelFile(std::filesystem::path(dir_->path().toStdString()) / "Maze1.lvgrd",
                               *level));
        Open(wanted);
        QCOMPARE(window_->WindowScale(), scale);
        QCOMPARE(Shown()->size(), kClient * scale);
        QCOMPARE(Child<QWidget>("clientArea")->size(), kClient);
        QCOMPARE(window_->size(), kClient * scale + QSize(0, window_->menuBar()->height()));
        QCOMPARE(window_->minimumSize(), window_->size());
        QCOMPARE(window_->maximumSize(), window_->size());
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(window_->screen()->availableGeometry().contains(window_->frameGeometry()));
        // Every pixel of the client area, status bar included, is a whole square.
        const QImage own =
            Child<QWidget>("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ShownImage(),
                 own.scaled(kClient * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    // The map view lies at (1, 71) of the client area, so the window's pixel
    // (x, y) at 2x is view pixel (x / 2 - 1, y / 2 - 71). A view pixel X lies
    // in cell round((X - 12.5) / 25), a half going to the even cell: cell 0
    // takes X 0 to 25, cell 1 26 to 49, cell 2 50 to 75.
    void aPressPaintsTheCellUnderThePointer_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Cell>("cell");
        QTest::newRow("the view's first pixel") << QPoint(2, 142) << Cell({0, 0});
        QTest::newRow("left of the view") << QPoint(1, 142) << Cell();
        QTest::newRow("above the view") << QPoint(2, 141) << Cell();
        QTest::newRow("last column of cell 0") << QPoint(53, 150) << Cell({0, 0});
        QTest::newRow("first column of cell 1") << QPoint(54, 150) << Cell({1, 0});
        QTest::newRow("last column of cell 1") << QPoint(101, 150) << Cell({1, 0});
        QTest::newRow("first column of cell 2") << QPoint(102, 150) << Cell({2, 0});
        QTest::newRow("last row of cell 0") << QPoint(150, 193) << Cell({2, 0});
        QTest::newRow("first row of cell 1") << QPoint(150, 194) << Cell({2, 1});
        QTest::newRow("the view's last pixel") << QPoint(1237, 881) << Cell({24, 14});
        QTest::newRow("right of the view") << QPoint(1238, 881) << Cell();
    }
    void aPressPaintsTheCellUnderThePointer() {
        QFETCH(QPoint, at);
        QFETCH(Cell, cell);
        Open(2);
        Click(at);
        QCOMPARE(PaintedCells(), cell ? std::vector<QPoint>{*cell} : std::vector<QPoint>{});
    }

    void aDragPaintsAndErasesEveryCellOnItsWay() {
        Open(2);
        Press({54, 150});
        for (const QPoint at : {QPoint(101, 150), QPoint(102, 150), QPoint(300, 150)}) {
            Move(at);
        }
        // Held past the view's right edge, the stroke reaches cell 25, and
        // paints every cell between two mouse positions however far apart.
        Move({1279, 150});
        Release({1279, 150});
        std::vector<QPoint> row;
        for (int x = 1; x <= 25; ++x) {
            row.emplace_back(x, 0);
        }
        QCOMPARE(PaintedCells(), row);
        // The right button erases, from the first row of cell 1 on.
        Press({102, 194}, Qt::RightButton);
        Move({102, 150});
        Release({102, 150}, Qt::RightButton);
        row.erase(row.begin() + 1);
        QCOMPARE(PaintedCells(), row);
        // Moving with no button held changes nothing.
        Move({300, 300});
        QCOMPARE(PaintedCells(), row);
        // Shift with the right button places the exit at the cell under the pointer.
        Press({150, 194}, Qt::RightButton, Qt::ShiftModifier);
        Release({150, 194}, Qt::RightButton);
        QCOMPARE(window_->Fields().ExitX, 2);
        QCOMPARE(window_->Fields().ExitY, 1);
    }

    // The strip lies at (5, 16) of the client area: strip pixel X is the
    // window's x / 2 - 5, and chooses tile 25 round((X - 12.5) / 25).
    void aPressOnTheTileStripChoosesTheTileUnderIt_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("tile");
        QTest::newRow("first pixel") << 10 << 0;
        QTest::newRow("last pixel of tile 0") << 61 << 0;
        QTest::newRow("first pixel of tile 1") << 62 << 25;
        QTest::newRow("first pixel of tile 2") << 110 << 50;
        QTest::newRow("last pixel of the strip's window") << 259 << 100;
        // The window opens with the first wall tile chosen.
        QTest::newRow("the frame right of it") << 260 << 25;
    }
    void aPressOnTheTileStripChoosesTheTileUnderIt() {
        QFETCH(int, x);
        QFETCH(int, tile);
        Open(2);
        Click({x, 40});
        QCOMPARE(window_->ChosenTile(), tile);
        Click({54, 150});
        QCOMPARE(int(window_->Document().Grid().at(1, 0)), tile);
    }

    void theScrollBarsScrollTheView() {
        Open(2);
        auto* across = Child<QScrollBar>("HScroll1");
        auto* down = Child<QScrollBar>("VScroll1");
        // HScroll1 lies at (0, 442), 620 x 17: a click on its right arrow.
        Click({1234, 900});
        QCOMPARE(across->value(), 25);
        QCOMPARE(window_->View().ScrollX, 25);
        // View pixel 12, once cell 0, is now cell 1.
        Click({26, 150});
        QCOMPARE(PaintedCells(), (std::vector<QPoint>{{1, 0}}));
        // A drag of the thumb moves the view once it is let go.
        Press({40, 900});
        Move({140, 900});
        Move({240, 900});
        QCOMPARE(window_->View().ScrollX, 25);
        Release({240, 900});
        QVERIFY(across->value() > 25);
        QCOMPARE(window_->View().ScrollX, across->value());
        // The wheel over VScroll1, at (620, 4), 17 x 438.
        const QPoint over(1250, 400);
        QWheelEvent wheel(over, Shown()->mapToGlobal(over), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Shown()->childAt(over), &wheel);
        QVERIFY(down->value() > 0);
        QCOMPARE(window_->View().ScrollY, down->value());
        // The picture follows: the view scrolled is shown scaled.
        const QImage own =
            Child<QWidget>("clientArea")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ShownImage(),
                 own.scaled(kClient * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void aPressAfterAReleaseTakenByADialogReachesItsOwnWidget() {
        Open(2);
        // The swatch (Shape1 at (151, 19) of the client area) opens the
        // colour dialog on a press; the modal dialog keeps the release from
        // the editor.
        dialogs_->colours = {0x00FF0000, 0x0000FF00};
        const QPoint swatch(320, 60);
        QMouseEvent press(QEvent::MouseButtonPress, swatch, Shown()->mapToGlobal(swatch),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Shown()->childAt(swatch), &press);
        QCOMPARE(window_->Fields().lgMazeColor, 0x00FF0000);
        // The next press paints, and asks for no colour.
        Click({54, 150});
        QCOMPARE(PaintedCells(), (std::vector<QPoint>{{1, 0}}));
        QCOMPARE(window_->Fields().lgMazeColor, 0x00FF0000);
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::EditMazeScaleTest)
#include "edit_maze_scale_test.moc"
