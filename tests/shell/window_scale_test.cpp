// Whole-number scales that fit a screen, the window size kept in the
// settings, and the container that shows a widget scaled: its pixels and
// where the mouse lands.

#include "shell/picture_view.h"
#include "shell/pixel_scaler.h"
#include "shell/settings_file.h"
#include "shell/window_scale.h"
#include "shell/window_size_setting.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace corvennel {
namespace {

// A widget that paints a fixed pattern and notes where the mouse meets it.
class Target : public QWidget {
  public:
    using QWidget::QWidget;
    std::vector<QPoint> presses;
    std::vector<QPoint> moves;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::blue);
        painter.fillRect(0, 0, 1, 1, Qt::yellow);
    }
    void mousePressEvent(QMouseEvent* event) override {
        presses.push_back(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        moves.push_back(event->position().toPoint());
    }
};

// A live picture of one colour that counts its drawings: every pixel is
// 0xFF000000 + the number of drawings so far.
struct CountingPicture {
    int drawings = 0;
    QRgb Colour() const { return 0xFF000000u + std::uint32_t(drawings); }
    PictureView::LivePicture Draw(QSize size) {
        return [this, size](std::uint32_t* pixels, std::ptrdiff_t stride, int scale) {
            ++drawings;
            auto* row = reinterpret_cast<std::uint8_t*>(pixels);
            for (int y = 0; y < size.height() * scale; ++y, row += stride) {
                std::fill_n(reinterpret_cast<std::uint32_t*>(row), size.width() * scale, Colour());
            }
        };
    }
};

