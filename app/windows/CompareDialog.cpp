/*
 * Lists the settings in which the editor's scenes differ from those of a device or a file, and can
 * hand over a bank that takes the other side's values. Recompute compares the two banks and, when
 * the result has changed, stores it in rows_ and lets Fill rebuild the table and the summary.
 * Table row n stands for rows_[n]; RowSelected and WithOtherValues rely on that to get from a
 * selection back to a setting. The dialog doesn't write to the editor's bank itself: changed
 * values leave through the takeValues hook, and a selected row is reported through showControl.
 */
#include "app/windows/CompareDialog.h"

#include "app/SceneWords.h"
#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace nubi {
namespace {

// Tells Recompute whether a row still says the same, values included, so that an unchanged list
// need not be filled in again.
bool SameRow(const Difference& a, const Difference& b) {
    return a.Scene == b.Scene && a.ListIndex == b.ListIndex && a.Field == b.Field && a.Setting == b.Setting &&
           a.ValueA == b.ValueA && a.ValueB == b.ValueB;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A name as the scene name field shows it: the zero bytes the device pads
// its names with are left off the end.
QString ShownName(QString quoted) {
    const QString pad = QStringLiteral("\\x00\"");
    while (quoted.endsWith(pad)) quoted.replace(quoted.size() - pad.size(), pad.size(), QStringLiteral("\""));
    return quoted;
}

// Takes the other record's name. The device keeps no length and pads its
// names with zero bytes, which then do not count towards the length.
void TakeName(SceneRecord& target, const SceneRecord& source, CompareDialog::Other kind) {
    target.SceneName = source.SceneName;
    target.NameLength = source.NameLength;
    if (kind != CompareDialog::Other::Device) return;
    // The length runs to the first zero byte: LIVE followed by zeros gives 4. With no zero in the
    // name, find() returns the end and the full size is the length.
    const auto end = std::find(source.SceneName.begin(), source.SceneName.end(), '\0');
    target.NameLength = static_cast<std::uint8_t>(end - source.SceneName.begin());
}

}  // namespace

// Returns a bank of its own, so the editor's bank keeps its values even when the comparison needs
// the device's form of it.
SceneBank ComparedEditorBank(const SceneBank& editor, CompareDialog::Other kind) {
    return kind == CompareDialog::Other::Device ? AsDeviceHoldsIt(editor) : editor;
}

// Tries the right side, then the left, then the space below the picture. QRect::right() is the
// last pixel inside: a window covering 100 to 1099 and a dialog 640 wide end at 1739, which fits a
// work area ending at 1919, so the dialog starts at 1100.
QRect PlaceBeside(const QRect& window, const QRect& picture, const QSize& size, const QRect& workArea) {
    // The inner max() keeps the upper limit from falling below the lower one, which clamp() does
    // not allow. A dialog taller than the work area therefore starts at its top.
    const int top =
        std::clamp(window.top(), workArea.top(), std::max(workArea.top(), workArea.bottom() + 1 - size.height()));
    if (window.right() + size.width() <= workArea.right()) return {QPoint(window.right() + 1, top), size};
    if (window.left() - size.width() >= workArea.left()) return {QPoint(window.left() - size.width(), top), size};
    // No room at the sides: over the lower part of the window, where the
    // panels are, not over the picture that the outlines explain.
    const int below = std::max(picture.bottom() + 1, workArea.top());
    // Cuts the height to what is left under the picture, but never below one pixel.
    const int height = std::max(1, std::min(size.height(), workArea.bottom() + 1 - below));
    const int left =
        std::clamp(window.left(), workArea.left(), std::max(workArea.left(), workArea.right() + 1 - size.width()));
    return {left, below, size.width(), height};
}

void ShowBeside(QWidget* dialog, QWidget* window, const QRect& picture) {
    const QScreen* screen = window->screen();
    if (!screen) {
        dialog->show();
        return;
    }
    // The dialog's frame is not known before it is shown; the window's serves.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // The thickness of the window's frame on each side, taken as the difference between its outer
    // and inner rectangles.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    // PlaceBeside works with outer sizes, while resize() takes the inner one, so the margins are
    // added here and taken off again below. With margins of 8, 31, 8 and 8, a dialog of 640 by 360
    // is placed as 656 by 399.
    const QSize size = dialog->size().grownBy(margins);
    const QRect pictureOnScreen(window->mapToGlobal(picture.topLeft()), picture.size());
    const QRect place = PlaceBeside(frame, pictureOnScreen, size, screen->availableGeometry());
    dialog->resize(place.size().shrunkBy(margins));
    dialog->move(place.topLeft());
    dialog->show();
}

CompareDialog::CompareDialog(const SceneBank& editor, SceneBank other, Other kind, const NoteNames& notes, Hooks hooks,
                             QWidget* parent)
    : QDialog(parent), editor_(editor), other_(std::move(other)), kind_(kind), notes_(notes), hooks_(std::move(hooks)) {
    const bool device = kind == Other::Device;
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(device ? QCoreApplication::translate("nubi::CompareDialog", "Compare with Device")
                          : QCoreApplication::translate("nubi::CompareDialog", "Compare with File"));
    setModal(false);

    summary_ = new QLabel(this);
    summary_->setTextFormat(Qt::PlainText);
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("Differences"));
    table_->setHorizontalHeaderLabels({QCoreApplication::translate("nubi::CompareDialog", "Scene"),
                                       QCoreApplication::translate("nubi::CompareDialog", "Control"),
                                       QCoreApplication::translate("nubi::CompareDialog", "Setting"),
                                       QCoreApplication::translate("nubi::CompareDialog", "Editor"),
                                       device ? QCoreApplication::translate("nubi::CompareDialog", "Device")
                                              : QCoreApplication::translate("nubi::CompareDialog", "File")});
    // Whole rows have to be selected, because selectedRows() returns only rows with every column
    // selected.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);

