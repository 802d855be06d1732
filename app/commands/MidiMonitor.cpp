/*
 * Shows incoming messages as lines of text in a window of its own and keeps the latest of them in
 * a fixed ring. Add passes a batch to the model's Append, which drops old rows to make room, and
 * then scrolls the list to its end. The text of a row is made when the view asks for it, so a
 * burst costs little more than copying its entries. The ring's first_ and count_ carry the whole
 * state: row 0 is the oldest entry and sits at first_.
 */
#include "app/commands/MidiMonitor.h"

#include "scene/MessageLookup.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

namespace nubi {
namespace {

// The first byte is in the lowest eight bits: 0x643C90 gives 90, 3C, 64.
MessageBytes BytesOf(PackedMessage message) {
    return {static_cast<std::uint8_t>(message), static_cast<std::uint8_t>(message >> 8),
            static_cast<std::uint8_t>(message >> 16)};
}

}  // namespace

MonitorModel::MonitorModel(const NoteNames& notes, QObject* parent)
    : QAbstractListModel(parent), notes_(notes), ring_(Capacity) {}

// Of a batch larger than the ring only the last Capacity entries are taken, so added never exceeds
// Capacity and removed never exceeds count_. With a Capacity of 5, 4 rows held and 3 new ones, 2
// rows go, 2 stay and 3 are added.
void MonitorModel::Append(std::span<const MonitorEntry> entries) {
    if (entries.empty()) return;
    if (entries.size() > static_cast<std::size_t>(Capacity)) entries = entries.last(Capacity);
    const int added = static_cast<int>(entries.size());
    // The oldest rows make room first, so that the view never holds more
    // than Capacity rows.
    const int removed = std::max(0, count_ + added - Capacity);
    if (removed > 0) {
        beginRemoveRows({}, 0, removed - 1);
        // Removing moves the start of the ring on; the old entries stay in their slots until new
        // ones overwrite them.
        first_ = (first_ + removed) % Capacity;
        count_ -= removed;
        endRemoveRows();
    }
    beginInsertRows({}, count_, count_ + added - 1);
    // count_ grows within the index, so each entry lands in the slot after the newest one and
    // wraps at the ring's end.
    for (const MonitorEntry& entry : entries) ring_[static_cast<std::size_t>((first_ + count_++) % Capacity)] = entry;
    endInsertRows();
}

void MonitorModel::Clear() {
    beginResetModel();
    first_ = 0;
    count_ = 0;
    endResetModel();
}

// The row must lie in 0..count_ - 1. The reference is to a ring slot, which a later Append can
// overwrite.
const MonitorEntry& MonitorModel::At(int row) const {
    return ring_[static_cast<std::size_t>((first_ + row) % Capacity)];
}

QString MonitorModel::Text(int row) const {
    const MonitorEntry& entry = At(row);
    const MessageBytes bytes = BytesOf(entry.Message);
    // A negative Control means that the entry has none.
    const std::optional<int> control = entry.Control >= 0 ? std::optional<int>(entry.Control) : std::nullopt;
    const QString time = QDateTime::fromMSecsSinceEpoch(entry.WallMs).toString(QStringLiteral("HH:mm:ss.zzz"));
    // One arg call with three strings fills the places in a single pass, so a "%1" within a
    // description stays as it is. The padding lines up the descriptions in the fixed-width font.
    return QStringLiteral("%1  %2  %3")
        .arg(time, QString::fromStdString(MessageBytesText(bytes)).leftJustified(8),
             QString::fromStdString(DescribeMessage(control, entry.Scene, bytes, notes_)));
}

int MonitorModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant MonitorModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    return Text(index.row());
}

// Qt::Window gives it a frame of its own although it has a parent.
MidiMonitor::MidiMonitor(const NoteNames& notes, QWidget* parent) : QWidget(parent, Qt::Window), model_(notes, this) {
    setObjectName(QStringLiteral("MidiMonitor"));
    setWindowTitle(QStringLiteral("MIDI Monitor"));
    resize(520, 420);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("MonitorList"));
    list_->setModel(&model_);
    // Rows of one height let the view skip measuring each one: bursts stay cheap.
    list_->setUniformItemSizes(true);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("MonitorStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    pause_ = new QPushButton(QStringLiteral("Pause"), this);
    pause_->setObjectName(QStringLiteral("MonitorPause"));
    // The button's checked state is the pause flag itself; Paused reads it, so no signal is
    // connected.
    pause_->setCheckable(true);
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    clear_->setObjectName(QStringLiteral("MonitorClear"));
    connect(clear_, &QPushButton::clicked, this, [this] { model_.Clear(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(pause_);
    buttons->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

// Entries that come during a pause are dropped, not kept for later.
void MidiMonitor::Add(std::span<const MonitorEntry> entries) {
    if (Paused() || entries.empty()) return;
    model_.Append(entries);
    list_->scrollToBottom();
}

void MidiMonitor::SetStatus(const QString& text) { status_->setText(text); }

QString MidiMonitor::Status() const { return status_->text(); }

bool MidiMonitor::Paused() const { return pause_->isChecked(); }

void MidiMonitor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system hides and shows it with a minimised main window.
    if (OnVisibility && !event->spontaneous()) OnVisibility(true);
}

void MidiMonitor::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (OnVisibility && !event->spontaneous()) OnVisibility(false);
}

}  // namespace nubi
