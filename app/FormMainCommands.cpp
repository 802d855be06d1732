#include "app/TFormMain.h"

#include "app/ErrorReport.h"
#include "app/FormMainUi.h"
#include "app/commands/About.h"
#include "app/commands/DeviceCommands.h"
#include "device/MidiSystem.h"

#include <QCloseEvent>

namespace nubi {

// Made at the first device command, so that a window that never talks to the
// device never opens the MIDI system.
DeviceCommands& TFormMain::Devices() {
    if (!devices_) {
        MidiSystem* midi = options_.midi;
        if (!midi) {
            if (options_.midiFactory) ownMidi_ = options_.midiFactory();
            if (!ownMidi_) ownMidi_ = std::make_unique<NoMidiSystem>();
            midi = ownMidi_.get();
        }
        devices_ = std::make_unique<DeviceCommands>(
            document_, defaults_, prompts_, *midi, this, ui_->ProgressBar1, [this] { ControlListClick(); },
            [this] { return files_.OfferToSave(); });
    }
    return *devices_;
}

void TFormMain::New1Click() { files_.New1Click(); }

void TFormMain::Open1Click() { files_.Open1Click(); }

void TFormMain::Save1Click() { files_.Save1Click(); }

void TFormMain::Saveas1Click() { files_.Saveas1Click(); }

// The question about unsaved changes is the close event's, so that the
// title bar's close button asks it too.
void TFormMain::Quit1Click() { close(); }

void TFormMain::Copy1Click() { clipboard_.Copy(SelectedKind, SelectedEntry(), document_.Current()); }

void TFormMain::Peast1Click() {
    if (clipboard_.Paste(SelectedKind, SelectedEntry(), document_.Current())) ControlListClick();
}

void TFormMain::ReadSceneData1Click() { Devices().ReadSceneData1Click(); }

void TFormMain::SendSceneData1Click() { Devices().SendSceneData1Click(); }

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
