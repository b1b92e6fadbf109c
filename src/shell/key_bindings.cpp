/*
 * Keeps which keys stand for which action, finds the action for a key press, and stores the
 * bindings in the settings. KeyOfEvent reduces a key event to the form the bindings are kept in,
 * ActionOfPress looks that up, and HoldAction turns a movement action into a held flag. Bind and
 * RememberedKeyBindings both keep one rule: a key fills at most one slot among all actions, empty
 * slots aside. RememberKeyBindings writes one list of key names per action, which
 * RememberedKeyBindings reads back.
 */
#include "shell/key_bindings.h"

#include "shell/game_settings.h"
#include "shell/settings_file.h"

#include <QKeySequence>
#include <QStringList>

namespace corvennel {

namespace {

// What the player and the settings file call each action, in kGameActions' order.
struct ActionNames {
    const char* shown;
    const char* settingsKey;
};
// Looked up by the action's own value through IndexOf, so a new action needs its row at the
// matching place.
constexpr ActionNames kActionNames[] = {
    {"Forward", kForwardKeysKey},        {"Back", kBackKeysKey},
    {"Turn left", kTurnLeftKeysKey},     {"Turn right", kTurnRightKeysKey},
    {"Step left", kStepLeftKeysKey},     {"Step right", kStepRightKeysKey},
    {"Pause and resume", kPauseKeysKey}, {"Show or hide the map", kMapKeysKey},
    {"Map zoom in", kMapZoomInKeysKey},  {"Map zoom out", kMapZoomOutKeysKey}};

// Whether `key` is no key at all: an empty slot.
bool IsNoKey(QKeyCombination key) {
    // A QKeyCombination made without a key holds Key_unknown. Only the key part is tested, so
    // modifiers without a key are empty too.
    return key.key() == Qt::Key_unknown || key.key() == Qt::Key(0);
}

std::size_t IndexOf(GameAction action) {
    return static_cast<std::size_t>(action);
}

// The modifiers that make a key different from itself alone.
constexpr Qt::KeyboardModifiers kKeyModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The keypad's digits with NumLock on: the arrows printed on them.
Qt::Key KeypadArrow(int key) {
    // Any other key, such as 5 or plus, passes through unchanged.
    switch (key) {
    case Qt::Key_8: return Qt::Key_Up;
    case Qt::Key_2: return Qt::Key_Down;
    case Qt::Key_4: return Qt::Key_Left;
    case Qt::Key_6: return Qt::Key_Right;
    default: return static_cast<Qt::Key>(key);
    }
}

// The key a settings value names, or nothing when it names none that an
// action can have.
std::optional<QKeyCombination> ParseKey(const QString& text) {
    // Portable text is what KeyName writes, so a kept name reads back the same whatever the
    // system's language.
    const QKeySequence sequence =
        QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    // A text such as "A, B" is a sequence of two keys and is refused.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
        IsReservedKey(sequence[0].key())) {
        return std::nullopt;
    }
    return sequence[0];
}

// The keys kept for one action, or nothing when the value is mangled.
std::optional<std::array<QKeyCombination, kKeysPerAction>> ParseKeys(const QVariant& value) {
    // A missing value gives an empty list and so nothing, which makes RememberedKeyBindings use
    // that action's defaults.
    const QStringList names = value.toStringList();
    if (names.isEmpty() || names.size() > kKeysPerAction) {
        return std::nullopt;
    }
    // Slots without a name stay empty: a list holding only "P" gives P and one free slot.
    std::array<QKeyCombination, kKeysPerAction> keys{};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto key = ParseKey(names[i]);
        if (!key) {
            // One unreadable name discards the action's whole list, not just its own slot.
            return std::nullopt;
        }
        keys[static_cast<std::size_t>(i)] = *key;
    }
    return keys;
}

} // namespace

// Only the key part is compared, so ParseKey refuses Ctrl+Return as it does Return.
bool IsReservedKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F1 ||
           key == Qt::Key_F11 || key == Qt::Key_Escape;
}

// These are the actions for which HoldAction sets no flag; a new one of this kind belongs in both
// places.
bool IsCommandAction(GameAction action) {
    return action == GameAction::Pause || action == GameAction::Map ||
           action == GameAction::MapZoomIn || action == GameAction::MapZoomOut;
}

QString ActionName(GameAction action) {
    return kActionNames[IndexOf(action)].shown;
}

