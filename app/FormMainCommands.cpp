#include "app/TFormMain.h"

#include "app/ErrorReport.h"
#include "app/commands/About.h"
#include "app/commands/FormMainCommands.h"
#include "device/MidiSystem.h"

#include <QCloseEvent>

namespace nubi {

TFormMain::Commands::Commands(TFormMain& window)
    : Files(window.Document(), window.Defaults(), window.UserPrompts(), &window,
            [&window] { window.ControlListClick(); }),
      window_(window) {}

DeviceCommands& TFormMain::Commands::Devices() {
    if (!devices_) {
        MidiSystem* midi = window_.Options().midi;
        if (!midi) {
            if (window_.Options().midiFactory) ownMidi_ = window_.Options().midiFactory();
            if (!ownMidi_) ownMidi_ = std::make_unique<NoMidiSystem>();
            midi = ownMidi_.get();
        }
        devices_ = std::make_unique<DeviceCommands>(
            window_.Document(), window_.Defaults(), window_.UserPrompts(), *midi, &window_, window_.ProgressBar1,
            [this] { window_.ControlListClick(); }, [this] { return Files.OfferToSave(); });
    }
    return *devices_;
}

void TFormMain::CommandsDeleter::operator()(Commands* commands) const { delete commands; }

void TFormMain::CreateCommands() { commands_.reset(new Commands(*this)); }

TFormMain::Commands& TFormMain::CommandState() { return *commands_; }

void TFormMain::New1Click() { commands_->Files.New1Click(); }

void TFormMain::Open1Click() { commands_->Files.Open1Click(); }

void TFormMain::Save1Click() { commands_->Files.Save1Click(); }

void TFormMain::Saveas1Click() { commands_->Files.Saveas1Click(); }

// The question about unsaved changes is the close event's, so that the
// title bar's close button asks it too.
void TFormMain::Quit1Click() { close(); }

void TFormMain::Copy1Click() { commands_->Clipboard.Copy(SelectedKind, SelectedEntry(), document_.Current()); }

void TFormMain::Peast1Click() {
    if (commands_->Clipboard.Paste(SelectedKind, SelectedEntry(), document_.Current())) ControlListClick();
}

void TFormMain::ReadSceneData1Click() { commands_->Devices().ReadSceneData1Click(); }

void TFormMain::SendSceneData1Click() { commands_->Devices().SendSceneData1Click(); }

void TFormMain::About1Click() { ShowAbout(this); }

void TFormMain::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunReported(this, prompts_, [&] { mayClose = commands_->Files.OfferToSave(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

}  // namespace nubi
