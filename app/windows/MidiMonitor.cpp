/*
 * Shows the newest MIDI messages in two stages: Add collects them in pending_ and starts a
 * one-shot timer, and Flush hands them to the model in one batch and scrolls to the end. The model
 * is a ring of fixed size that makes a row's text only when the view asks for it. While paused,
 * Flush leaves pending_ alone and updates the held count; Resume sends the held messages on. Both
 * stages keep at most Capacity entries, so a burst cannot make them grow.
 */
#include "app/windows/MidiMonitor.h"

#include "app/SceneWords.h"

#include "scene/MessageLookup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <optional>

namespace nubi {
namespace {

// "HH:mm:ss.zzz" of a local time in milliseconds since the epoch. By hand:
// a QDateTime's conversion asks the C library for the time zone each time,
// which costs more than all the rest of a row.
QString TimeOfDay(qint64 localMs) {
    constexpr qint64 Day = 24 * 60 * 60 * 1000;
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 gives 86,399,999, shown as 23:59:59.999.
    const qint64 ms = ((localMs % Day) + Day) % Day;
    const auto two = [](qint64 value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    // 43,384,123 ms gives 12 hours, 723 % 60 = 3 minutes, 43,384 % 60 = 4 seconds and 123 ms:
    // "12:03:04.123".
    return two(ms / 3'600'000) + QLatin1Char(':') + two(ms / 60'000 % 60) + QLatin1Char(':') + two(ms / 1000 % 60) +
           QLatin1Char('.') + QString::number(ms % 1000).rightJustified(3, QLatin1Char('0'));
}

// Rows drawn as one line of plain text each. The style's own item drawing
// lays every row out for wrapping and eliding, which a burst pays for on
// every redraw.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Sets no font: the painter starts with the view's, so the fixed-width font given to the list
    // applies. The row's size still comes from the base class.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }
};

// The first byte sits in the lowest eight bits: 0x3F4AB0 gives B0 4A 3F.
MessageBytes BytesOf(PackedMessage message) {
    return {static_cast<std::uint8_t>(message), static_cast<std::uint8_t>(message >> 8),
            static_cast<std::uint8_t>(message >> 16)};
}

}  // namespace

// The ring has its full size from the start; first_ and count_ tell which slots hold rows. `notes`
// is kept by reference and must outlive the model.
MonitorModel::MonitorModel(const NoteNames& notes, QObject* parent)
    : QAbstractListModel(parent), notes_(notes), ring_(Capacity) {}

void MonitorModel::Append(std::span<const MonitorEntry> entries) {
    if (entries.empty()) return;
    // The offset of local time, looked up again now and then for a change of
    // summer time while the monitor is open.
    if (const qint64 newest = entries.back().WallMs; newest - offsetCheckedAt_ > OffsetRecheckMs) {
        offsetCheckedAt_ = newest;
        utcOffsetMs_ = qint64(QDateTime::fromMSecsSinceEpoch(newest).offsetFromUtc()) * 1000;
    }
    if (entries.size() > static_cast<std::size_t>(Capacity)) entries = entries.last(Capacity);
    const int added = static_cast<int>(entries.size());
    // The oldest rows make room first, so that the view never holds more
    // than Capacity rows.
    const int removed = std::max(0, count_ + added - Capacity);
    if (removed > 0) {
        beginRemoveRows({}, 0, removed - 1);
        first_ = (first_ + removed) % Capacity;
        count_ -= removed;
        endRemoveRows();
    }
    beginInsertRows({}, count_, count_ + added - 1);
    // count_ is both the next free position and the number of rows, so it grows with each entry
    // written.
    for (const MonitorEntry& entry : entries) ring_[static_cast<std::size_t>((first_ + count_++) % Capacity)] = entry;
    endInsertRows();
}

// The old entries stay in the ring but out of reach, as the count is 0.
void MonitorModel::Clear() {
    beginResetModel();
    first_ = 0;
    count_ = 0;
    endResetModel();
}

// `row` must lie from 0 to count_ - 1: the remainder would turn a larger one into some other slot.
// The reference shows a newer message once Append reuses the slot.
const MonitorEntry& MonitorModel::At(int row) const {
    return ring_[static_cast<std::size_t>((first_ + row) % Capacity)];
}

QString MonitorModel::Text(int row) const {
    const MonitorEntry& entry = At(row);
    const MessageBytes bytes = BytesOf(entry.Message);
    const std::optional<int> control = entry.Control >= 0 ? std::optional<int>(entry.Control) : std::nullopt;
    // The offset is added here, not stored, so a change of it also moves the times of older rows
    // when they are next drawn. Three bytes fill eight characters; shorter texts are padded so
    // that the descriptions line up. The arguments go in together, so a "%1" inside a name is left
    // as it is.
    return QStringLiteral("%1  %2  %3")
        .arg(TimeOfDay(entry.WallMs + utcOffsetMs_), QString::fromStdString(MessageBytesText(bytes)).leftJustified(8),
             QString::fromStdString(DescribeMessage(control, entry.Scene, bytes, notes_, SceneWordUtf8)));
}

// Qt expects a flat list to report no children under a valid row.
int MonitorModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant MonitorModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    return Text(index.row());
}

// model_ is a member and so is destroyed before the base class deletes the child widgets; by then
// it has left its parent's list and is not deleted twice.
MidiMonitor::MidiMonitor(const NoteNames& notes, QWidget* parent) : QWidget(parent, Qt::Window), model_(notes, this) {
    setObjectName(QStringLiteral("MidiMonitor"));
    setWindowTitle(QCoreApplication::translate("nubi::MidiMonitor", "MIDI Monitor"));
    resize(520, 420);

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("MonitorList"));
    list_->setModel(&model_);
    // Rows of one height let the view skip measuring each one: bursts stay cheap.
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new RowDelegate(list_));
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("MonitorStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    held_ = new QLabel(this);
    held_->setObjectName(QStringLiteral("MonitorHeld"));
    held_->setTextFormat(Qt::PlainText);
    held_->hide();

    pause_ = new QPushButton(QCoreApplication::translate("nubi::MidiMonitor", "Pause"), this);
    pause_->setObjectName(QStringLiteral("MonitorPause"));
    pause_->setCheckable(true);
    pause_->setToolTip(QCoreApplication::translate("nubi::MidiMonitor",
                                                   "Holds what arrives until Resume, so that the rows stand still."));
    connect(pause_, &QPushButton::toggled, this, &MidiMonitor::PauseToggled);
    clear_ = new QPushButton(QCoreApplication::translate("nubi::MidiMonitor", "Clear"), this);
    clear_->setObjectName(QStringLiteral("MonitorClear"));
    // Empties both stages; otherwise the messages still waiting would appear at the next Flush. A
    // pause stays on and counts from 0 again.
    connect(clear_, &QPushButton::clicked, this, [this] {
        pending_.clear();
        heldDropped_ = 0;
        model_.Clear();
        ShowHeld();
    });
    // Add trims before it inserts, so pending_ never outgrows this reservation.
    pending_.reserve(MonitorModel::Capacity);
    refresh_.setInterval(RefreshIntervalMs);
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, &MidiMonitor::Flush);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(held_);
    buttons->addWidget(pause_);
    buttons->addWidget(clear_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
}

