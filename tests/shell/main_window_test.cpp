// The game window on the offscreen platform: layout, menus, screens, the boxes
// it shows and play driven by real key events through the paced loop.

#include "shell/main_window.h"

#include "level/level_file.h"
#include "shell/about_window.h"
#include "shell/picture_view.h"
#include "support/level_builder.h"
#include "support/temp_dir.h"
#include "surface/drawing_layer.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvennel {
namespace {

using Log = std::vector<std::string>;

// Milliseconds a test waits at most for play to reach a state.
constexpr int kPlayTimeoutMs = 5000;

class LoggingMusicBackend : public MusicBackend {
  public:
    explicit LoggingMusicBackend(Log& log) : log_(log) {}
    void Init() override {
        log_.push_back("music init");
        player_ = true;
    }
    bool Load(const std::filesystem::path& file) override {
        log_.push_back("music load " + file.filename().string());
        return !failing.contains(file.filename().string());
    }
    void Play() override { log_.push_back("music play"); }
    void Stop() override { log_.push_back("music stop"); }
    void Close() override {
        log_.push_back("music close");
        player_ = false;
    }
    bool HasPlayer() const override { return player_; }
    std::set<std::string> failing;

  private:
    Log& log_;
    bool player_ = false;
};

// Answers the game's boxes as a player would, writing down what they showed.
class AnsweringDialogs : public Dialogs {
  public:
    void ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override {
        messages.push_back(title + ": " + text + (icon == MessageIcon::Information ? " (i)" : ""));
        onMessage();
    }
    std::optional<std::string> AskText(const std::string&, const std::string&,
                                       const std::string&) override {
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> messages;
    std::function<void()> onMessage = [] {};
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // A room whose entrance (2, 2) lies nine passes of walking straight ahead
    // from its exit (4, 2).
    void WriteLevel(int number, std::int32_t colour) {
        const LevelData level = testing::LevelFromPicture(
            {"#########", "#.......#", "#.E.X...#", "#.......#", "#########"}, colour);
        QVERIFY(WriteLevelFile(*dir / ("maze" + std::to_string(number) + ".lvgrd"), level));
    }
    void MakeWindow(bool realBoxes = false) {
        window = std::make_unique<MainWindow>(dir->path(), *backend, realBoxes ? nullptr : &dialogs,
                                              [] { return 1; });
        window->endProgram = [this] { log.push_back("end"); };
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void Import(int number) {
        dialogs.answers.push_back(std::to_string(number));
        window->mnuLevel->trigger();
    }

    std::unique_ptr<testing::TempDir> dir;
    Log log;
    std::unique_ptr<LoggingMusicBackend> backend;
    AnsweringDialogs dialogs;
    std::unique_ptr<MainWindow> window;

  private slots:
    void init() {
        dir = std::make_unique<testing::TempDir>();
        log.clear();
        backend = std::make_unique<LoggingMusicBackend>(log);
        dialogs = AnsweringDialogs{};
        WriteLevel(1, 0x00102030);
        WriteLevel(2, 0x00405060);
    }
    void cleanup() {
        window.reset();
        backend.reset();
        dir.reset();
    }

    void layoutAsDesigned() {
        MakeWindow();
        QCOMPARE(window->windowTitle(), QString("Corvennel"));
        QCOMPARE(window->centralWidget()->size(), QSize(640, 480));
        QVERIFY(!window->windowIcon().isNull());
        const struct {
            QWidget* control;
            QRect place;
        } places[] = {
            {window->Image1, {0, 0, 640, 33}},           {window->Image2, {0, 32, 50, 450}},
            {window->Image3, {590, 32, 50, 450}},        {window->Image4, {48, 352, 545, 130}},
            {window->pctView, {50, 32, 540, 320}},       {window->picTitle, {50, 32, 540, 320}},
            {window->picInventory, {64, 360, 522, 112}}, {window->lblLevel, {0, 0, 519, 13}},
            {window->PMiniMap, {8, 24, 100, 80}},        {window->Label1, {112, 24, 161, 33}},
            {window->miniMapArea, {2, 2, 96, 76}},
        };
        for (const auto& p : places) {
            QCOMPARE(p.control->geometry(), p.place);
        }
        // Back to front: the title covers the view, the panel lies over the bottom picture.
        const QObjectList order = window->centralWidget()->children();
        QVERIFY(order.indexOf(window->picTitle) > order.indexOf(window->pctView));
        QVERIFY(order.indexOf(window->picInventory) > order.indexOf(window->Image4));
        QCOMPARE(window->lblLevel->text(), QString("Exploring Level 1..."));
        QCOMPARE(window->Label1->text(),
                 QString("Find the exit door and walk through it to win this level."));
        QVERIFY(window->lblLevel->font().bold());
        QCOMPARE(window->pctView->focusPolicy(), Qt::NoFocus);
        QVERIFY(window->picTitle->isVisible());
        QVERIFY(!window->picInventory->isVisible());
        // The pointer over the view shows nothing at all.
        const QImage pointer = window->pctView->cursor().pixmap().toImage();
        QCOMPARE(pointer.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QCOMPARE(qAlpha(pointer.pixel(x, y)), 0);
            }
        }
    }

    void builtInPicturesAreTheProgramsOwn() {
        MakeWindow();
        const BuiltInPictures& p = window->Pictures();
        const struct {
            const QPixmap& picture;
            QSize size;
        } sizes[] = {
            {p.title, {540, 320}},  {p.panel, {522, 112}},       {p.topBar, {640, 33}},
            {p.sideBar, {50, 450}}, {p.bottomPanel, {545, 130}}, {p.tileset, {575, 25}},
            {p.keys, {225, 25}},    {p.items, {200, 50}},        {p.man, {100, 50}},
            {p.special, {50, 50}},  {p.icon, {32, 32}},          {p.viewPointer, {32, 32}},
        };
        for (const auto& s : sizes) {
            QCOMPARE(s.picture.size(), s.size);
        }
        // The real title, not a flat stand-in: the resources are linked in.
        const QImage title = p.title.toImage();
        QVERIFY(title.pixel(0, 0) != title.pixel(270, 80) ||
                title.pixel(0, 0) != title.pixel(270, 300));
        QCOMPARE(window->picTitle->pixmap().size(), QSize(540, 320));
        QCOMPARE(window->picInventory->pixmap().toImage().pixelColor(10, 60), QColor(54, 57, 122));
    }

    void menusInOrderWithTheirStates() {
        MakeWindow();
        const QList<QAction*> menus = window->menuBar()->actions();
        QStringList titles;
        for (QAction* menu : menus) {
            titles << menu->text();
        }
        QCOMPARE(titles, (QStringList{"File", "Edit", "Options", "Help"}));
        const struct {
            QMenu* menu;
            QStringList items;
        } expected[] = {
            {window->mnuFile, {"Import Level...", "Restart Level", "", "Exit"}},
            {window->mnuEdit, {"Maze Editor"}},
            {window->mnuOptions, {"Music", "Play another track.."}},
            {window->mnuHelp, {"About"}},
        };
        for (const auto& e : expected) {
            QStringList items;
            for (QAction* item : e.menu->actions()) {
                items << item->text();
            }
            QCOMPARE(items, e.items);
        }
        QVERIFY(window->sep1->isSeparator());
        QVERIFY(!window->mnuRestart->isEnabled());
        for (QAction* item : {window->mnuLevel, window->mnuExit, window->mnuMazeEdit,
                              window->mnuMusic, window->mnuPlay, window->mnuAbout}) {
            QVERIFY(item->isEnabled());
        }
        QVERIFY(window->mnuMusic->isCheckable());
        QVERIFY(window->mnuMusic->isChecked());
        QCOMPARE(window->findChild<QAction*>("mnuMazeEdit"), window->mnuMazeEdit);
        // Startup played the title track with no stop or close first.
        QCOMPARE(log, (Log{"music init", "music load blast.mid", "music play"}));
    }

    void importingALevelSwitchesToPlay() {
        MakeWindow();
        Import(2);
        QVERIFY(!window->picTitle->isVisible());
        QVERIFY(window->picInventory->isVisible());
        QCOMPARE(window->lblLevel->text(), QString("Exploring Level 2..."));
        QVERIFY(window->mnuRestart->isEnabled());
        QVERIFY(window->Loop().IsRunning());
        QCOMPARE(window->centralWidget()->size(), QSize(640, 480));
        // Passes run by themselves and show the level on the view and the overview.
        QTRY_VERIFY_WITH_TIMEOUT(!window->pctView->Image().isNull(), kPlayTimeoutMs);
        QCOMPARE(window->pctView->Image().size(), QSize(540, 320));
        const QImage overview = window->miniMapArea->Image();
        QCOMPARE(overview.size(), QSize(96, 76));
        QCOMPARE(overview.pixelColor(0, 0), QColor(0x60, 0x50, 0x40)); // the level colour
    }

    void walkingToTheExitWithHeldKeysWinsTheLevel() {
        MakeWindow();
        Import(1);
        // The player lets go of Up when the congratulations appear.
        dialogs.onMessage = [this] { QTest::keyRelease(window.get(), Qt::Key_Up); };
        QTest::keyPress(window.get(), Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(window->State().CurrentLevel, std::int16_t{2}, kPlayTimeoutMs);
        QTest::qWait(2 * kPassIntervalMs);
        QCOMPARE(dialogs.messages,
                 (std::vector<std::string>{"Corvennel: Congratulations, you passed this level!"}));
        QCOMPARE(window->lblLevel->text(), QString("Exploring Level 2..."));
        QVERIFY(window->Loop().IsRunning());
        // Level 2 starts afresh on its entrance.
        QCOMPARE(window->State().PlayerX, 64.0f);
        QCOMPARE(window->State().lgMazeColor, 0x00405060);
    }

    void theLastLevelWrapsToLevelOne() {
        MakeWindow();
        Import(2);
        QTest::keyPress(window.get(), Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(window->State().CurrentLevel, std::int16_t{1}, kPlayTimeoutMs);
        QTest::keyRelease(window.get(), Qt::Key_Up);
        QCOMPARE(window->lblLevel->text(), QString("Exploring Level 1..."));
    }

    void winningLevel32767EndsOnTheTitleScreen() {
        WriteLevel(32767, 0x00FFFFFF);
        MakeWindow();
        Import(32767);
        QTest::keyPress(window.get(), Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Loop().IsRunning(), kPlayTimeoutMs);
        QTest::keyRelease(window.get(), Qt::Key_Up);
        QCOMPARE(dialogs.messages.size(), std::size_t{1});
        QVERIFY(window->picTitle->isVisible());
        QVERIFY(!window->mnuRestart->isEnabled());
        QCOMPARE(window->State().CurrentLevel, std::int16_t{32767});
    }

    void failedImportsShowOopsAndTheTitle_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing level") << "9"
                                       << "Oops!: Cannot load level 9. (i)";
        QTest::newRow("not a number") << "nine"
                                      << "Oops!: Cannot load level 0. (i)";
        QTest::newRow("empty") << ""
                               << "Oops!: Cannot load level 0. (i)";
        QTest::newRow("out of range") << "70000"
                                      << "Oops!: Cannot load level 0. (i)";
    }
    void failedImportsShowOopsAndTheTitle() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        MakeWindow();
        Import(1);
        dialogs.answers.push_back(typed.toStdString());
        window->mnuLevel->trigger();
        QCOMPARE(dialogs.messages, (std::vector<std::string>{message.toStdString()}));
        QVERIFY(window->picTitle->isVisible());
        QVERIFY(!window->picInventory->isVisible());
        QVERIFY(!window->mnuRestart->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window->Loop().IsRunning(), kPlayTimeoutMs);
        QCOMPARE(window->State().CurrentLevel, std::int16_t{1});
    }

    void cancellingTheLevelBoxLetsPlayGoOn() {
        MakeWindow();
        Import(1);
        dialogs.answers.push_back(std::nullopt);
        window->mnuLevel->trigger();
        QVERIFY(dialogs.messages.empty());
        QVERIFY(window->picInventory->isVisible());
        QVERIFY(window->mnuRestart->isEnabled());
        QTest::qWait(3 * kPassIntervalMs);
        QVERIFY(window->Loop().IsRunning());
    }

    void escapeStopsPlayAndKeepsThePlayScreen() {
        MakeWindow();
        Import(1);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Loop().IsRunning(), kPlayTimeoutMs);
        QVERIFY(window->picInventory->isVisible());
        QVERIFY(window->mnuRestart->isEnabled());
        // Held keys move nothing once stopped.
        const float x = window->State().PlayerX;
        QTest::keyPress(window.get(), Qt::Key_Up);
        QTest::qWait(4 * kPassIntervalMs);
        QTest::keyRelease(window.get(), Qt::Key_Up);
        QCOMPARE(window->State().PlayerX, x);
    }

