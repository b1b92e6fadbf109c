#include "shell/edit_maze_layout.h"

#include "editor/editor_overview.h"
#include "editor/map_navigation.h"
#include "editor/map_view.h"
#include "shell/edit_picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QScrollBar>

namespace corvennel {

namespace {

// The map view is kMapViewWidth x kMapViewHeight; the visible part of the
// tile strip is this wide, in pixels.
constexpr int kStripWindowWidth = 125;
// The strip is laid out 550 pixels wide; its last tile never scrolls into view.
constexpr int kStripLaidOutWidth = 550;
// Scroll bar steps, in pixels: one cell (or tile), and four.
constexpr int kSmallStep = 25;
constexpr int kLargeStep = 100;
// The help lines' text size in pixels and their letter spacing in percent.
constexpr int kHelpTextPixels = 10;
constexpr int kHelpLetterSpacingPercent = 94;

// What a control of the client area is.
enum class ControlKind {
    Frame,      // a captioned frame
    Window,     // a plain panel that clips what lies on it
    PictureBox, // an EditPictureBox
    HelpLine,   // a line of help text, a touch smaller than the rest
    HScrollBar, // a horizontal scroll bar
    VScrollBar, // a vertical scroll bar
};

// One control: its kind, object name, the object name of the control it lies
// on (empty for the client area itself), its place there, its caption or text,
// and for a scroll bar its greatest value.
struct Control {
    ControlKind kind;
    const char* name;
    const char* parent;
    QRect place;
    const char* text = "";
    int maximum = 0;
};

// The client area, back to front. The tile strip is sized to its picture.
const Control kControls[] = {
    {ControlKind::Frame, "Frame2", "", {2, 2, 136, 64}, "Tile"},
    {ControlKind::Window, "picFrame", "Frame2", {3, 14, kStripWindowWidth, 29}},
    {ControlKind::PictureBox, "picTileset", "picFrame", {}},
    {ControlKind::HScrollBar,
     "HScroll2",
     "Frame2",
     {4, 45, kStripWindowWidth, 15},
     "",
     kStripLaidOutWidth - kStripWindowWidth},
    {ControlKind::Frame, "Frame3", "", {142, 2, 73, 64}, "Floor Color"},
    {ControlKind::PictureBox, "Shape1", "Frame3", {9, 17, 50, 42}},
    {ControlKind::Frame, "Frame1", "", {221, 2, 175, 64}, "Entrance/Exit"},
    {ControlKind::HelpLine,
     "Label1",
     "Frame1",
     {5, 18, 162, 15},
     "Shift + Button 1:  Place Entrance"},
    {ControlKind::HelpLine, "Label2", "Frame1", {5, 38, 162, 15}, "Shift + Button 2:  Place Exit"},
    {ControlKind::PictureBox, "picMiniMap", "", {400, 6, kOverviewWidth, kOverviewHeight}},
    {ControlKind::PictureBox, "picMap", "", {1, 71, kMapViewWidth, kMapViewHeight}},
    {ControlKind::VScrollBar,
     "VScroll1",
     "",
     {620, 4, 17, 438},
     "",
     MapScrollMaximum(kMapCellPixels, kMapViewHeight)},
    {ControlKind::HScrollBar,
     "HScroll1",
     "",
     {0, 442, 620, 17},
     "",
     MapScrollMaximum(kMapCellPixels, kMapViewWidth)},
};

QScrollBar* MakeScrollBar(Qt::Orientation orientation, int maximum, QWidget* parent) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setRange(0, maximum);
    bar->setSingleStep(kSmallStep);
    bar->setPageStep(kLargeStep);
    return bar;
}

// The help lines are a touch smaller and tighter than the window's text, to fit
// their 162 pixels.
QLabel* MakeHelpLine(const char* text, QWidget* parent) {
    auto* line = new QLabel(text, parent);
    QFont help = parent->window()->font();
    help.setPixelSize(kHelpTextPixels);
    help.setLetterSpacing(QFont::PercentageSpacing, kHelpLetterSpacingPercent);
    line->setFont(help);
    return line;
}

QWidget* MakeControl(const Control& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Frame: return new QGroupBox(control.text, parent);
    case ControlKind::Window: return new QWidget(parent);
    case ControlKind::PictureBox: return new EditPictureBox(parent);
    case ControlKind::HelpLine: return MakeHelpLine(control.text, parent);
    case ControlKind::HScrollBar: return MakeScrollBar(Qt::Horizontal, control.maximum, parent);
    case ControlKind::VScrollBar: return MakeScrollBar(Qt::Vertical, control.maximum, parent);
    }
    return nullptr;
}

// How the controls of `client` take the mouse and look where no picture lies.
void SetUpControls(QWidget* client) {
    auto* tileStrip = client->findChild<EditPictureBox*>("picTileset");
    QPalette white = tileStrip->palette();
    white.setColor(QPalette::Window, Qt::white);
    tileStrip->setPalette(white);
    for (const char* name : {"picTileset", "Shape1", "picMap"}) {
        client->findChild<EditPictureBox*>(name)->setCursor(Qt::CrossCursor);
    }
    // The map view tells the cell under the pointer with no button held.
    client->findChild<EditPictureBox*>("picMap")->setMouseTracking(true);
    // The view follows a scroll bar once a click or a drag of its thumb has ended.
    client->findChild<QScrollBar*>("VScroll1")->setTracking(false);
    client->findChild<QScrollBar*>("HScroll1")->setTracking(false);
}

} // namespace

void LayOutEditMaze(QWidget* client) {
    for (const Control& control : kControls) {
        QWidget* parent =
            *control.parent == '\0' ? client : client->findChild<QWidget*>(control.parent);
        QWidget* widget = MakeControl(control, parent);
        widget->setObjectName(control.name);
        widget->setGeometry(control.place);
    }
    SetUpControls(client);
}

} // namespace corvennel
