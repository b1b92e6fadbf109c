/*
 * Edits its own copy of the key bindings in a table, with a row for each game action and a column
 * for each of its keys. A click on a key's cell sets waiting_; while that is set, the event filter
 * on the table and the buttons passes key presses to TakeKey, which binds the key, gives up or
 * goes on waiting. The bindings passed in stay as they were: the result is read through Bindings()
 * and MouseSensitivity().
 */
#include "shell/controls_dialog.h"

#include "shell/mouse_turning.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvennel {

namespace {

// What the message line says while no key is awaited.
constexpr const char* kHowToChange = "Click a key to change it.";

// Shift+A arrives as a press of Shift and then one of A, so a modifier's own press must not be
// taken as the key to bind. Qt::Key_unknown is passed over in the same way, as it names no key.
bool IsModifierAlone(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_unknown;
}

} // namespace

ControlsDialog::ControlsDialog(const KeyBindings& bindings, QWidget* parent, int mouseSensitivity)
    : QDialog(parent), bindings_(bindings) {
    setObjectName("frmControls");
    setWindowTitle("Controls");
    // Rows follow the order of kGameActions, and column 1 + slot shows the key in that slot. The
    // click handler below relies on both: a click in column 2 waits for slot 1, and one in column
    // 0, the action's name, does nothing.
    table_ = new QTableWidget(static_cast<int>(kGameActions.size()), 1 + kKeysPerAction, this);
    table_->setObjectName("tblControls");
    table_->setHorizontalHeaderLabels({"Action", "Key", "Other key"});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses go to the widget that has the focus, so the filter sits on the table itself;
    // otherwise an arrow key would move the current cell instead of being bound.
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column > 0) {
            WaitForKey(kGameActions[static_cast<std::size_t>(row)], column - 1);
        }
    });
    message_ = new QLabel(kHowToChange, this);
    message_->setObjectName("lblControlsMessage");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* defaults = buttons->addButton("Defaults", QDialogButtonBox::ResetRole);
    defaults->setObjectName("cmdDefaults");
    // Ends any wait too, so that the next key pressed does not change a binding just restored.
    connect(defaults, &QPushButton::clicked, this, [this] {
        bindings_ = KeyBindings::Defaults();
        waiting_.reset();
        ShowKeys();
        Say("Every key is back to its default.");
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This loop has to come after addButton, so that findChildren returns the Defaults button as
    // well.
    for (QPushButton* button : buttons->findChildren<QPushButton*>()) {
        // Enter and Space may be the key being bound, never a button press.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }
    sensitivity_ = new QSpinBox(this);
    sensitivity_->setObjectName("spnMouseSensitivity");
    // The range must be set before the value: a new spin box goes from 0 to 99, so a sensitivity
    // of 100 would be cut to 99. A value outside the range is moved to its nearer end.
    sensitivity_->setRange(MouseTurning::kLeastSensitivity, MouseTurning::kMostSensitivity);
    sensitivity_->setSuffix(" %");
    sensitivity_->setValue(mouseSensitivity);
    auto* sensitivityRow = new QHBoxLayout;
    auto* sensitivityLabel = new QLabel("Mouse turning sensitivity:", this);
    sensitivityLabel->setBuddy(sensitivity_);
    sensitivityRow->addWidget(sensitivityLabel);
    sensitivityRow->addWidget(sensitivity_);
    sensitivityRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(message_);
    layout->addLayout(sensitivityRow);
    layout->addWidget(buttons);
    ShowKeys();
    table_->resizeColumnsToContents();
    resize(420, 400);
}

int ControlsDialog::MouseSensitivity() const {
    return sensitivity_->value();
}

// Fills every cell again from bindings_. The table owns its items and setItem deletes the one it
// replaces, so this can be called after each change.
void ControlsDialog::ShowKeys() {
    for (std::size_t row = 0; row < kGameActions.size(); ++row) {
        const GameAction action = kGameActions[row];
        const int r = static_cast<int>(row);
        table_->setItem(r, 0, new QTableWidgetItem(ActionName(action)));
        for (int slot = 0; slot < kKeysPerAction; ++slot) {
            table_->setItem(r, 1 + slot,
                            new QTableWidgetItem(KeyName(bindings_.Key(action, slot))));
        }
    }
}

void ControlsDialog::Say(const QString& text) {
    message_->setText(text);
}

// Calling this during a wait moves the wait to the new cell and leaves the earlier one's key
// alone.
void ControlsDialog::WaitForKey(GameAction action, int slot) {
    waiting_ = {action, slot};
    Say("Press a key for " + ActionName(action) + " (Backspace clears it, Escape keeps it).");
}

bool ControlsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (waiting_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A repeat comes from a key that was already held down, perhaps since before the click, so
        // it is swallowed without being bound.
        if (!key->isAutoRepeat()) {
            TakeKey(key->key(), key->modifiers());
        }
        return true; // the key is the one bound, not a move in the table
    }
    return QDialog::eventFilter(watched, event);
}

// Handles one key press for the awaited cell; waiting_ must be set, as eventFilter checks. A
// reserved or refused key leaves it set, so the next press is another try, while Escape and a
// successful binding end the wait.
void ControlsDialog::TakeKey(int key, Qt::KeyboardModifiers modifiers) {
    if (IsModifierAlone(key)) {
        return; // the key it modifies follows
    }
    const auto [action, slot] = *waiting_;
    if (key == Qt::Key_Escape) {
        waiting_.reset();
        Say(kHowToChange);
        return;
    }
    // The test looks at the key without its modifiers, so a reserved key is refused together with
    // Shift or Ctrl too.
    if (IsReservedKey(key)) {
        Say(KeyName(QKeyCombination(static_cast<Qt::Key>(key))) +
            " keeps its own meaning in the game; choose another key.");
        return;
    }
    // A default QKeyCombination holds Qt::Key_unknown and no modifiers; binding it is how
    // Backspace empties the slot.
    const QKeyCombination chosen =
        key == Qt::Key_Backspace ? QKeyCombination() : KeyOfEvent(key, modifiers);
    // An empty answer means that the key was bound; otherwise it is the reason to show to the
    // user.
    const QString refusal = bindings_.Bind(action, slot, chosen);
    if (!refusal.isEmpty()) {
        Say(refusal);
        return;
    }
    waiting_.reset();
    ShowKeys();
    Say(kHowToChange);
}

} // namespace corvennel
