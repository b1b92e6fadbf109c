/*
 * Switches between the game's window and the maze editor, hiding one while the other is in use.
 * The game's signal opens the editor, and a callback given to the editor shows the main window
 * again. A test play goes the other way: the editor hides, the game plays its level, and a second
 * callback brings the editor back.
 */
#include "shell/edit_maze_launch.h"

#include "shell/edit_maze_window.h"
#include "shell/game_shell.h"
#include "shell/main_window.h"
#include "shell/window_placement.h"

namespace corvennel {

EditMazeLaunch::EditMazeLaunch(GameShell& game)
    : QObject(&game.Window()), game_(game), main_(game.Window()) {
    connect(&game_, &GameShell::mazeEditorRequested, this, &EditMazeLaunch::OpenEditor);
}

EditMazeLaunch::~EditMazeLaunch() {
    delete editor_;
}

void EditMazeLaunch::OpenEditor() {
    const BuiltInPictures& built = game_.Pictures();
    const EditMazePictures pictures{built.tileset, built.keys, built.items, built.man,
                                    built.special};
    // The editor opens at the game's window size, in a frame like the game's.
    const QMargins frame = FrameMargins(main_);
    main_.hide();
    // An editor left from an earlier request goes first, so there is at most one; deleting null
    // does nothing.
    delete editor_;
    editor_ = new EditMazeWindow(game_.Folders().levels, pictures, [this] { main_.show(); });
    editor_->SetWindowScale(main_.WindowScale(), frame);
    // Closing the editor deletes it, and the QPointer editor_ then becomes null. Hiding it for a
    // test play does not, so its maze is kept.
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    editor_->setWindowIcon(main_.windowIcon());
    connect(editor_, &EditMazeWindow::testPlayRequested, this, &EditMazeLaunch::StartTestPlay);
    editor_->show();
}

void EditMazeLaunch::StartTestPlay() {
    const auto level = editor_->Document().Level();
    editor_->hide();
    main_.show();
    main_.activateWindow();
    // When play does not start, the editor is brought back at once, as it was hidden above.
    if (!game_.StartTestPlay(*level, [this] { ReturnFromTestPlay(); })) {
        ReturnFromTestPlay();
    }
}

void EditMazeLaunch::ReturnFromTestPlay() {
    main_.hide();
    if (editor_) {
        editor_->show();
        editor_->activateWindow();
    }
}

} // namespace corvennel
