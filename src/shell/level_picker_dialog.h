#pragma once

#include "shell/edit_maze_dialogs.h"

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QListWidget;

namespace corvennel {

// The maze editor's File > "Load" and "Save...": every level with a picture of
// its maze, its number and whether it is the player's own. A click puts a
// level's number in the number field, a double click takes it at once, and
// "Type a Number..." goes to the plain number prompt instead.
class LevelPickerDialog : public QDialog {
    Q_OBJECT
  public:
    LevelPickerDialog(const LevelPickRequest& request, QWidget* parent);

    // The number chosen or typed, once the dialog was accepted.
    std::string ChosenText() const;
    // Whether the dialog closed asking for the plain prompt.
    bool WantsPrompt() const { return wantsPrompt_; }
    QListWidget* List() const { return list_; }

  private:
    QListWidget* list_ = nullptr;
    QLineEdit* number_ = nullptr;
    bool wantsPrompt_ = false;
};

} // namespace corvennel
