#pragma once

#include "game/held_keys.h"

#include <QKeyCombination>
#include <QString>

#include <array>
#include <optional>

namespace corvennel {

class SettingsFile;

// What a key can be bound to in the game.
enum class GameAction {
    Forward,
    Back,
    TurnLeft,
    TurnRight,
    StepLeft,
    StepRight,
    Pause,
    Map,
    MapZoomIn,
    MapZoomOut
};

// Every action, in the order Options > "Controls..." lists them.
inline constexpr std::array kGameActions = {
    GameAction::Forward,   GameAction::Back,      GameAction::TurnLeft, GameAction::TurnRight,
    GameAction::StepLeft,  GameAction::StepRight, GameAction::Pause,    GameAction::Map,
    GameAction::MapZoomIn, GameAction::MapZoomOut};

// Whether `action` is a command done once at its key's press (pause, the
// map), not a key held for moving.
bool IsCommandAction(GameAction action);

// Keys each action may have.
inline constexpr int kKeysPerAction = 2;

// Whether `key` keeps its own meaning in the game window (Escape, Enter,
// F1, F11), so that it can be bound to no action.
bool IsReservedKey(int key);

// The action's name for the player, such as "Step left".
QString ActionName(GameAction action);
// The key's name for the player, such as "Alt+Left" or "W"; empty for no key.
QString KeyName(QKeyCombination key);
// Marks `held` with what `action` holds down; a command action holds nothing.
void HoldAction(HeldKeys& held, GameAction action);

// Which keys do what: up to two keys an action, no key bound twice. A key is
// a key code with Shift, Ctrl, Alt or Meta; the keypad's own modifier is not
// part of it, so the keypad's arrows are the arrows.
class KeyBindings {
  public:
    // Up/W forward, Down/S back, Left/A and Right/D turn, Q and Alt+Left a
    // step left, E and Alt+Right a step right, P pause, Tab the map, + or =
    // and - its zoom.
    static KeyBindings Defaults();

    // The key in `slot` (0 or 1) of `action`; an empty combination for none.
    QKeyCombination Key(GameAction action, int slot) const;
    // The action whose key is `key` exactly, if any.
    std::optional<GameAction> ActionOf(QKeyCombination key) const;
    // The action a key press is for: its exact key first, then the key
    // without its modifiers, so Shift+W still walks but Alt+Left steps.
    std::optional<GameAction> ActionOfPress(QKeyCombination key) const;

    // Puts `key` in `slot` of `action`. Refused, changing nothing, when
    // another action or slot has the key already: the text says which.
    // An empty `key` clears the slot, unless it is the action's last key.
    QString Bind(GameAction action, int slot, QKeyCombination key);

    bool operator==(const KeyBindings&) const = default;

  private:
    friend KeyBindings RememberedKeyBindings(const SettingsFile& settings);

    std::array<std::array<QKeyCombination, kKeysPerAction>, kGameActions.size()> keys_{};
};

// The key bindings kept in `settings`: an action whose value is missing or
// mangled (a key reserved or unknown among them) has its default keys, and
// keys bound twice give every default.
KeyBindings RememberedKeyBindings(const SettingsFile& settings);
// Keeps every action's keys in `settings`.
void RememberKeyBindings(SettingsFile& settings, const KeyBindings& bindings);

// The key a key event names, without the keypad's modifier and with the
// keypad's digits (NumLock on) read as the arrows they carry.
QKeyCombination KeyOfEvent(int key, Qt::KeyboardModifiers modifiers);

} // namespace corvennel