    auto* buttons = new QDialogButtonBox(this);
    use_ = buttons->addButton(device ? QCoreApplication::translate("nubi::CompareDialog", "Use Device Values")
                                     : QCoreApplication::translate("nubi::CompareDialog", "Use File Values"),
                              QDialogButtonBox::ActionRole);
    use_->setObjectName(QStringLiteral("UseValues"));
    close_ =
        buttons->addButton(QCoreApplication::translate("nubi::CompareDialog", "Close"), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("Close"));
    use_->setToolTip(QCoreApplication::translate(
        "nubi::CompareDialog", "Takes the values of the selected rows, or of all rows when none is selected."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(640, 360);

    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // The button has the action role, so the dialog stays open after the values are handed over.
    connect(use_, &QPushButton::clicked, this, [this] { hooks_.takeValues(WithOtherValues()); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, &CompareDialog::RowSelected);
    // Comes last because Fill writes to the summary, the table and the use button, which must
    // exist by then.
    Recompute();
}

void CompareDialog::Recompute() {
    std::vector<Difference> rows = CompareBanks(ComparedEditorBank(editor_, kind_), other_, notes_);
    // An unchanged list leaves the table alone, and with it the user's selection. filled_ lets the
    // first call through even when nothing differs; otherwise two empty lists would match and the
    // summary would stay blank.
    if (filled_ && std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(), SameRow)) return;
    filled_ = true;
    rows_ = std::move(rows);
    Fill();
}

void CompareDialog::Fill() {
    // Keeps itemSelectionChanged, and so RowSelected, from firing while the rows are being
    // replaced.
    const QSignalBlocker quiet(table_);
    table_->clearSelection();
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const Difference& d = rows_[static_cast<std::size_t>(row)];
        // A row without a Field that carries the name caption holds a quoted scene name; its
        // padding is trimmed, and it doesn't go through SceneWord as other values do.
        const bool name = !d.Field && d.Setting == SceneNameCaption;
        const QString a = name ? ShownName(Text(d.ValueA)) : SceneWord(d.ValueA);
        const QString b = name ? ShownName(Text(d.ValueB)) : SceneWord(d.ValueB);
        const QString cells[] = {QString::number(d.Scene), EntryWord(d.ListIndex), SceneWord(d.Setting), a, b};
        // The table owns its items and deletes the one that a new item replaces.
        for (int column = 0; column < 5; ++column) table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    const QString other = kind_ == Other::Device ? QCoreApplication::translate("nubi::CompareDialog", "device")
                                                 : QCoreApplication::translate("nubi::CompareDialog", "file");
    if (rows_.empty())
        summary_->setText(
            QCoreApplication::translate("nubi::CompareDialog", "The editor and the %1 hold the same settings.")
                .arg(other));
    else if (rows_.size() == 1)
        summary_->setText(
            QCoreApplication::translate("nubi::CompareDialog", "1 setting differs between the editor and the %1.")
                .arg(other));
    else
        summary_->setText(
            QCoreApplication::translate("nubi::CompareDialog", "%1 settings differ between the editor and the %2.")
                .arg(rows_.size())
                .arg(other));
    // The summary is written afresh on each fill, so the note is added again each time, on a line
    // of its own.
    if (!note_.isEmpty()) summary_->setText(summary_->text() + QLatin1Char('\n') + note_);
    use_->setEnabled(!rows_.empty());
}

void CompareDialog::SetNote(const QString& note) {
    note_ = note;
    // Calls Fill directly, since Recompute would return early when the rows are unchanged. This
    // also clears the selection.
    Fill();
}

std::vector<int> CompareDialog::DifferingEntries(int scene) const {
    // The set drops repeats and sorts: a control with three differing settings in the scene is
    // returned once.
    std::set<int> entries;
    for (const Difference& d : rows_)
        if (d.Scene == scene) entries.insert(d.ListIndex);
    return {entries.begin(), entries.end()};
}

SceneBank CompareDialog::WithOtherValues() const {
    // Starts from the editor's own bank, not from the form used for comparing, so settings outside
    // the chosen rows stay exactly as the editor has them.
    SceneBank bank = editor_;
    std::vector<std::size_t> chosen;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        chosen.push_back(static_cast<std::size_t>(index.row()));
    if (chosen.empty())
        for (std::size_t row = 0; row < rows_.size(); ++row) chosen.push_back(row);
    for (const std::size_t row : chosen) {
        if (row >= rows_.size()) continue;
        const Difference& d = rows_[row];
        SceneRecord& target = bank[d.Scene];
        const SceneRecord& source = other_[d.Scene];
        // A row with a Field copies just that one value of the control; a row without one stands
        // for the scene's name, whose length has to be taken along.
        if (d.Field)
            *ControlValue(target, d.ListIndex, *d.Field) = *ControlValue(source, d.ListIndex, *d.Field);
        else
            TakeName(target, source, kind_);
    }
    return bank;
}

void CompareDialog::RowSelected() {
    const QList<QModelIndex> selected = table_->selectionModel()->selectedRows();
    // Only a single selected row points to one control; with none or several, nothing is reported.
    if (selected.size() != 1) return;
    const auto row = static_cast<std::size_t>(selected.front().row());
    if (row < rows_.size()) hooks_.showControl(rows_[row].Scene, rows_[row].ListIndex);
}

}  // namespace nubi
