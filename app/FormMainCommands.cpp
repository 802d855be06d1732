#include "TFormMain.h"

#include <QCloseEvent>

namespace nubi {

struct TFormMain::Commands {};

void TFormMain::CommandsDeleter::operator()(Commands* commands) const { delete commands; }

void TFormMain::CreateCommands() { commands_.reset(new Commands); }

void TFormMain::New1Click() {
    // The command comes with the File menu.
}

void TFormMain::Open1Click() {
    // The command comes with the File menu.
}

void TFormMain::Save1Click() {
    // The command comes with the File menu.
}

void TFormMain::Saveas1Click() {
    // The command comes with the File menu.
}

void TFormMain::Quit1Click() {
    // The command comes with the File menu.
}

void TFormMain::Copy1Click() {
    // The command comes with the Edit menu.
}

void TFormMain::Peast1Click() {
    // The command comes with the Edit menu.
}

void TFormMain::ReadSceneData1Click() {
    // The command comes with the Communication menu.
}

void TFormMain::SendSceneData1Click() {
    // The command comes with the Communication menu.
}

void TFormMain::About1Click() {
    // The command comes with the About window.
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // The close button's handling comes with the File menu.
    event->accept();
}

}  // namespace nubi
