#pragma once

#include "device/DeviceLink.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace nubi {

// A small window over the main one while the device is read or written: what
// is happening, in words, and how far it has got. No event loop runs during
// a transfer, so it paints itself at every change.
class TransferProgress : public QWidget {
    Q_OBJECT

public:
    explicit TransferProgress(QWidget* window);

    // Shown at 0 % before a transfer, while the window system may still
    // catch up; from then on it only repaints itself.
    void Begin(DeviceLink::Step step);
    void Start(DeviceLink::Step step);
    void SetPercent(int percent);
    // Hidden once the command is done, before it reports.
    void End();

    // "Sending scenes to the device… 44 %".
    QString Text() const;
    static QString PhaseText(DeviceLink::Step step);

private:
    void ShowText();

    QWidget* window_;
    QLabel* text_;
    QProgressBar* bar_;
    DeviceLink::Step step_ = DeviceLink::Step::Read;
};

}  // namespace nubi