bool AllPixels(const QImage& image, QRect area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

// Whether what `scaler`, a window, has drawn for the screen becomes its
// content's own picture scaled.
bool ShowsContentScaled(PixelScaler& scaler) {
    return QTest::qWaitFor([&scaler] {
        const QImage drawn = scaler.screen()->grabWindow(scaler.winId()).toImage();
        QWidget& content = *scaler.Content();
        const QImage own = content.grab().toImage().scaled(
            content.size() * scaler.Scale(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return drawn.copy(QRect(scaler.ContentOffset(), own.size()))
                   .convertToFormat(QImage::Format_RGB32) ==
               own.convertToFormat(QImage::Format_RGB32);
    });
}

// Whether what `scaler`, a window, has drawn for the screen holds `colour`
// all over `area`.
bool ScreenShows(PixelScaler& scaler, QRect area, QRgb colour) {
    const QImage drawn = scaler.screen()->grabWindow(scaler.winId()).toImage();
    return AllPixels(drawn.convertToFormat(QImage::Format_RGB32), area, colour);
}

// Presses or releases the left button at `at` of what `scaler` shows.
void Press(PixelScaler& scaler, QPoint at) {
    QTest::mousePress(scaler.childAt(at), Qt::LeftButton, {}, at);
}
void Release(PixelScaler& scaler, QPoint at) {
    QTest::mouseRelease(scaler.childAt(at), Qt::LeftButton, {}, at);
}

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void largestScaleThatFits() {
        const struct {
            PixelSize space;
            int scale;
        } cases[] = {
            {{640, 480}, 1},   {{1279, 960}, 1},  {{1280, 960}, 2},  {{1920, 1080}, 2},
            {{1920, 1440}, 3}, {{2560, 1600}, 3}, {{3840, 2160}, 4}, {{320, 240}, 1},
        };
        for (const auto& c : cases) {
            QCOMPARE(LargestScaleThatFits({640, 480}, c.space), c.scale);
        }
        QCOMPARE(LargestScaleThatFits({0, 480}, {1920, 1080}), 1);
    }

    void offeredSizesThatFit() {
        const PixelSize client{640, 480};
        QVERIFY(WindowScaleFits(1, client, {320, 240}));
        QVERIFY(WindowScaleFits(2, client, {1280, 960}));
        QVERIFY(!WindowScaleFits(2, client, {1280, 959}));
        QVERIFY(!WindowScaleFits(3, client, {1920, 1080}));
        QVERIFY(!WindowScaleFits(4, client, {3840, 2160}));
        QVERIFY(!WindowScaleFits(0, client, {3840, 2160}));
        QCOMPARE(FittingWindowScale(3, client, {1920, 1080}), 2);
        QCOMPARE(FittingWindowScale(3, client, {1024, 768}), 1);
        QCOMPARE(FittingWindowScale(9, client, {3840, 2160}), 3);
        QCOMPARE(FittingWindowScale(-1, client, {3840, 2160}), 1);
    }

    void centringAndMousePoints() {
        const PixelPoint offset = CentredOffset({640, 480}, 2, {1920, 1080});
        QCOMPARE(offset.x, 320.0);
        QCOMPARE(offset.y, 60.0);
        // An odd margin leaves the extra pixel on the right, so squares stay whole.
        QCOMPARE(CentredOffset({640, 480}, 1, {641, 481}).x, 0.0);
        QCOMPARE(CentredOffset({640, 480}, 3, {1280, 960}).x, 0.0);
        const struct {
            PixelPoint at;
            PixelPoint content;
        } points[] = {
            {{320, 60}, {0, 0}}, {{321.5, 61.5}, {0, 0}},    {{319, 59}, {-1, -1}},
            {{322, 62}, {1, 1}}, {{1599, 1019}, {639, 479}},
        };
        for (const auto& p : points) {
            const PixelPoint content = ContentPointAt(p.at, offset, 2);
            QCOMPARE(content.x, p.content.x);
            QCOMPARE(content.y, p.content.y);
        }
    }

    void aWindowIsKeptWithinTheScreen() {
        // The screen's available area: below a 30-pixel panel, 1920 x 1050.
        const PixelRect area{0, 30, 1920, 1050};
        const struct {
            const char* what;
            PixelRect window;
            int left;
            int top;
        } cases[] = {
            {"inside stays", {100, 100, 1280, 900}, 100, 100},
            {"touching the edges stays", {640, 30, 1280, 1050}, 640, 30},
            {"past the bottom moves up", {100, 600, 1280, 900}, 100, 180},
            {"past the right moves left", {1000, 100, 1280, 900}, 640, 100},
            {"past both moves both", {1800, 1000, 640, 500}, 1280, 580},
            {"above and left moves in", {-50, 0, 640, 500}, 0, 30},
            {"taller than the area lines up with its top", {100, 500, 1920, 1470}, 0, 30},
        };
        for (const auto& c : cases) {
            const PixelRect kept = KeptWithin(c.window, area);
            QVERIFY2(kept.left == c.left && kept.top == c.top, c.what);
            QVERIFY2(kept.width == c.window.width && kept.height == c.window.height, c.what);
        }
        // An area that does not start at the screen's corner (a second screen).
        const PixelRect moved = KeptWithin({3000, 100, 1280, 900}, {1920, 0, 1280, 1024});
        QCOMPARE(moved.left, 1920);
        QCOMPARE(moved.top, 100);
    }

    void rememberedWindowSize() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings settings(kSettingsOrganisation, kSettingsApplication);
        settings.clear();
        settings.sync();
        SettingsFile file;
        QCOMPARE(RememberedWindowScale(file), 1);
        RememberWindowScale(file, 3);
        QCOMPARE(RememberedWindowScale(SettingsFile()), 3);
        for (const char* bad : {"0", "4", "-2", "large", ""}) {
            settings.setValue("window/scale", bad);
            settings.sync();
            QCOMPARE(RememberedWindowScale(SettingsFile()), 1);
        }
        settings.clear();
    }

    void scaledPixelsAreWholeSquares() {
        auto* content = new QWidget;
        content->setFixedSize(20, 10);
        auto* target = new Target(content);
        target->setGeometry(5, 2, 10, 6);
        PixelScaler scaler(content);
        scaler.SetScale(3, {80, 40});
        scaler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaler));
        QCOMPARE(scaler.size(), QSize(80, 40));
        QCOMPARE(scaler.ContentOffset(), QPoint(10, 5));
        const QImage shown = scaler.grab().toImage();
        // The target's yellow corner pixel is the 3 x 3 square at (10 + 15, 5 + 6).
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                QCOMPARE(shown.pixelColor(25 + x, 11 + y), QColor(Qt::yellow));
            }
        }
        QCOMPARE(shown.pixelColor(28, 11), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(9, 20), QColor(Qt::black));
        // Back at scale 1 with no room around, the content is itself.
        scaler.SetScale(1, {20, 10});
        QCOMPARE(scaler.size(), QSize(20, 10));
        QCOMPARE(scaler.grab().toImage().convertToFormat(QImage::Format_RGB32),
                 content->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Scaled, a picture box is drawn once per new picture, at scale, and
    // nothing else is repainted; under another widget it still shows through.
    void aScaledPictureBoxIsDrawnOncePerPicture() {
        auto* content = new QWidget;
        content->setFixedSize(20, 10);
        auto* view = new PictureView(content);
        view->setGeometry(2, 1, 8, 4);
        CountingPicture picture;
        view->SetLivePicture(QSize(8, 4), picture.Draw(QSize(8, 4)));
        PixelScaler scaler(content);
        scaler.SetScale(2, {40, 20});
        scaler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaler));
        const QRect shown(4, 2, 16, 8);
        // The first picture, however many times the first show drew it.
        QVERIFY(QTest::qWaitFor(
            [&] { return picture.drawings > 0 && ScreenShows(scaler, shown, picture.Colour()); }));
        for (int round = 0; round < 3; ++round) {
            const int before = picture.drawings;
            view->RedrawLive();
            // Once the new picture is on the screen, nothing left to handle
            // draws it again.
            QVERIFY(QTest::qWaitFor([&] {
                return ScreenShows(scaler, shown, 0xFF000000u + std::uint32_t(before + 1));
            }));
            QCoreApplication::processEvents();
            QCOMPARE(picture.drawings, before + 1);
            // A grab paints the picture again, off the screen.
            const QImage grabbed = scaler.grab().toImage();
            QVERIFY(AllPixels(grabbed, shown, picture.Colour()));
        }
        // Half covered by a widget above it, the box shows where it is not.
        auto* cover = new Target(content);
        cover->setGeometry(6, 1, 10, 4);
        cover->show();
        view->RedrawLive();
        const QImage covered = scaler.grab().toImage();
        QVERIFY(AllPixels(covered, QRect(4, 2, 8, 8), picture.Colour()));
        QCOMPARE(covered.pixelColor(12, 2), QColor(Qt::yellow));
        QCOMPARE(covered.pixelColor(18, 8), QColor(Qt::blue));
    }

    // Scaled, whatever a content widget repaints reaches the screen: a label's
    // new text, and a picture box added later, given a picture or drawn on in place.
    void everyRepaintReachesTheScreen_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("a label's text") << 0;
        QTest::newRow("a new picture box's picture") << 1;
        QTest::newRow("a new picture box drawn on in place") << 2;
    }
    void everyRepaintReachesTheScreen() {
        QFETCH(int, change);
        auto* content = new QWidget;
        content->setFixedSize(40, 20);
        auto* label = new QLabel("a", content);
        label->setGeometry(0, 0, 40, 10);
        PixelScaler scaler(content);
        scaler.SetScale(2, {100, 40});
        scaler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaler));
        auto* view = new PictureView(content);
        view->setGeometry(4, 12, 8, 6);
        view->show();
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        view->SetImage(picture);
        QVERIFY(ShowsContentScaled(scaler));
        switch (change) {
        case 0: label->setText("b"); break;
        case 1:
            picture.fill(Qt::green);
            view->SetImage(picture);
            break;
        default: view->Canvas().fill(Qt::blue); break;
        }
        QVERIFY(ShowsContentScaled(scaler));
    }

    void theMouseReachesTheWidgetUnderIt() {
        auto* content = new QWidget;
        content->setFixedSize(20, 10);
        auto* target = new Target(content);
        target->setGeometry(5, 2, 10, 6);
        PixelScaler scaler(content);
        scaler.SetScale(2, {40, 20});
        scaler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaler));
        // Scaled pixel (10, 4) and (11, 5) are both content pixel (5, 2): the target's corner.
        Press(scaler, {11, 5});
        Release(scaler, {11, 5});
        Press(scaler, {29, 15});
        Release(scaler, {29, 15});
        QCOMPARE(target->presses, (std::vector<QPoint>{{0, 0}, {9, 5}}));
        // Outside the target the press goes elsewhere.
        Press(scaler, {2, 2});
        Release(scaler, {2, 2});
        QCOMPARE(target->presses.size(), std::size_t(2));
        // A held press keeps reaching the pressed widget beyond its edge.
        Press(scaler, {12, 6});
        QMouseEvent drag(QEvent::MouseMove, QPointF(38, 18), scaler.mapToGlobal(QPointF(38, 18)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scaler.childAt(38, 18), &drag);
        QCOMPARE(target->moves.back(), QPoint(14, 7));
        Release(scaler, {38, 18});
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::WindowScaleTest)
#include "window_scale_test.moc"
