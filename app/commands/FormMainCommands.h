#pragma once

#include "app/TFormMain.h"
#include "app/commands/ControlClipboard.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/FileCommands.h"

#include <memory>

namespace nubi {

// What the menu commands keep for the life of the window.
struct TFormMain::Commands {
    explicit Commands(TFormMain& window);

    FileCommands Files;
    ControlClipboard Clipboard;

    // Made at the first device command, so that a window that never talks
    // to the device never opens the MIDI system.
    DeviceCommands& Devices();

private:
    TFormMain& window_;
    std::unique_ptr<MidiSystem> ownMidi_;  // made by the options' factory
    std::unique_ptr<DeviceCommands> devices_;
};

}  // namespace nubi
