/*
 * Puts the editor's questions to the user in modal Qt dialogs over parent_, so each call returns
 * only once its box is closed. Text is converted between std::string in UTF-8 and QString on the
 * way in and out. A cancelled box gives std::nullopt where a value was asked for, and No or Cancel
 * where a button was.
 */
#include "shell/edit_maze_dialogs.h"

#include "shell/generate_maze_dialog.h"
#include "shell/level_picker_dialog.h"
#include "shell/qt_colour.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace corvennel {

std::optional<std::string> QtEditMazeDialogs::AskText(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& preset) {
    // getText returns an empty string on Cancel, but also when an empty line is accepted. Only
    // `ok` tells them apart, so callers can get an empty text as a real answer.
    bool ok = false;
    const QString text = QInputDialog::getText(&parent_, QString::fromStdString(title),
                                               QString::fromStdString(prompt), QLineEdit::Normal,
                                               QString::fromStdString(preset), &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text.toStdString();
}

// The list can end in three ways: accepted with a level, left for the plain prompt, or cancelled.
// WantsPrompt() is looked at only when the dialog was not accepted, and the prompt's own answer or
// cancel then becomes the result.
std::optional<std::string> QtEditMazeDialogs::AskLevel(const LevelPickRequest& request) {
    LevelPickerDialog dialog(request, &parent_);
    if (dialog.exec() == QDialog::Accepted) {
        return dialog.ChosenText();
    }
    if (dialog.WantsPrompt()) {
        return AskText(request.prompt, request.title, request.preset);
    }
    return std::nullopt;
}

std::optional<MazeToGenerate> QtEditMazeDialogs::AskMazeToGenerate(const MazeToGenerate& last) {
    GenerateMazeDialog dialog(last, &parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Chosen();
}

void QtEditMazeDialogs::ShowMessage(const std::string& text, const std::string& title) {
    QMessageBox::information(&parent_, QString::fromStdString(title), QString::fromStdString(text));
}

std::optional<std::int32_t> QtEditMazeDialogs::AskColour(std::int32_t current) {
    const QColor chosen = QColorDialog::getColor(QtColour(current), &parent_);
    // Cancel gives an invalid colour, which has to be caught before packing: its red, green and
    // blue are all 0, so it would pass for black.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return PackedColour(chosen);
}

// Any result other than Yes counts as No, so closing the box does not agree to the question.
bool QtEditMazeDialogs::AskYesNo(const std::string& question, const std::string& title) {
    return QMessageBox::question(
               &parent_, QString::fromStdString(title), QString::fromStdString(question),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

UnsavedChanges QtEditMazeDialogs::AskSaveChanges(const std::string& question,
                                                 const std::string& title) {
    switch (QMessageBox::question(
        &parent_, QString::fromStdString(title), QString::fromStdString(question),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save: return UnsavedChanges::Save;
    case QMessageBox::Discard: return UnsavedChanges::Discard;
    default: return UnsavedChanges::Cancel; // Escape and the close box cancel too
    }
}

} // namespace corvennel
