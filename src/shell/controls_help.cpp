/*
 * Builds the text from the bindings passed in, so it has to be made again after they change; the
 * lines for Escape, Enter, the mouse and the gamepad are fixed.
 */
#include "shell/controls_help.h"

#include <QStringList>

namespace corvennel {

std::string ControlsHelpText(const KeyBindings& bindings) {
    QStringList lines;
    for (GameAction action : kGameActions) {
        QStringList keys;
        for (int slot = 0; slot < kKeysPerAction; ++slot) {
            // Slots with an empty name are skipped, so an action with only its second key set gets
            // no stray comma, and one without keys ends at the colon.
            if (const QString name = KeyName(bindings.Key(action, slot)); !name.isEmpty()) {
                keys << name;
            }
        }
        lines << ActionName(action) + ": " + keys.join(", ");
    }
    lines << "Escape: stop play"
          << "Enter: go on after a stop; on the title screen, continue the last level"
          << ""
          << "Mouse: turn, when Options > Mouse Turning is on; the wheel zooms the map"
          << "Gamepad: left stick or d-pad to walk and turn, shoulder buttons to step "
             "sideways, Start to pause, Back to show or hide the map"
          << ""
          << "Options > Controls... changes the keys.";
    return lines.join('\n').toStdString();
}

} // namespace corvennel
