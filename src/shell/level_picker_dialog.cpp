/*
 * Offers levels as a grid of labelled pictures beside a field for the number. The field holds the
 * answer: choosing a picture only copies its level there, and ChosenText reads the field back, so
 * a typed number and a picked one take the same way out. The dialog can close by accepting, by
 * cancelling, or by asking for the plain prompt, which is a rejection with a flag set.
 */
#include "shell/level_picker_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvennel {

namespace {

// The pictures are shown twice their size, each of their pixels a block.
constexpr int kPictureScale = 2;
// The list's room: five pictures across, three rows down.
constexpr int kListWidth = 5 * 100 + 30;
constexpr int kListHeight = 3 * 170;

// A maze without a picture gets the plain dark grey square, so its icon is as large as the others
// and the grid stays even.
QIcon IconOf(const std::optional<MazePicture>& picture) {
    QImage image(MazePicture::kSide, MazePicture::kSide, QImage::Format_RGB888);
    image.fill(QColor(0x30, 0x30, 0x30));
    if (picture) {
        for (int y = 0; y < MazePicture::kSide; ++y) {
            for (int x = 0; x < MazePicture::kSide; ++x) {
                const Pixel24 pixel = picture->At(x, y);
                image.setPixelColor(x, y, QColor(pixel.Red, pixel.Green, pixel.Blue));
            }
        }
    }
    // scaled uses Qt's fast transformation by default, which repeats pixels instead of blending
    // them; that keeps the blocks sharp.
    return QIcon(QPixmap::fromImage(image.scaled(image.size() * kPictureScale)));
}

QString LabelOf(const MazeListEntry& maze) {
    QString label = QString("Level %1").arg(maze.Level);
    if (maze.Own) {
        label += "\n(yours)";
    }
    if (!maze.Picture) {
        label += "\n(unreadable)";
    }
    return label;
}

} // namespace

LevelPickerDialog::LevelPickerDialog(const LevelPickRequest& request, QWidget* parent)
    : QDialog(parent) {
    setObjectName("LevelPicker");
    setWindowTitle(QString::fromStdString(request.title));
    list_ = new QListWidget(this);
    list_->setObjectName("LevelList");
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(MazePicture::kSide, MazePicture::kSide) * kPictureScale);
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setMinimumSize(kListWidth, kListHeight);
    for (const MazeListEntry& maze : request.levels) {
        auto* item = new QListWidgetItem(IconOf(maze.Picture), LabelOf(maze), list_);
        // The number travels with the item, so the handlers below need not parse it out of the
        // label.
        item->setData(Qt::UserRole, int{maze.Level});
    }
    number_ = new QLineEdit(QString::number(request.offered), this);
    number_->setObjectName("LevelNumber");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* prompt = buttons->addButton("Type a Number...", QDialogButtonBox::ActionRole);
    prompt->setObjectName("TypeNumber");

    auto* form = new QFormLayout;
    form->addRow("Level:", number_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The current item can become none, and the field then keeps its text.
        if (item) {
            number_->setText(QString::number(item->data(Qt::UserRole).toInt()));
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The number is copied again because a double click on the item already current changes
        // nothing there: pick level 7, type 12, double-click 7, and the field would still say 12.
        number_->setText(QString::number(item->data(Qt::UserRole).toInt()));
        accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(prompt, &QPushButton::clicked, this, [this] {
        // Set before closing, since the result is the same as for Cancel and only this flag tells
        // the two apart.
        wantsPrompt_ = true;
        reject();
    });
    number_->setFocus();
    number_->selectAll();
}

// The text is as typed, possibly empty or not a number; reading it is up to the caller.
std::string LevelPickerDialog::ChosenText() const {
    return number_->text().toStdString();
}

} // namespace corvennel
