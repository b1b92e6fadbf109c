#pragma once

#include "shell/edit_maze_dialogs.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace corvennel {

// Edit > "Generate Maze...": a layout from a list, a seed and a size.
class GenerateMazeDialog : public QDialog {
    Q_OBJECT
  public:
    GenerateMazeDialog(const MazeToGenerate& last, QWidget* parent);

    MazeToGenerate Chosen() const;

  private:
    QComboBox* layout_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QSpinBox* size_ = nullptr;
};

} // namespace corvennel
