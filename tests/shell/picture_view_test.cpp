// The 3D view's picture box: a live picture drawn straight into the pixels
// being painted, or through its own image wherever that is not possible, and
// the kept frame it is stretched from.

#include "shell/picture_view.h"
#include "shell/presented_frame.h"

#include "render/present.h"
#include "render/render_state.h"
#include "surface/surface24.h"

#include <QPainter>
#include <QTest>

#include <cstdint>
#include <utility>

namespace corvennel {
namespace {

constexpr QRgb kUntouched = 0xFF123456;

// Fills the frame block of `frame` with a pattern that differs for `seed`.
void PaintFrame(Surface24& frame, int seed) {
    const PixelRows rows = SurfacePixelRows(frame);
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < (kFrameWidth + 1) * kBytesPerPixel; ++x) {
            rows.Row(y)[x] = static_cast<std::uint8_t>(x * 7 + y * 13 + seed);
        }
    }
}

// The 540 x 320 view the frame stretches to, as the renderer presents it.
QImage Stretched(const Surface24& frame) {
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    PresentFrame32(frame, reinterpret_cast<std::uint32_t*>(view.bits()), view.bytesPerLine());
    return view;
}

QImage FromKept(const PresentedFrame& kept) {
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    view.fill(kUntouched);
    kept.StretchTo(reinterpret_cast<std::uint32_t*>(view.bits()), view.bytesPerLine());
    return view;
}

// A live picture that numbers its drawings: every pixel is 0xFF000000 + n.
struct CountingPicture {
    int drawings = 0;
    PictureView::LivePicture Draw(QSize size) {
        return [this, size](std::uint32_t* pixels, std::ptrdiff_t stride, int scale) {
            ++drawings;
            auto* row = reinterpret_cast<std::uint8_t*>(pixels);
            for (int y = 0; y < size.height() * scale; ++y, row += stride) {
                std::fill_n(reinterpret_cast<std::uint32_t*>(row), size.width() * scale,
                            0xFF000000u + std::uint32_t(drawings));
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

} // namespace

class PictureViewTest : public QObject {
    Q_OBJECT

  private slots:
    void theKeptFrameIsTheOneLastTaken() {
        Surface24 frame;
        SurfaceCreate(frame, kFrameSurfaceWidth, kFrameSurfaceHeight);
        PresentedFrame kept;
        QVERIFY(AllPixels(FromKept(kept), QRect(0, 0, kViewWidth, kViewHeight), 0xFF000000));

        PaintFrame(frame, 1);
        QVERIFY(kept.Take(frame));
        const QImage first = Stretched(frame);
        PaintFrame(frame, 2); // rendered again but not presented
        QCOMPARE(FromKept(kept), first);

        Surface24 none;
        QVERIFY(!kept.Take(none)); // no bitmap: the last frame stays
        QCOMPARE(FromKept(kept), first);
        QVERIFY(kept.Take(frame));
        QCOMPARE(FromKept(kept), Stretched(frame));
    }

    // Only a frame that differs from the kept one asks for the view to be
    // drawn again, however little it differs and wherever.
    void takingTheSameFrameAgainChangesNothing() {
        Surface24 frame;
        SurfaceCreate(frame, kFrameSurfaceWidth, kFrameSurfaceHeight);
        PaintFrame(frame, 3);
        PresentedFrame kept;
        QVERIFY(kept.Take(frame)); // the first frame is always new
        QVERIFY(!kept.Take(frame));
        const PixelRows rows = SurfacePixelRows(frame);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{kFrameWidth, kFrameHeight - 1}, std::pair{57, 40}}) {
            rows.Row(y)[x * kBytesPerPixel + 2] ^= 1;
            QVERIFY2(kept.Take(frame), qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            QVERIFY(!kept.Take(frame));
            QCOMPARE(FromKept(kept), Stretched(frame));
        }
        // Pixels outside the frame's block are never shown.
        rows.Row(kFrameHeight)[0] ^= 1;
        QVERIFY(!kept.Take(frame));
    }

    // Painted into a 32-bit picture the live drawing lands in place, at the
    // box's own offset; anything else goes through the box's image.
    void aLivePictureLandsWhereTheBoxIsPainted_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("RGB32 at the corner") << int(QImage::Format_RGB32) << QPoint(0, 0);
        QTest::newRow("RGB32 moved") << int(QImage::Format_RGB32) << QPoint(7, 3);
        QTest::newRow("premultiplied ARGB32")
            << int(QImage::Format_ARGB32_Premultiplied) << QPoint(2, 9);
        QTest::newRow("24-bit RGB") << int(QImage::Format_RGB888) << QPoint(5, 5);
    }
    void aLivePictureLandsWhereTheBoxIsPainted() {
        QFETCH(int, format);
        QFETCH(QPoint, offset);
        CountingPicture picture;
        PictureView view;
        view.resize(40, 30);
        view.SetLivePicture(QSize(40, 30), picture.Draw(QSize(40, 30)));
        QImage target(60, 50, QImage::Format(format));
        target.fill(kUntouched);
        view.render(&target, offset);
        const QRect box(offset, QSize(40, 30));
        QVERIFY(AllPixels(target, box, 0xFF000001));
        QCOMPARE(target.pixel(box.right() + 1, box.bottom() + 1), kUntouched);
        if (offset.x() > 0) {
            QCOMPARE(target.pixel(offset.x() - 1, offset.y()), kUntouched);
        }
    }

    // Only part of the box repainted: nothing outside that part may change.
    void aPartlyPaintedBoxChangesOnlyThatPart() {
        CountingPicture picture;
        PictureView view;
        view.resize(40, 30);
        view.SetLivePicture(QSize(40, 30), picture.Draw(QSize(40, 30)));
        QImage target(40, 30, QImage::Format_RGB32);
        target.fill(kUntouched);
        view.render(&target, QPoint(), QRegion(0, 0, 10, 10));
        QVERIFY(AllPixels(target, QRect(0, 0, 10, 10), 0xFF000001));
        QCOMPARE(target.pixel(10, 10), kUntouched);
        QCOMPARE(target.pixel(39, 0), kUntouched);
    }

    void theImageFollowsTheLatestDrawing() {
        CountingPicture picture;
        PictureView view;
        view.resize(40, 30);
        view.SetLivePicture(QSize(40, 30), picture.Draw(QSize(40, 30)));
        QCOMPARE(view.Image().pixel(0, 0), 0xFF000001);
        QCOMPARE(view.Image().pixel(39, 29), 0xFF000001); // drawn once, not per look
        view.RedrawLive();
        QCOMPARE(view.Image().pixel(20, 20), 0xFF000002);
        QCOMPARE(view.grab().toImage().pixel(20, 20), 0xFF000003);

        QImage still(4, 3, QImage::Format_RGB32);
        still.fill(Qt::red);
        view.SetImage(still);
        view.RedrawLive(); // no live picture any more
        QCOMPARE(view.Image(), still);
        QCOMPARE(view.grab().toImage().pixel(39, 29), QColor(Qt::red).rgb());
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::PictureViewTest)
#include "picture_view_test.moc"