void MidiMonitor::Add(std::span<const MonitorEntry> entries) {
    if (entries.empty()) return;
    // Only the newest Capacity can be shown.
    constexpr auto capacity = static_cast<std::size_t>(MonitorModel::Capacity);
    const bool paused = Paused();
    // Drops are counted only while paused. With 100 waiting and 520 new, 100 + 520 - 500 = 120 are
    // let go; with 450 and 80, the branch below drops the 30 oldest.
    if (entries.size() >= capacity) {
        if (paused) heldDropped_ += pending_.size() + entries.size() - capacity;
        pending_.clear();
        entries = entries.last(capacity);
    } else if (const std::size_t total = pending_.size() + entries.size(); total > capacity) {
        if (paused) heldDropped_ += total - capacity;
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(total - capacity));
    }
    pending_.insert(pending_.end(), entries.begin(), entries.end());
    // A running timer is left alone: restarting it at each batch would put the redraw off for as
    // long as messages keep coming.
    if (!refresh_.isActive()) refresh_.start();
}

// Stopping the timer first spares a second run when this is called directly. The next Add starts
// it again.
void MidiMonitor::Flush() {
    refresh_.stop();
    if (Paused()) {
        ShowHeld();
        return;
    }
    if (pending_.empty()) return;
    model_.Append(pending_);
    pending_.clear();
    list_->scrollToBottom();
}

QString MidiMonitor::HeldText() const {
    if (!Paused()) return {};
    QString text = QCoreApplication::translate("nubi::MidiMonitor", "Paused — %1 held").arg(pending_.size());
    if (heldDropped_ > 0)
        text += QCoreApplication::translate("nubi::MidiMonitor", ", %1 older ones let go").arg(heldDropped_);
    return text;
}

void MidiMonitor::ShowHeld() {
    const QString text = HeldText();
    if (held_->text() != text) held_->setText(text);
    held_->setVisible(!text.isEmpty());
}

// The button has already changed state when this runs, so on Resume Flush finds Paused() false and
// passes the held messages on, and ShowHeld then hides the label. On Pause, messages still waiting
// for the timer count as held at once.
void MidiMonitor::PauseToggled(bool paused) {
    pause_->setText(paused ? QCoreApplication::translate("nubi::MidiMonitor", "Resume")
                           : QCoreApplication::translate("nubi::MidiMonitor", "Pause"));
    if (!paused) {
        heldDropped_ = 0;
        Flush();
    }
    ShowHeld();
}

void MidiMonitor::keyPressEvent(QKeyEvent* event) {
    // A tool window closes with Escape, as a dialog does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MidiMonitor::SetStatus(const QString& text) { status_->setText(text); }

QString MidiMonitor::Status() const { return status_->text(); }

bool MidiMonitor::Paused() const { return pause_->isChecked(); }

// The callback may be unset, and calling an empty std::function throws, hence the test.
void MidiMonitor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system hides and shows it with a minimised main window.
    if (OnVisibility && !event->spontaneous()) OnVisibility(true);
}

// Closing the window hides it, so Escape ends here too and reports false.
void MidiMonitor::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (OnVisibility && !event->spontaneous()) OnVisibility(false);
}

}  // namespace nubi
