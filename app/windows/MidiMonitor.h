#pragma once

#include "device/MidiSystem.h"
#include "scene/NoteNames.h"

#include <QAbstractListModel>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

class QKeyEvent;
class QLabel;
class QListView;
class QPushButton;

namespace nubi {

// One message as the monitor keeps it: what it meant is worked out when it
// came in (the scene may change since), its words only when a row is shown.
struct MonitorEntry {
    qint64 WallMs = 0;  // milliseconds since the epoch
    PackedMessage Message = 0;
    std::int8_t Scene = 1;
    std::int8_t Control = -1;  // control-list entry that sends it; -1 none
};

// The last Capacity messages, oldest first.
class MonitorModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int Capacity = 500;

    explicit MonitorModel(const NoteNames& notes, QObject* parent = nullptr);

    void Append(std::span<const MonitorEntry> entries);
    void Clear();
    const MonitorEntry& At(int row) const;
    // "12:03:04.123  B0 4A 3F  Knob-1 · CC 74 · value 63"
    QString Text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const NoteNames& notes_;
    std::vector<MonitorEntry> ring_;
    int first_ = 0;
    int count_ = 0;
    static constexpr qint64 OffsetRecheckMs = 60'000;
    qint64 offsetCheckedAt_ = std::numeric_limits<qint64>::min() / 2;
    qint64 utcOffsetMs_ = 0;
};

// The MIDI Monitor window: the messages from the device, what each means
// for the scene that was current, with pause and clear.
class MidiMonitor : public QWidget {
    Q_OBJECT

public:
    MidiMonitor(const NoteNames& notes, QWidget* parent);

    // The rows are added, and drawn, at most every RefreshIntervalMs:
    // drawing costs the same for one new row as for a hundred, so a burst is
    // drawn a few times a second, not once per batch. While paused they are
    // held, the newest Capacity of them, and shown on Resume.
    void Add(std::span<const MonitorEntry> entries);
    // Adds what is waiting now; while paused, only updates the count held.
    void Flush();
    static constexpr int RefreshIntervalMs = 100;
    void SetStatus(const QString& text);
    QString Status() const;
    bool Paused() const;
    // "Paused — 8 held"; empty while not paused.
    QString HeldText() const;
    MonitorModel& Model() { return model_; }

    // Shown or hidden: the device's input is held open only while wanted.
    std::function<void(bool visible)> OnVisibility;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PauseToggled(bool paused);
    void ShowHeld();

    MonitorModel model_;
    // While paused: what came in, newest Capacity kept, and how many older ones went.
    std::vector<MonitorEntry> pending_;
    std::uint64_t heldDropped_ = 0;
    QTimer refresh_;
    QListView* list_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* held_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* clear_ = nullptr;
};

}  // namespace nubi
