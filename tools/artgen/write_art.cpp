#include "write_art.h"

#include <cstdint>
#include <vector>

#include "atlas.h"
#include "editor_pictures.h"
#include "figure.h"
#include "high_atlas.h"
#include "image_files.h"
#include "items.h"
#include "shell_pictures.h"
#include "text.h"

namespace corvennel::artgen {

namespace {

// Side of the window icon and of the view pointer in pixels.
constexpr int kCursorSize = 32;

bool WritePictures(const std::filesystem::path& dir) {
    struct Named {
        const char* file;
        Image picture;
    };
    const Named pictures[] = {
        {"title.png", PaintTitle()},
        {"panel.png", PaintPanel()},
        {"top_bar.png", PaintTopBar()},
        {"side_bar.png", PaintBevel(50, 450)},
        {"bottom_panel.png", PaintBevel(545, 130)},
        {"tile_strip.png", PaintTileStrip()},
        {"doors_and_keys.png", PaintDoorsAndKeys()},
        {"items.png", PaintItems()},
        {"walking_figure.png", PaintWalkingFigure()},
        {"entrance_and_exit.png", PaintEntranceAndExit()},
    };
    bool ok = true;
    for (const Named& named : pictures) {
        ok = WritePngRgb(named.picture, dir / named.file) && ok;
    }
    std::vector<std::uint8_t> iconAlpha;
    const Image icon = PaintWindowIcon(iconAlpha);
    ok = WritePngRgba(icon, iconAlpha, dir / "window_icon.png") && ok;
    // The pointer over the 3D view: nothing at all, so the mouse never hides the maze.
    const std::vector<std::uint8_t> clear(kCursorSize * kCursorSize, 0);
    ok = WritePngRgba(Image(kCursorSize, kCursorSize), clear, dir / "view_pointer.png") && ok;
    return ok;
}

} // namespace

bool WriteArt(const std::filesystem::path& outDir) {
    // Without the fonts the title and the top bar would silently lose their letters.
    if (!std::filesystem::exists(kBoldFontFile) || !std::filesystem::exists(kRegularFontFile)) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir / "pictures", error);
    if (error) {
        return false;
    }
    const bool atlasOk = WriteBmp24(BuildAtlas(), outDir / "textures.bmp") &&
                         WriteBmp24(BuildHighAtlas(), outDir / "textures-high.bmp");
    return WritePictures(outDir / "pictures") && atlasOk;
}

} // namespace corvennel::artgen
