/*
 * Carries out the main window's menu commands by passing them to the file, clipboard, device and
 * follow objects. Commands that change the bank run inside history_.Record, so that each becomes
 * one undo step. The device commands and the MIDI system behind them are set up on first use and
 * then kept, and reading or sending scenes holds a TransferRuns on follow_ until the command
 * returns.
 */
#include "app/TFormMain.h"

#include "app/EditorSettings.h"
#include "app/ErrorReport.h"
#include "app/FormMainUi.h"
#include "app/SceneWords.h"
#include "app/commands/Comparison.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/DeviceFollow.h"
#include "app/windows/About.h"
#include "device/MidiSystem.h"
#include "scene/ControlMap.h"

#include "scene/MappingCheck.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>

namespace nubi {

// Made at the first device command, so that a window that never talks to the
// device never opens the MIDI system.
MidiSystem& TFormMain::Midi() {
    // A system supplied in the options wins and is not owned here. Otherwise the factory is tried,
    // and NoMidiSystem stands in when there is no factory or it returns null, so there is a system
    // to return in each case.
    if (options_.midi) return *options_.midi;
    if (!ownMidi_ && options_.midiFactory) ownMidi_ = options_.midiFactory();
    if (!ownMidi_) ownMidi_ = std::make_unique<NoMidiSystem>();
    return *ownMidi_;
}

DeviceCommands& TFormMain::Devices() {
    if (!devices_) {
        // The hooks read the window when they run, so a later change of the Verify After Send tick
        // is seen.
        devices_ = std::make_unique<DeviceCommands>(
            document_, defaults_, prompts_, Midi(), this, ui_->ProgressBar1,
            DeviceCommands::Hooks{
                [this] { ControlListClick(); },
                [this] { return files_.OfferToSave(); },
                [this] { return ui_->VerifyAfterSend1->isChecked(); },
                [this](const SceneBank& device) { comparison_->Show(device, CompareDialog::Other::Device); },
            });
    }
    return *devices_;
}

void TFormMain::FollowDevice1Click(bool checked) {
    SetFollowDeviceSetting(checked);
    follow_->SetFollowing(checked, true);
}

void TFormMain::MIDIMonitor1Click() { follow_->ShowMonitor(); }

void TFormMain::RestoreFollowDevice() {
    if (!FollowDeviceSetting()) return;
    ui_->FollowDevice1->setChecked(true);
    follow_->SetFollowing(true, false);
}

void TFormMain::New1Click() {
    history_.Record(QCoreApplication::translate("nubi::FormMainCommands", "New"), [this] { files_.New1Click(); });
}

void TFormMain::Open1Click() {
    history_.Record(QCoreApplication::translate("nubi::FormMainCommands", "Open"), [this] { files_.Open1Click(); });
}

void TFormMain::OpenFile(const QString& fileName) {
    history_.EndTyping();
    // Record sits inside RunReported: an open that fails half-way is first recorded as far as it
    // got, then reported, and ShowDocumentState still runs.
    RunReported(this, prompts_, [&] {
        history_.Record(QCoreApplication::translate("nubi::FormMainCommands", "Open"),
                        [&] { files_.OpenFile(fileName); });
    });
    ShowDocumentState();
}

void TFormMain::Save1Click() { files_.Save1Click(); }

void TFormMain::Saveas1Click() { files_.Saveas1Click(); }

// The question about unsaved changes is the close event's, so that the
// title bar's close button asks it too.
void TFormMain::Quit1Click() { close(); }

void TFormMain::Undo1Click() { history_.Stack().undo(); }

void TFormMain::Redo1Click() { history_.Stack().redo(); }

void TFormMain::ChangeBank(const QString& name, const std::function<void(SceneBank&)>& change) {
    // ControlListClick runs inside the step too, so any record it changes is undone together with
    // the change.
    history_.Record(name, [&] {
        change(document_.Bank);
        ControlListClick();
    });
    ShowDocumentState();
}

void TFormMain::Copy1Click() { clipboard_.Copy(SelectedKind, SelectedEntry(), document_.Current()); }

void TFormMain::Peast1Click() {
    const int entry = SelectedEntry();
    const QString name =
        entry > 0 ? QCoreApplication::translate("nubi::FormMainCommands", "Paste onto %1").arg(EntryWord(entry))
                  : QCoreApplication::translate("nubi::FormMainCommands", "Paste");
    // The place is the scene and entry pasted onto, which undo and redo hand to the show hook. A
    // paste that changes nothing adds no step.
    history_.Record(name,
                    [&] {
                        if (clipboard_.Paste(SelectedKind, entry, document_.Current())) ControlListClick();
                    },
                    {document_.CurrentScene, entry});
}

void TFormMain::ReadSceneData1Click() {
    const TransferRuns transfer(*follow_);
    // Kept for the comparison below: a read that leaves the bank as it was keeps the suspect
    // count, so the next send can still ask.
    const SceneBank before = document_.Bank;
    history_.Record(QCoreApplication::translate("nubi::FormMainCommands", "Read Scene Data"),
                    [this] { Devices().ReadSceneData1Click(); });
    // The scenes are the device's now, not the suspect file's.
    if (!(document_.Bank == before)) files_.SuspectValues = 0;
}

void TFormMain::SendSceneData1Click() {
    // A file that is likely no scene file is sent only when asked once more.
    if (files_.SuspectValues > 0) {
        // Counted afresh, since the bank may have been edited: with SuspectValues at 3 but nothing
        // outside its range now, no question is asked. Any answer but Yes keeps SuspectValues, so
        // the next attempt asks again.
        const auto outside = CheckMappings(document_.Bank).OutOfRangeValues.size();
        if (outside > 0 &&
            prompts_.Message(
                this, Prompts::Kind::Warning, QCoreApplication::translate("nubi::FormMainCommands", "Warning"),
                QCoreApplication::translate("nubi::FormMainCommands",
                                            "The scenes hold %1 values outside their ranges, as read from a file that "
                                            "may not be a scene file. Send them to the device anyway?")
                    .arg(outside),
                Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
            return;
        files_.SuspectValues = 0;
    }
    const TransferRuns transfer(*follow_);
    Devices().SendSceneData1Click();
}

void TFormMain::About1Click() { ShowAbout(this); }

void TFormMain::closeEvent(QCloseEvent* event) {
    // Stays false when OfferToSave throws, so a failed save keeps the window open.
    bool mayClose = false;
    RunReported(this, prompts_, [&] { mayClose = files_.OfferToSave(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

}  // namespace nubi
