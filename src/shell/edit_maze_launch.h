#pragma once

#include "shell/edit_maze_window.h"

#include <QObject>
#include <QPointer>

namespace corvennel {

class GameShell;
class MainWindow;

// Edit > "Maze Editor": leaves play for the maze editor, and brings the main
// window back on its title screen when the editor closes. The editor's test
// plays pass through here too.
class EditMazeLaunch : public QObject {
    Q_OBJECT
  public:
    // Opens the editor whenever `game` asks for it; owned by the game's window.
    explicit EditMazeLaunch(GameShell& game);
    ~EditMazeLaunch() override;

    // Hides the main window, play having ended for the editor, and shows a
    // freshly loaded editor with the main window's pictures, at its window size.
    void OpenEditor();

    // The open editor, or null.
    EditMazeWindow* Editor() const { return editor_; }

  private:
    // The editor's "Test Play": the editor hides while the main window plays
    // its maze, and comes back as it was when play ends.
    void StartTestPlay();
    void ReturnFromTestPlay();

    GameShell& game_;
    MainWindow& main_;
    QPointer<EditMazeWindow> editor_;
};

} // namespace corvennel
