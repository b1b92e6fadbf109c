// The maze editor's design aids through real mouse and key events, at 1x and
// 2x: the tile palette and stepping through tiles, grid lines, the markers on
// the smallest cells, the hollow rectangle and the way to the exit.

#include "shell/edit_maze_window.h"

#include "edit_maze_fixtures.h"
#include "editor/maze_path.h"
#include "level/cell_codes.h"
#include "level/level_file.h"
#include "shell/edit_picture_box.h"
#include "shell/level_picker_dialog.h"
#include "shell/tile_palette.h"
#include "support/level_builder.h"
#include "support/named_child.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace corvennel {
namespace {

// Where the map view lies in the client area, in its pixels at 1x.
const QPoint kMapOrigin(1, 71);

} // namespace

class EditMazeDesignerTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<EditMazeWindow> window_;
    int scale_ = 1;

    std::filesystem::path Dir() const { return dir_->path().toStdString(); }
    void Open(int scale) {
        scale_ = scale;
        window_ = std::make_unique<EditMazeWindow>(
            Dir(), testing::TestPictures(), [] {}, std::make_unique<testing::ScriptedDialogs>());
        window_->SetWindowScale(scale);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    template <typename T> T* Child(const char* name) {
        return testing::NamedChild<T>(*window_, name);
    }
    const LevelGrid& Grid() const { return window_->Document().Grid(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_.get(), key, modifiers);
    }
    // The middle of cell (x, y) of the map view at 25 pixels a cell, as the
    // window shows it at its size.
    QPoint CellOnScreen(int x, int y) const {
        return (kMapOrigin + QPoint(x * 25 + 12, y * 25 + 12)) * scale_;
    }
    QWidget* Shown() { return window_->centralWidget(); }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(Shown(), Qt::LeftButton, {}, CellOnScreen(from.x(), from.y()));
        QTest::mouseMove(Shown(), CellOnScreen(to.x(), to.y()));
        QTest::mouseRelease(Shown(), Qt::LeftButton, {}, CellOnScreen(to.x(), to.y()));
    }
    QColor MapPixel(int x, int y) {
        return Child<EditPictureBox>("picMap")->Canvas().pixelColor(x, y);
    }
    void WriteLevel(const LevelData& level, int number = 1) {
        QVERIFY(WriteLevelFile(Dir() / ("Maze" + std::to_string(number) + ".lvgrd"), level));
    }
    // Runs `answer` on the modal dialog of type T once it shows.
    template <typename T> void WhenShown(std::function<void(T&)> answer) {
        QTimer::singleShot(0, this, [answer] {
            QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()));
            answer(*qobject_cast<T*>(QApplication::activeModalWidget()));
        });
    }
    // The list item of level `level`.
    static QListWidgetItem* ItemOf(QListWidget& list, int level) {
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->data(Qt::UserRole).toInt() == level) {
                return list.item(row);
            }
        }
        return nullptr;
    }

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { window_.reset(); }

    void scales_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }

    void thePaletteChoosesATileAndTheBracketsStepThroughThem_data() { scales_data(); }
    void thePaletteChoosesATileAndTheBracketsStepThroughThem() {
        QFETCH(int, scale);
        Open(scale);
        Key(Qt::Key_T);
        auto* palette = window_->Palette();
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        QVERIFY(Child<QAction>("mnuTilePalette")->isChecked());
        QCOMPARE(palette->width(), (TilePalette::kColumns * 28 + 3) * scale);
        const QRect tile = palette->TileRect(250);
        QCOMPARE(tile.size(), QSize(25, 25) * scale);
        QTest::mouseClick(palette, Qt::LeftButton, {}, tile.bottomRight());
        QCOMPARE(window_->ChosenTile(), 250);
        // The chosen tile is outlined in the tile cursor's yellow just outside it.
        palette->repaint();
        const QImage shown = palette->grab().toImage();
        QCOMPARE(shown.pixelColor(tile.topLeft() - QPoint(1, 1)), QColor(255, 255, 0));
        QVERIFY(shown.pixelColor(palette->TileRect(225).topLeft() - QPoint(1, 1)) !=
                QColor(255, 255, 0));
        Key(Qt::Key_BracketRight);
        QCOMPARE(window_->ChosenTile(), 275);
        for (int i = 0; i < 20; ++i) {
            Key(Qt::Key_BracketLeft);
        }
        QCOMPARE(window_->ChosenTile(), 0); // the steps stop at the first tile
        const int last = (palette->TileCount() - 1) * 25;
        QTest::mouseClick(palette, Qt::LeftButton, {}, palette->TileRect(last).center());
        Key(Qt::Key_BracketRight);
        QCOMPARE(int(window_->ChosenTile()), last); // and at the last
        Key(Qt::Key_T);
        QTRY_VERIFY(!palette->isVisible());
    }

    // Grid lines from 6 pixels a cell, none at 3; G turns them off again.
    void gridLinesShowFromSixPixelsACell() {
        Open(1);
        const QColor floor = MapPixel(200, 200);
        Key(Qt::Key_G);
        QVERIFY(Child<QAction>("mnuGridLines")->isChecked());
        QVERIFY(MapPixel(25, 37) != floor); // a line at 25 pixels a cell
        window_->ZoomTo(6, {0, 0});
        const int x = (window_->View().ScrollX / 6 + 3) * 6 - window_->View().ScrollX;
        QVERIFY(MapPixel(x, 100) != MapPixel(x + 2, 100));
        window_->ZoomTo(3, {0, 0});
        const int y = (window_->View().ScrollY / 3 + 3) * 3 - window_->View().ScrollY;
        for (int dx = 0; dx < 3; ++dx) {
            QCOMPARE(MapPixel(x + dx, y), MapPixel(x + dx, y + 1));
        }
        Key(Qt::Key_G);
        window_->ZoomTo(25, {0, 0});
        QCOMPARE(MapPixel(25 * (window_->View().ScrollX / 25 + 1) - window_->View().ScrollX, 37),
                 MapPixel(200, 200));
    }

    // On 3-pixel cells the entrance is a 5-pixel symbol outlined in black.
    void theEntranceShowsOnTheSmallestCells() {
        WriteLevel(testing::LevelFromPicture({"#######", "#E...X#", "#######"}));
        Open(1);
        window_->ZoomTo(3, {0, 0});
        const int left = window_->Fields().EntranceX * 3 - window_->View().ScrollX - 1;
        const int top = window_->Fields().EntranceY * 3 - window_->View().ScrollY - 1;
        QCOMPARE(MapPixel(left, top), QColor(0, 0, 0));
        QCOMPARE(MapPixel(left + 4, top + 4), QColor(0, 0, 0));
        QVERIFY(MapPixel(left + 2, top + 2) != QColor(0, 0, 0));
    }

    void aHollowRectangleIsOneStep_data() { scales_data(); }
    void aHollowRectangleIsOneStep() {
        QFETCH(int, scale);
        Open(scale);
        Key(Qt::Key_H);
        QCOMPARE(window_->ChosenTool(), ToolKind::HollowRectangle);
        Drag({2, 2}, {6, 5});
        QCOMPARE(int(Grid().at(2, 2)), 25);
        QCOMPARE(int(Grid().at(6, 5)), 25);
        QCOMPARE(int(Grid().at(4, 5)), 25);
        QCOMPARE(int(Grid().at(4, 3)), int(kEmptyCell));
        QCOMPARE(int(Grid().at(7, 5)), int(kEmptyCell));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(Grid().at(2, 2)), int(kEmptyCell));
        QVERIFY(!window_->Document().CanUndo());
    }

    // The list shows shipped and own levels with pictures, offers the next
    // free number to save under, and takes a level at a double click.
    void theLevelListShowsEveryLevelAndLoadsAtADoubleClick() {
        const std::filesystem::path shipped = Dir() / "shipped", own = Dir() / "own";
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(own);
        const LevelData corridor = testing::LevelFromPicture({"#######", "#E...X#", "#######"});
        LevelData room = testing::LevelFromPicture({"#####", "#E.X#", "#####"});
        QVERIFY(WriteLevelFile(shipped / "maze1.lvgrd", corridor));
        QVERIFY(WriteLevelFile(shipped / "maze2.lvgrd", corridor));
        QVERIFY(WriteLevelFile(own / "maze3.lvgrd", room));
        window_ = std::make_unique<EditMazeWindow>(LevelFolders({own, shipped}, own, true),
                                                   testing::TestPictures(), [] {});
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

        LevelPickRequest request{"Save Maze", "Level Index: (Must be a number)", "1",
                                 ListMazes(window_->Document().Folders())};
        request.offered = NextFreeLevel(request.levels);
        LevelPickerDialog picker(request, window_.get());
        QCOMPARE(picker.List()->count(), 3);
        QCOMPARE(ItemOf(*picker.List(), 3)->text(), QString("Level 3\n(yours)"));
        QCOMPARE(ItemOf(*picker.List(), 1)->text(), QString("Level 1"));
        QVERIFY(!ItemOf(*picker.List(), 1)->icon().isNull());
        QCOMPARE(picker.ChosenText(), std::string("4"));

        WhenShown<LevelPickerDialog>([this](LevelPickerDialog& dialog) {
            QListWidget* list = dialog.List();
            const QRect place = list->visualItemRect(ItemOf(*list, 3));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
        });
        window_->LoadLevel();
        QCOMPARE(int(window_->Document().LevelNumber()), 3);
        QCOMPARE(window_->Fields().ExitX, 3);

        // "Type a Number..." goes to the plain prompt, which loads level 2.
        WhenShown<LevelPickerDialog>([this](LevelPickerDialog& dialog) {
            WhenShown<QDialog>([](QDialog& prompt) {
                auto* field = prompt.findChild<QLineEdit*>();
                QVERIFY(field);
                field->setText("2");
                prompt.accept();
            });
            dialog.findChild<QPushButton*>("TypeNumber")->click();
        });
        window_->LoadLevel();
        QCOMPARE(int(window_->Document().LevelNumber()), 2);
    }

    // Edit > Generate Maze: the generator's maze in place, one undo step, and
    // the same answers give the same maze.
    void aGeneratedMazeReplacesTheOneBeingEdited() {
        WriteLevel(testing::LevelFromPicture({"#######", "#E...X#", "#######"}));
        Open(1);
        auto& dialogs = *dynamic_cast<testing::ScriptedDialogs*>(window_->Dialogs());
        dialogs.mazes = {MazeToGenerate{"spiral", 7, 31}, std::nullopt,
                         MazeToGenerate{"spiral", 7, 31}, MazeToGenerate{"tunnels", 1, 21}};
        const auto before = std::make_unique<LevelGrid>(Grid());
        window_->GenerateMaze();
        QVERIFY(!(Grid() == *before));
        QVERIFY(window_->Document().IsExitReachable());
        QCOMPARE(int(window_->Document().LevelNumber()), 1);
        const auto generated = std::make_unique<LevelGrid>(Grid());
        window_->GenerateMaze(); // cancelled
        QVERIFY(Grid() == *generated);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Grid() == *before);
        QVERIFY(!window_->Document().CanUndo());
        window_->GenerateMaze();
        QVERIFY(Grid() == *generated);
        window_->GenerateMaze();
        QCOMPARE(dialogs.messages.back(), std::string("There is no layout called \"tunnels\"."));
        QVERIFY(Grid() == *generated);
    }

    // View > Show Path: the solver's way on the map and its passes in the
    // status bar, after every edit.
    void theWayFollowsTheEdits_data() { scales_data(); }
    void theWayFollowsTheEdits() {
        QFETCH(int, scale);
        WriteLevel(
            testing::LevelFromPicture({"#######", "#E...X#", "#.###.#", "#.....#", "#######"}));
        Open(scale);
        window_->ScrollToCell({0, 0});
        const QColor before = MapPixel(3 * 25 + 12, 25 + 12);
        Key(Qt::Key_P);
        auto* exitCheck = Child<QLabel>("ExitCheck");
        const auto path = FindMazePath(window_->Document());
        QVERIFY(path);
        QCOMPARE(window_->Path(), path);
        QCOMPARE(path->Cells.size(), std::size_t{5});
        QCOMPARE(exitCheck->text(), QString("Exit reachable in %1 passes").arg(path->Passes));
        QVERIFY(MapPixel(3 * 25 + 12, 25 + 12) != before); // the way shows on cell (3, 1)
        Drag({3, 1}, {3, 1});
        QCOMPARE(window_->Path()->Cells.size(), std::size_t{9});
        QCOMPARE(window_->Path(), FindMazePath(window_->Document()));
        Drag({3, 3}, {3, 3});
        QVERIFY(!window_->Path());
        QCOMPARE(exitCheck->text(), QString("Exit cannot be reached from the entrance"));
        Key(Qt::Key_P);
        QCOMPARE(exitCheck->text(), QString("Exit cannot be reached from the entrance"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(exitCheck->text(), QString("Exit reachable"));
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::EditMazeDesignerTest)
#include "edit_maze_designer_test.moc"
