#include "app/TFormMain.h"

#include "app/ErrorReport.h"
#include "app/FormMainUi.h"
#include "app/commands/About.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/DeviceFollow.h"
#include "device/MidiSystem.h"

#include <QAction>
#include <QCloseEvent>
#include <QSettings>

namespace nubi {
namespace {

const QString FollowKey = QStringLiteral("Device/Follow");

// Following lets the device's input go while a transfer has the ports, and
// takes it again afterwards, however the transfer ends.
class TransferRuns {
public:
    explicit TransferRuns(DeviceFollow& follow) : follow_(follow) { follow_.Suspend(); }
    ~TransferRuns() { follow_.Resume(); }
    TransferRuns(const TransferRuns&) = delete;
    TransferRuns& operator=(const TransferRuns&) = delete;

private:
    DeviceFollow& follow_;
};

}  // namespace

// Made at the first device command, so that a window that never talks to the
// device never opens the MIDI system.
MidiSystem& TFormMain::Midi() {
    if (options_.midi) return *options_.midi;
    if (!ownMidi_ && options_.midiFactory) ownMidi_ = options_.midiFactory();
    if (!ownMidi_) ownMidi_ = std::make_unique<NoMidiSystem>();
    return *ownMidi_;
}

DeviceCommands& TFormMain::Devices() {
    if (!devices_) {
        devices_ = std::make_unique<DeviceCommands>(
            document_, defaults_, prompts_, Midi(), this, ui_->ProgressBar1, [this] { ControlListClick(); },
            [this] { return files_.OfferToSave(); });
    }
    return *devices_;
}

void TFormMain::FollowDevice1Click(bool checked) {
    QSettings().setValue(FollowKey, checked);
    follow_->SetFollowing(checked, true);
}

void TFormMain::MIDIMonitor1Click() { follow_->ShowMonitor(); }

void TFormMain::RestoreFollowDevice() {
    if (!QSettings().value(FollowKey, false).toBool()) return;
    ui_->FollowDevice1->setChecked(true);
    follow_->SetFollowing(true, false);
}

void TFormMain::New1Click() { files_.New1Click(); }

void TFormMain::Open1Click() { files_.Open1Click(); }

void TFormMain::Save1Click() { files_.Save1Click(); }

void TFormMain::Saveas1Click() { files_.Saveas1Click(); }

void TFormMain::OpenFile(const QString& fileName) {
    RunReported(this, prompts_, [&] { files_.OpenFile(fileName); });
}

// The question about unsaved changes is the close event's, so that the
// title bar's close button asks it too.
void TFormMain::Quit1Click() { close(); }

void TFormMain::Copy1Click() { clipboard_.Copy(SelectedKind, SelectedEntry(), document_.Current()); }

void TFormMain::Peast1Click() {
    if (clipboard_.Paste(SelectedKind, SelectedEntry(), document_.Current())) ControlListClick();
}

void TFormMain::ReadSceneData1Click() {
    const TransferRuns transfer(*follow_);
    Devices().ReadSceneData1Click();
}

void TFormMain::SendSceneData1Click() {
    const TransferRuns transfer(*follow_);
    Devices().SendSceneData1Click();
}

void TFormMain::About1Click() { ShowAbout(this); }

void TFormMain::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunReported(this, prompts_, [&] { mayClose = files_.OfferToSave(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

}  // namespace nubi
