/*
 * Fills a set of pixmaps from the program's Qt resources, putting a filled pixmap in place of each
 * one that fails to load. Pixmaps need a running QGuiApplication, so loading must wait until one
 * exists.
 */
#include "shell/built_in_pictures.h"

#include "shell/qt_colour.h"

#include <QString>

// The pictures are compiled into the shell library; a static library needs its
// resources registered by hand.
static void RegisterPictures() {
#ifdef CORVENNEL_HAVE_PICTURES
    // This macro declares a function at the point of use, so it must stay outside any namespace or
    // linking fails.
    Q_INIT_RESOURCE(pictures);
#endif
}

namespace corvennel {
namespace {

// The flat colour of the play panel: red 54, green 57, blue 122.
constexpr std::int32_t kPanelColour = 0x007A3936;

// The width and height shape only the substitute; a loaded picture keeps its own size.
QPixmap Picture(const char* name, int width, int height) {
    QPixmap picture(QStringLiteral(":/pictures/") + QString::fromLatin1(name));
    if (picture.isNull()) {
        picture = QPixmap(width, height);
        picture.fill(QtColour(kPanelColour));
    }
    return picture;
}

QPixmap TransparentPointer() {
    QPixmap pointer(":/pictures/view_pointer.png");
    if (pointer.isNull()) {
        // A new pixmap's pixels are uninitialised until the fill.
        pointer = QPixmap(32, 32);
        pointer.fill(Qt::transparent);
    }
    return pointer;
}

} // namespace

BuiltInPictures LoadBuiltInPictures() {
    // Must precede the first lookup, or resources not yet registered would load as null.
    RegisterPictures();
    BuiltInPictures pictures;
    pictures.title = Picture("title.png", 540, 320);
    pictures.panel = Picture("panel.png", 522, 112);
    pictures.topBar = Picture("top_bar.png", 640, 33);
    pictures.sideBar = Picture("side_bar.png", 50, 450);
    pictures.bottomPanel = Picture("bottom_panel.png", 545, 130);
    pictures.tileset = Picture("tile_strip.png", 575, 25);
    pictures.keys = Picture("doors_and_keys.png", 225, 25);
    pictures.items = Picture("items.png", 200, 50);
    pictures.man = Picture("walking_figure.png", 100, 50);
    pictures.special = Picture("entrance_and_exit.png", 50, 50);
    pictures.icon = Picture("window_icon.png", 32, 32);
    pictures.viewPointer = TransparentPointer();
    return pictures;
}

} // namespace corvennel
