#include "shell/game_client_area.h"

#include "game/overview_map.h"
#include "render/render_state.h"
#include "shell/client_area.h"
#include "shell/picture_view.h"
#include "shell/qt_colour.h"

#include <QFrame>
#include <QLabel>

namespace corvennel {
namespace {

// Colours of the play panel's controls, 0x00BBGGRR.
constexpr std::int32_t kLevelCaptionBack = 0x00400000; // dark blue
constexpr std::int32_t kLevelCaptionText = 0x00FFC0C0; // pale blue
constexpr std::int32_t kHintText = 0x00FFFFC0;         // pale cyan
constexpr std::int32_t kMiniMapBack = 0x00404000;      // dark teal

// The labels' font height in pixels: 8.25 points at 96 dots per inch, so the
// hint fits its box whatever the display's resolution.
constexpr int kLabelPixelSize = 11;

QFont LabelFont(bool bold) {
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kLabelPixelSize);
    font.setBold(bold);
    return font;
}

// A picture of the client area: its object name, its built-in picture and its place.
struct PicturePlace {
    const char* name;
    QPixmap BuiltInPictures::*picture;
    QRect place;
};

// The frame around the view, back to front; the last lies under the inventory.
const PicturePlace kFramePictures[] = {
    {"Image1", &BuiltInPictures::topBar, {0, 0, 640, 33}},
    {"Image2", &BuiltInPictures::sideBar, {0, 32, 50, 450}},
    {"Image3", &BuiltInPictures::sideBar, {590, 32, 50, 450}},
    {"Image4", &BuiltInPictures::bottomPanel, {48, 352, 545, 130}},
};
// The title covers the view until a level starts; the inventory then shows.
const PicturePlace kTitlePicture{"picTitle", &BuiltInPictures::title, {50, 32, 540, 320}};
const PicturePlace kInventoryPicture{"picInventory", &BuiltInPictures::panel, {64, 360, 522, 112}};

// The 3D view, under the title picture.
const QRect kViewPlace{50, 32, kViewWidth, kViewHeight};

// The line under the title picture that says what Enter starts, over the bottom panel.
const QRect kContinuePlace{64, 400, 522, 20};

// Places inside the inventory.
const QRect kLevelCaptionPlace{0, 0, 519, 13};
const QRect kMiniMapPlace{8, 24, kMiniMapWidth, kMiniMapHeight};
const QRect kHintPlace{112, 24, 161, 33};

QLabel* PictureLabel(QWidget* parent, const PicturePlace& part, const BuiltInPictures& pictures) {
    auto* label = new QLabel(parent);
    label->setObjectName(part.name);
    label->setGeometry(part.place);
    label->setPixmap(pictures.*part.picture);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void SetColours(QWidget* widget, std::int32_t back, std::int32_t text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QtColour(back));
    palette.setColor(QPalette::WindowText, QtColour(text));
    widget->setPalette(palette);
}

} // namespace

GameClientArea::GameClientArea(const BuiltInPictures& pictures, QWidget* parent) : QWidget(parent) {
    setObjectName("clientArea");
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    SetColours(this, 0, 0x00FFFFFF);
    for (const PicturePlace& part : kFramePictures) {
        PictureLabel(this, part, pictures);
    }
    BuildView(pictures);
    titlePicture_ = PictureLabel(this, kTitlePicture, pictures);
    BuildInventory(pictures);
    BuildContinueLine();
}

void GameClientArea::BuildView(const BuiltInPictures& pictures) {
    view_ = new PictureView(this);
    view_->setObjectName("pctView");
    view_->setGeometry(kViewPlace);
    view_->setAutoFillBackground(true);
    SetColours(view_, 0, 0);
    // The view takes neither focus nor clicks, and the pointer vanishes over it.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setCursor(QCursor(pictures.viewPointer, 0, 0));
}

void GameClientArea::BuildInventory(const BuiltInPictures& pictures) {
    inventory_ = PictureLabel(this, kInventoryPicture, pictures);
    inventory_->hide();

    levelCaption_ = new QLabel("Exploring Level 1...", inventory_);
    levelCaption_->setObjectName("lblLevel");
    levelCaption_->setGeometry(kLevelCaptionPlace);
    levelCaption_->setAutoFillBackground(true);
    SetColours(levelCaption_, kLevelCaptionBack, kLevelCaptionText);
    levelCaption_->setFont(LabelFont(true));

    BuildMiniMap();

    auto* hint =
        new QLabel("Find the exit door and walk through it to win this level.", inventory_);
    hint->setObjectName("Label1");
    hint->setGeometry(kHintPlace);
    hint->setWordWrap(true);
    hint->setFont(LabelFont(false));
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(hint, 0, kHintText);
}

void GameClientArea::BuildMiniMap() {
    auto* border = new QFrame(inventory_);
    border->setObjectName("PMiniMap");
    border->setGeometry(kMiniMapPlace);
    border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    border->setLineWidth(kMiniMapBorder);
    border->setAutoFillBackground(true);
    SetColours(border, kMiniMapBack, 0);
    miniMap_ = new PictureView(border);
    miniMap_->setObjectName("PMiniMapArea");
    miniMap_->setGeometry(kMiniMapBorder, kMiniMapBorder, kMiniMapInnerWidth, kMiniMapInnerHeight);
}

void GameClientArea::BuildContinueLine() {
    continueLine_ = new QLabel(this);
    continueLine_->setObjectName("lblContinue");
    continueLine_->setGeometry(kContinuePlace);
    continueLine_->setAlignment(Qt::AlignCenter);
    continueLine_->setFont(LabelFont(true));
    SetColours(continueLine_, 0, kHintText);
}

void GameClientArea::ShowTitleScreen(std::int16_t level, bool firstTime) {
    titlePicture_->setVisible(true);
    inventory_->setVisible(false);
    continueLine_->setText(
        (firstTime ? "Press Enter to start level " : "Press Enter to continue level ") +
        QString::number(level) + ", or File > Levels... (Ctrl+L) to choose one.");
    continueLine_->setVisible(true);
}

void GameClientArea::ShowPlayScreen() {
    titlePicture_->setVisible(false);
    inventory_->setVisible(true);
    continueLine_->setVisible(false);
}

void GameClientArea::SetLevelCaption(const std::string& caption) {
    levelCaption_->setText(QString::fromStdString(caption));
}

} // namespace corvennel