    void keysCountWhicheverWidgetReceivesThem() {
        MakeWindow();
        Import(1);
        QTest::keyPress(window->Label1, Qt::Key_Left);
        QTRY_VERIFY_WITH_TIMEOUT(window->State().Heading != 25.0f, kPlayTimeoutMs);
        QTest::keyRelease(window->menuBar(), Qt::Key_Left);
        QTest::qWait(2 * kPassIntervalMs);
        const float heading = window->State().Heading;
        QTest::qWait(3 * kPassIntervalMs);
        QCOMPARE(window->State().Heading, heading); // released, so no more turning
        QTest::keyClick(window->pctView, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Loop().IsRunning(), kPlayTimeoutMs);
    }

    void arrowKeysInAnOpenMenuDoNotSteerThePlayer() {
        MakeWindow();
        Import(1);
        window->mnuFile->popup(window->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, kPlayTimeoutMs);
        QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_Down);
        QTest::keyPress(QApplication::activePopupWidget(), Qt::Key_Left);
        QTest::qWait(4 * kPassIntervalMs);
        QTest::keyRelease(window.get(), Qt::Key_Down);
        QTest::keyRelease(window.get(), Qt::Key_Left);
        window->mnuFile->close();
        QCOMPARE(window->State().Heading, 25.0f);
        QCOMPARE(window->State().PlayerX, 64.0f);
        QVERIFY(window->Loop().IsRunning());
    }

