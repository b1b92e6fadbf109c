// The view as the window shows it, drawn by the presenter: with smooth motion
// the classic view is cast by the classic renderer at each pose between
// passes, and a frame at a pass's own pose is that pass's frame, bit for bit.
#include "shell/view_presenter.h"

#include "game/game_pass.h"
#include "game/load_level.h"
#include "game/pose_interpolation.h"
#include "render/renderer.h"
#include "shell/picture_view.h"

#include <QTest>

#include <memory>
#include <string>

namespace corvennel {

namespace {

const std::string kBin = CORVENNEL_BIN_DIR;

// The classic view of `state`'s level from `pose`, as one pass casts and
// stretches it.
QImage ClassicView(const GameState& state, const ViewPose& pose) {
    auto render = std::make_unique<RenderState>();
    BuildCosineTable(*render);
    BuildColumnTables(*render);
    PaintBackdrop(*render, state.lgMazeColor);
    Surface24 texture;
    Surface24 frame;
    SurfaceLoadBmp(texture, kBin + "/textures.bmp", 0, 0);
    SurfaceCreate(frame, kFrameSurfaceWidth, kFrameSurfaceHeight);
    CastWalls(*render, pose, state.GameGrid, texture, frame);
    CastExitDoor(*render, pose, state.GameGrid, texture, frame);
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    PresentFrame32(frame, reinterpret_cast<std::uint32_t*>(view.bits()), view.bytesPerLine());
    return view;
}

} // namespace

class ViewPresenterTest : public QObject {
    Q_OBJECT

  private slots:
    void classicFramesBetweenPassesAreTheClassicRenderersAtTheirPoses() {
        auto state = std::make_unique<GameState>();
        QVERIFY(LoadLevelFile(*state, kBin + "/maze1.lvgrd"));
        BeginPlay(*state);
        PictureView box;
        box.resize(kViewWidth, kViewHeight);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        ViewPresenter presenter(box, *state);
        presenter.Load(kBin + "/textures.bmp");
        presenter.PaintBackdrop();
        const ViewPose first = PoseOf(*state);
        presenter.ShowPasses(first);
        const ViewPose second{first.PlayerX + 5.5f, first.PlayerY + 1.25f, first.Heading + 25};
        struct Case {
            const char* what;
            ViewPose pose;
        };
        const Case cases[] = {
            {"the first pass's own pose", first},
            {"a quarter of the way", PoseBetween(first, second, 0.25f)},
            {"half way", PoseBetween(first, second, 0.5f)},
            {"the next pass's own pose", second},
            {"back at the first pass", first},
        };
        for (const Case& c : cases) {
            presenter.ShowBetweenPasses(c.pose);
            QVERIFY2(box.Image().convertToFormat(QImage::Format_RGB32) ==
                         ClassicView(*state, c.pose),
                     c.what);
        }
        // And after passes, at play's own pose, the frame every classic pass shows.
        state->PlayerX = second.PlayerX;
        state->PlayerY = second.PlayerY;
        state->Heading = second.Heading;
        presenter.ShowPasses(PoseOf(*state));
        QVERIFY(box.Image().convertToFormat(QImage::Format_RGB32) ==
                ClassicView(*state, PoseOf(*state)));
        QVERIFY(ClassicView(*state, first) != ClassicView(*state, second));
    }
};

} // namespace corvennel

QTEST_MAIN(corvennel::ViewPresenterTest)
#include "view_presenter_test.moc"
