/*
 * Puts up the game's messages and text questions as Qt boxes and waits for the player. Each
 * function takes a PlayHold for its whole length, since exec() runs an event loop of its own until
 * the box closes.
 */
#include "shell/message_boxes.h"

#include <QInputDialog>
#include <QMessageBox>

namespace corvennel {

void MessageBoxes::ShowMessage(const std::string& text, const std::string& title,
                               MessageIcon icon) {
    const PlayHold hold(loop_);
    QMessageBox box(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok, &parent_);
    box.exec();
}

std::optional<std::string> MessageBoxes::AskText(const std::string& prompt,
                                                 const std::string& title,
                                                 const std::string& preset) {
    const PlayHold hold(loop_);
    QInputDialog box(&parent_);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QString::fromStdString(title));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(preset));
    // Cancel, Escape and closing the box give no value, whereas OK on an empty field gives an
    // empty string.
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue().toStdString();
}

} // namespace corvennel