    void restartPutsThePlayerBackAndRunsAgain() {
        MakeWindow();
        Import(1);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Loop().IsRunning(), kPlayTimeoutMs);
        window->State().PlayerX = 100;
        window->State().Heading = 300;
        window->mnuRestart->trigger();
        QCOMPARE(window->State().PlayerX, 64.0f);
        QCOMPARE(window->State().Heading, 25.0f);
        QVERIFY(window->Loop().IsRunning());
        QCOMPARE(window->lblLevel->text(), QString("Exploring Level 1..."));
    }

    void realBoxesCarryTheirTextsAndHoldPlay() {
        MakeWindow(true);
        // The level box: its title, prompt and preset; the answer is typed in.
        QString seenTitle, seenPrompt, seenPreset;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            seenTitle = box->windowTitle();
            seenPrompt = box->labelText();
            seenPreset = box->textValue();
            box->setTextValue("1");
            box->accept();
        });
        window->mnuLevel->trigger();
        QCOMPARE(seenTitle, QString("Change Level"));
        QCOMPARE(seenPrompt, QString("Please type in a level:"));
        QCOMPARE(seenPreset, QString("1"));
        QCOMPARE(window->State().CurrentLevel, std::int16_t{1});

        // The congratulations box holds play while it is open, though Up is held.
        float xWhileOpen = -1;
        float xLater = -1;
        QString boxTitle, boxText;
        QMessageBox::Icon boxIcon = QMessageBox::Warning;
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || xWhileOpen >= 0) {
                return;
            }
            boxTitle = box->windowTitle();
            boxText = box->text();
            boxIcon = box->icon();
            xWhileOpen = window->State().PlayerX;
            QTest::qWait(5 * kPassIntervalMs);
            xLater = window->State().PlayerX;
            box->button(QMessageBox::Ok)->click();
        });
        watcher.start();
        QTest::keyPress(window.get(), Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(window->State().CurrentLevel, std::int16_t{2}, kPlayTimeoutMs);
        QTest::keyRelease(window.get(), Qt::Key_Up);
        watcher.stop();
        QCOMPARE(boxTitle, QString("Corvennel"));
        QCOMPARE(boxText, QString("Congratulations, you passed this level!"));
        QCOMPARE(boxIcon, QMessageBox::NoIcon);
        QVERIFY(xWhileOpen > 64);
        QCOMPARE(xLater, xWhileOpen);

        // The failure box.
        QString oopsTitle, oopsText;
        QMessageBox::Icon oopsIcon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* levelBox = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(levelBox != nullptr);
            levelBox->setTextValue("5");
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                oopsTitle = box->windowTitle();
                oopsText = box->text();
                oopsIcon = box->icon();
                box->button(QMessageBox::Ok)->click();
            });
            levelBox->accept();
        });
        window->mnuLevel->trigger();
        QCOMPARE(oopsTitle, QString("Oops!"));
        QCOMPARE(oopsText, QString("Cannot load level 5."));
        QCOMPARE(oopsIcon, QMessageBox::Information);
    }

    void aboutHoldsPlayAndShowsItsText() {
        MakeWindow();
        Import(1);
        float xWhileOpen = -1;
        float xLater = -1;
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            QVERIFY(about != nullptr);
            QCOMPARE(about->windowTitle(), QString("About"));
            QCOMPARE(about->size(), QSize(254, 181));
            QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(about->Text1->geometry(), QRect(8, 8, 225, 129));
            QVERIFY(about->Text1->isReadOnly());
            QCOMPARE(about->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(about->OKButton->text(), QString("OK"));
            QCOMPARE(about->OKButton->geometry(), QRect(152, 144, 81, 25));
            const QStringList lines = AboutText().split("\r\n");
            QCOMPARE(lines.size(), 7); // six lines, each ended by CR LF
            QCOMPARE(lines[0], QString("Corvennel"));
            QCOMPARE(lines[1], QString("Version 1.0"));
            QCOMPARE(lines[3], QString());
            QVERIFY(about->Text1->toPlainText().startsWith("Corvennel\nVersion 1.0\n"));
            xWhileOpen = window->State().PlayerX;
            QTest::keyPress(about, Qt::Key_Up);
            QTest::qWait(5 * kPassIntervalMs);
            xLater = window->State().PlayerX;
            QTest::keyRelease(about, Qt::Key_Up);
            QTest::mouseClick(about->OKButton, Qt::LeftButton);
        });
        window->mnuAbout->trigger();
        QCOMPARE(xLater, xWhileOpen);
        QVERIFY(window->Loop().IsRunning());
        // Play resumes once the window has gone.
        QTest::keyPress(window.get(), Qt::Key_Up);
        QTRY_VERIFY_WITH_TIMEOUT(window->State().PlayerX > xLater, kPlayTimeoutMs);
        QTest::keyRelease(window.get(), Qt::Key_Up);
    }

    void musicItems() {
        MakeWindow();
        log.clear();
        window->mnuMusic->trigger();
        QVERIFY(!window->mnuMusic->isChecked());
        QCOMPARE(log, (Log{"music stop", "music close"}));
        log.clear();
        window->mnuMusic->trigger(); // on the title screen: the title track
        QVERIFY(window->mnuMusic->isChecked());
        QCOMPARE(log, (Log{"music init", "music load blast.mid", "music play"}));
        log.clear();
        window->mnuPlay->trigger(); // a level track, even on the title screen
        QCOMPARE(log, (Log{"music stop", "music close", "music init", "music load trance1.mid",
                           "music play"}));
    }

    void mazeEditorAsksWhoeverOpensTheEditor() {
        MakeWindow();
        int asked = 0;
        connect(window.get(), &MainWindow::mazeEditorRequested, [&] { ++asked; });
        window->mnuMazeEdit->trigger();
        QCOMPARE(asked, 1);
    }

    void exitShutsDownInOrder() {
        QFile::copy(CORVENNEL_BIN_DIR "/textures.bmp",
                    QString::fromStdString((*dir / "textures.bmp").string()));
        MakeWindow();
        Import(1);
        log.clear();
        SetDrawingJournal(&log);
        window->mnuExit->trigger();
        SetDrawingJournal(nullptr);
        QVERIFY(!window->Loop().IsRunning());
        QCOMPARE(log.front(), std::string("music close"));
        QCOMPARE(log.back(), std::string("end"));
        const auto deletes = std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.starts_with("DeleteDC");
        });
        QCOMPARE(deletes, 2); // the atlas, then the frame
        // A second close after the end does nothing more.
        log.clear();
        window->close();
        QVERIFY(log.empty());
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::MainWindowTest)
#include "main_window_test.moc"