QString KeyName(QKeyCombination key) {
    if (IsNoKey(key)) {
        return {};
    }
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

void HoldAction(HeldKeys& held, GameAction action) {
    // Flags are set and never cleared here, so several keys can be gathered into the same HeldKeys
    // one after another.
    switch (action) {
    case GameAction::Forward: held.up = true; break;
    case GameAction::Back: held.down = true; break;
    case GameAction::TurnLeft: held.left = true; break;
    case GameAction::TurnRight: held.right = true; break;
    case GameAction::StepLeft: held.strafeLeft = true; break;
    case GameAction::StepRight: held.strafeRight = true; break;
    case GameAction::Pause:
    case GameAction::Map:
    case GameAction::MapZoomIn:
    case GameAction::MapZoomOut: break;
    }
}

KeyBindings KeyBindings::Defaults() {
    KeyBindings bindings;
    auto set = [&bindings](GameAction action, QKeyCombination first, QKeyCombination second) {
        // Written without Bind's tests, so the table below must not name a key twice. Alt+Left and
        // Left count as different keys.
        bindings.keys_[IndexOf(action)] = {first, second};
    };
    set(GameAction::Forward, Qt::Key_Up, Qt::Key_W);
    set(GameAction::Back, Qt::Key_Down, Qt::Key_S);
    set(GameAction::TurnLeft, Qt::Key_Left, Qt::Key_A);
    set(GameAction::TurnRight, Qt::Key_Right, Qt::Key_D);
    set(GameAction::StepLeft, Qt::Key_Q, Qt::ALT | Qt::Key_Left);
    set(GameAction::StepRight, Qt::Key_E, Qt::ALT | Qt::Key_Right);
    set(GameAction::Pause, Qt::Key_P, QKeyCombination());
    set(GameAction::Map, Qt::Key_Tab, QKeyCombination());
    set(GameAction::MapZoomIn, Qt::Key_Plus, Qt::Key_Equal);
    set(GameAction::MapZoomOut, Qt::Key_Minus, QKeyCombination());
    return bindings;
}

QKeyCombination KeyBindings::Key(GameAction action, int slot) const {
    return keys_[IndexOf(action)][static_cast<std::size_t>(slot)];
}

std::optional<GameAction> KeyBindings::ActionOf(QKeyCombination key) const {
    // Free slots hold an empty key as well, so without this test an empty key would seem bound to
    // the first action with a free slot.
    if (IsNoKey(key)) {
        return std::nullopt;
    }
    for (GameAction action : kGameActions) {
        for (QKeyCombination bound : keys_[IndexOf(action)]) {
            if (bound == key) {
                return action;
            }
        }
    }
    return std::nullopt;
}

std::optional<GameAction> KeyBindings::ActionOfPress(QKeyCombination key) const {
    // The exact combination goes first: by default Alt+Left steps left though Left alone turns.
    // Shift+W is bound to nothing, so it falls back to W and still walks forward.
    if (const auto exact = ActionOf(key)) {
        return exact;
    }
    return ActionOf(QKeyCombination(key.key()));
}

// Returns an empty string when the slot holds `key` afterwards; otherwise a message for the
// player, with nothing changed.
QString KeyBindings::Bind(GameAction action, int slot, QKeyCombination key) {
    QKeyCombination& place = keys_[IndexOf(action)][static_cast<std::size_t>(slot)];
    // This must come before the search for an owner, which would find the key in this very slot
    // and refuse it.
    if (key == place) {
        return {};
    }
    // An action has two slots, so 1 - slot is the other one; clearing a slot is refused when that
    // would leave the action without a key.
    if (IsNoKey(key) && IsNoKey(Key(action, 1 - slot))) {
        return ActionName(action) + " needs a key.";
    }
    // The action's own other slot counts as an owner too. An empty key has none, so clearing a
    // slot gets past this.
    if (const auto owner = ActionOf(key)) {
        return KeyName(key) + " is already the key for " + ActionName(*owner) + ".";
    }
    place = key;
    return {};
}

KeyBindings RememberedKeyBindings(const SettingsFile& settings) {
    const KeyBindings defaults = KeyBindings::Defaults();
    // Every action's keys are gathered before any is bound, so that a key
    // moved from one action to another is not taken for a key bound twice.
    std::array<std::array<QKeyCombination, kKeysPerAction>, kGameActions.size()> kept{};
    for (GameAction action : kGameActions) {
        const auto keys = ParseKeys(settings.Value(kActionNames[IndexOf(action)].settingsKey, {}));
        for (int slot = 0; slot < kKeysPerAction; ++slot) {
            kept[IndexOf(action)][static_cast<std::size_t>(slot)] =
                keys ? (*keys)[static_cast<std::size_t>(slot)] : defaults.Key(action, slot);
        }
    }
    KeyBindings bindings;
    for (GameAction action : kGameActions) {
        for (int slot = 0; slot < kKeysPerAction; ++slot) {
            const QKeyCombination key = kept[IndexOf(action)][static_cast<std::size_t>(slot)];
            // Free slots pass, as ActionOf never finds an empty key. Defaults filled in above
            // count as well: with P kept for the map and no value for pause, P turns up twice and
            // the whole set goes back to the defaults.
            if (bindings.ActionOf(key)) {
                return defaults; // a key bound twice: the file was edited by hand
            }
            bindings.keys_[IndexOf(action)][static_cast<std::size_t>(slot)] = key;
        }
    }
    return bindings;
}

void RememberKeyBindings(SettingsFile& settings, const KeyBindings& bindings) {
    for (GameAction action : kGameActions) {
        QStringList names;
        for (int slot = 0; slot < kKeysPerAction; ++slot) {
            // Free slots are left out, so a key that stood alone in the second slot comes back in
            // the first.
            if (const QString name = KeyName(bindings.Key(action, slot)); !name.isEmpty()) {
                names << name;
            }
        }
        settings.SetValue(kActionNames[IndexOf(action)].settingsKey, names);
    }
}

QKeyCombination KeyOfEvent(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        // The keypad modifier is then dropped by the mask below, so keypad 8 and the Up arrow
        // reach the same binding.
        key = KeypadArrow(key);
    }
    return QKeyCombination(modifiers & kKeyModifiers, static_cast<Qt::Key>(key));
}

} // namespace corvennel
