#pragma once

#include "game/level_list.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QTreeWidget;

namespace corvennel {

// File > "Levels...": every level the game can play, shipped or the player's
// own, with whether it was finished and its best time. Enter or a double
// click on a level chooses it and closes the list.
class LevelsDialog : public QDialog {
    Q_OBJECT
  public:
    // Lists `levels`, the row of `current` (when listed) chosen first.
    LevelsDialog(const std::vector<LevelListEntry>& levels, std::int16_t current,
                 QWidget* parent = nullptr);

    // The level chosen, once the list was closed by choosing one.
    std::optional<std::int16_t> Chosen() const { return chosen_; }

  private:
    QTreeWidget* list_ = nullptr;
    std::optional<std::int16_t> chosen_;
};

} // namespace corvennel
