#pragma once

#include "shell/built_in_pictures.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;

namespace corvennel {

class PictureView;

// clientArea: what the game's window shows below its menus, 640 x 480 at
// 1x. The frame pictures around the 3D view, the title picture over it on
// the title screen, and the inventory with the level caption and the
// overview during play.
class GameClientArea : public QWidget {
  public:
    GameClientArea(const BuiltInPictures& pictures, QWidget* parent);

    // pctView, the 3D view, and PMiniMapArea, the overview inside its border.
    PictureView& View() { return *view_; }
    PictureView& MiniMap() { return *miniMap_; }

    // The title picture over the view, saying which level Enter starts:
    // `level`, the first one when `firstTime`.
    void ShowTitleScreen(std::int16_t level, bool firstTime);
    // The view and the inventory with the overview and the level caption.
    void ShowPlayScreen();
    void SetLevelCaption(const std::string& caption);

  private:
    void BuildView(const BuiltInPictures& pictures);
    void BuildInventory(const BuiltInPictures& pictures);
    void BuildMiniMap();
    void BuildContinueLine();

    // Their object names are the ones the game knows them by (see the glossary).
    PictureView* view_ = nullptr;    // pctView
    QLabel* titlePicture_ = nullptr; // picTitle
    QLabel* inventory_ = nullptr;    // picInventory
    QLabel* levelCaption_ = nullptr; // lblLevel
    QLabel* continueLine_ = nullptr; // lblContinue, under the title picture
    PictureView* miniMap_ = nullptr; // PMiniMapArea, inside PMiniMap's border
};

} // namespace corvennel
