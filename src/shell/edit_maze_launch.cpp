#include "shell/edit_maze_launch.h"

#include "shell/edit_maze_window.h"
#include "shell/main_window.h"

namespace corvennel {

EditMazeLaunch::EditMazeLaunch(MainWindow& main) : QObject(&main), main_(main) {
    connect(&main_, &MainWindow::mazeEditorRequested, this, &EditMazeLaunch::OpenEditor);
}

EditMazeLaunch::~EditMazeLaunch() {
    delete editor_;
}

void EditMazeLaunch::OpenEditor() {
    GameState& state = main_.State();
    state.CurrentLevel = 0;
    main_.EnableRestart(false);
    state.LevelActive = false;
    main_.ShowTitleScreen();
    // The music stays off until a level starts or the music is switched on again.
    main_.Music().MusicStop();
    main_.Music().MusicClose();
    const BuiltInPictures& built = main_.Pictures();
    const EditMazePictures pictures{built.tileset, built.keys, built.items, built.man,
                                    built.special};
    state.StopFlag = true; // a running game loop ends
    main_.hide();
    delete editor_;
    editor_ = new fEditMaze(main_.ProgramDir(), pictures, [this] { main_.show(); });
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->setWindowIcon(main_.windowIcon());
    editor_->show();
}

} // namespace corvennel
