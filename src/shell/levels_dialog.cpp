/*
 * Shows levels in a table and keeps the one the player picks. Each row carries its level number as
 * data, and the list's itemActivated signal is the single way to choose: its handler stores the
 * number and accepts the dialog. Cancelling leaves the choice empty.
 */
#include "shell/levels_dialog.h"

#include "game/play_time.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvennel {

namespace {

QTreeWidgetItem* LevelRow(const LevelListEntry& entry) {
    auto* row = new QTreeWidgetItem(
        QStringList{QString::number(entry.level), entry.own ? "Your own" : "Shipped",
                    entry.bestTime ? "Finished" : "",
                    entry.bestTime ? QString::fromStdString(PlayTimeText(*entry.bestTime)) : "-"});
    // The number is stored apart from the column's text, so the choice does not depend on how the
    // row is displayed.
    row->setData(0, Qt::UserRole, entry.level);
    row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

} // namespace

LevelsDialog::LevelsDialog(const std::vector<LevelListEntry>& levels, std::int16_t current,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmLevels");
    setWindowTitle("Levels");
    list_ = new QTreeWidget(this);
    list_->setObjectName("lstLevels");
    list_->setHeaderLabels({"Level", "Kind", "Finished", "Best time"});
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    for (const LevelListEntry& entry : levels) {
        QTreeWidgetItem* row = LevelRow(entry);
        list_->addTopLevelItem(row);
        // The first row is taken as a fallback and gives way to a match further down. With levels
        // 3, 5 and 8 and 5 current, row 3 is chosen, then row 5, and 8 changes nothing; with 6
        // current, row 3 stays.
        if (entry.level == current || list_->currentItem() == nullptr) {
            list_->setCurrentItem(row);
        }
    }
    // Widths are measured from the contents, so this has to follow the filling of the rows.
    for (int column = 0; column < list_->columnCount(); ++column) {
        list_->resizeColumnToContents(column);
    }
    // Enter and a double click both activate the row.
    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row) {
        chosen_ = static_cast<std::int16_t>(row->data(0, Qt::UserRole).toInt());
        accept();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* play = buttons->addButton("Play", QDialogButtonBox::AcceptRole);
    play->setObjectName("cmdPlay");
    play->setEnabled(!levels.empty());
    // Play sends the list's own signal, so it runs the handler above. The button box's accepted
    // signal is left unconnected: with no current row the dialog stays open instead of closing
    // without a choice.
    connect(play, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* row = list_->currentItem()) {
            emit list_->itemActivated(row, 0);
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(360, 380);
}

} // namespace corvennel
