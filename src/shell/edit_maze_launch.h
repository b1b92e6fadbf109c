#pragma once

#include "shell/edit_maze_window.h"

#include <QObject>
#include <QPointer>

namespace corvennel {

class MainWindow;

// Edit > "Maze Editor": leaves play for the maze editor, and brings the main
// window back on its title screen when the editor closes.
class EditMazeLaunch : public QObject {
    Q_OBJECT
  public:
    // Opens the editor whenever `main` asks for it.
    explicit EditMazeLaunch(MainWindow& main);
    ~EditMazeLaunch() override;

    // Stops play and music, puts the main window on its title screen, hides it
    // and shows a freshly loaded editor with the main window's pictures.
    void OpenEditor();

    // The open editor, or null.
    fEditMaze* Editor() const { return editor_; }

  private:
    MainWindow& main_;
    QPointer<fEditMaze> editor_;
};

} // namespace corvennel
