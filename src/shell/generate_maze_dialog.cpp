/*
 * Builds a form for a maze's layout, seed and size, filled in with the last choice. OK and Cancel
 * only close the dialog; Chosen reads whatever the widgets hold, so the result code tells whether
 * to use it.
 */
#include "shell/generate_maze_dialog.h"

#include "maze_generator.h"
#include "maze_layout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <limits>

namespace corvennel {

GenerateMazeDialog::GenerateMazeDialog(const MazeToGenerate& last, QWidget* parent)
    : QDialog(parent) {
    setObjectName("GenerateMaze");
    setWindowTitle("Generate Maze");
    layout_ = new QComboBox(this);
    layout_->setObjectName("Layout");
    for (const auto& [name, layout] : tool::kLayoutNames) {
        // The name goes in with its length, so it need not end in a null character.
        layout_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
    // A layout that is not in the list leaves the first entry chosen.
    layout_->setCurrentText(QString::fromStdString(last.Layout));
    seed_ = new QSpinBox(this);
    seed_->setObjectName("Seed");
    // A spin box holds an int, which bounds the seeds offered here although Chosen returns 64-bit
    // ones.
    seed_->setRange(0, std::numeric_limits<int>::max());
    seed_->setValue(static_cast<int>(last.Seed));
    size_ = new QSpinBox(this);
    size_->setObjectName("Size");
    // The generator makes odd sides: an even one comes out one smaller.
    size_->setRange(tool::kMinMazeSize, tool::kMaxMazeSize);
    // Steps of two keep an odd size odd, 21 going to 23, but an even one can still be typed.
    size_->setSingleStep(2);
    size_->setValue(last.Size);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow("Layout:", layout_);
    form->addRow("Seed:", seed_);
    form->addRow("Size in cells:", size_);
    form->addRow(buttons);
}

MazeToGenerate GenerateMazeDialog::Chosen() const {
    return {layout_->currentText().toStdString(), static_cast<std::uint64_t>(seed_->value()),
            size_->value()};
}

} // namespace corvennel
