/*
 * Turns a mapping report into rows of text, scene and list entry, and lists them in a dialog that
 * stays open beside the main window. Recompute replaces the rows and the list items together, so
 * an item's position is also its index in rows_; RowSelected relies on that to pass the chosen
 * scene and entry to ShowControl.
 */
#include "app/windows/MappingsDialog.h"

#include "app/SceneWords.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nubi {

// A clash of entries 4 and 9 gives one row that points to entry 4; a clash that names no entry
// falls back to 0.
std::vector<MappingsDialog::Row> MappingRows(const MappingReport& report) {
    std::vector<MappingsDialog::Row> rows;
    for (const Clash& clash : report.Clashes)
        rows.push_back({QString::fromStdString(ClashText(clash, SceneWordUtf8)), clash.Scene,
                        clash.ListIndexes.empty() ? 0 : clash.ListIndexes.front()});
    for (const OutOfRange& value : report.OutOfRangeValues)
        rows.push_back({QString::fromStdString(OutOfRangeText(value, SceneWordUtf8)), value.Scene, value.ListIndex});
    return rows;
}

MappingsDialog::MappingsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MappingsDialog"));
    setWindowTitle(QCoreApplication::translate("nubi::MappingsDialog", "Check Mappings"));
    setModal(false);

    summary_ = new QLabel(this);
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("MappingRows"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QDialogButtonBox(this);
    close_ =
        buttons->addButton(QCoreApplication::translate("nubi::MappingsDialog", "Close"), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 300);

    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemSelectionChanged, this, &MappingsDialog::RowSelected);
}

void MappingsDialog::Recompute(const MappingReport& report) {
    std::vector<Row> rows = MappingRows(report);
    // rows_ starts empty, so without filled_ a first report with no findings would look unchanged
    // and the summary would stay blank.
    if (filled_ && rows == rows_) return;
    filled_ = true;
    rows_ = std::move(rows);
    // Clearing a list with a selected row signals a selection change; blocked until the method
    // returns, it cannot reach RowSelected during the rebuild.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Row& row : rows_) list_->addItem(row.text);
    if (rows_.empty())
        summary_->setText(
            QCoreApplication::translate("nubi::MappingsDialog",
                                        "No two controls of a scene send the same message, and every value lies "
                                        "within its range."));
    else
        summary_->setText(QCoreApplication::translate("nubi::MappingsDialog", "Select a row to show its control."));
}

void MappingsDialog::RowSelected() {
    const int row = list_->currentRow();
    // Deselecting a row signals too and can leave it the current one, hence the look at the
    // selected items as well.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || list_->selectedItems().isEmpty()) return;
    const Row& chosen = rows_[static_cast<std::size_t>(row)];
    // Both numbers go by value, so a Recompute started from the callback may replace rows_ without
    // changing them.
    ShowControl(chosen.scene, chosen.entry);
}

}  // namespace nubi
