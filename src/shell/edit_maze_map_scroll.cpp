/*
 * Sets the map's two scroll bars from code and reads them back as a MapView. Their signals are
 * blocked during each change, so whoever calls FitZoom or MoveTo must refresh the map itself.
 */
#include "shell/edit_maze_map_scroll.h"

#include "editor/map_navigation.h"

#include <QScrollBar>

namespace corvennel {

// A smaller range can pull the current value down without a signal, so View() should be read
// afterwards. A page is four cells: 100 pixels at 25 a cell.
void MapScrollBars::FitZoom(int cellPixels) {
    const QSignalBlocker blockX(across_);
    const QSignalBlocker blockY(down_);
    across_->setRange(0, MapScrollMaximum(cellPixels, kMapViewWidth));
    down_->setRange(0, MapScrollMaximum(cellPixels, kMapViewHeight));
    across_->setSingleStep(cellPixels);
    down_->setSingleStep(cellPixels);
    across_->setPageStep(4 * cellPixels);
    down_->setPageStep(4 * cellPixels);
}

void MapScrollBars::MoveTo(int x, int y) {
    const QSignalBlocker blockX(across_);
    const QSignalBlocker blockY(down_);
    across_->setValue(x);
    down_->setValue(y);
}

MapView MapScrollBars::View(int cellPixels) const {
    return {across_->value(), down_->value(), cellPixels};
}

} // namespace corvennel
