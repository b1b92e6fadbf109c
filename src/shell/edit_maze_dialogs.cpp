#include "shell/edit_maze_dialogs.h"

#include "shell/qt_colour.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace corvennel {

std::optional<std::string> QtEditMazeDialogs::AskText(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& preset) {
    bool ok = false;
    const QString text = QInputDialog::getText(&parent_, QString::fromStdString(title),
                                               QString::fromStdString(prompt), QLineEdit::Normal,
                                               QString::fromStdString(preset), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text.toStdString();
}

void QtEditMazeDialogs::ShowMessage(const std::string& text, const std::string& title) {
    QMessageBox::information(&parent_, QString::fromStdString(title), QString::fromStdString(text));
}

std::optional<std::int32_t> QtEditMazeDialogs::AskColour(std::int32_t current) {
    const QColor chosen = QColorDialog::getColor(QtColour(current), &parent_);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return PackedColour(chosen);
}

} // namespace corvennel
