#pragma once

#include "app/Prompts.h"
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/DeviceLock.h"
#include "device/MidiSystem.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/SceneRecord.h"

#include <cstdint>
#include <functional>
#include <optional>

class QProgressBar;
namespace nubi {
class TransferProgress;
}
class QWidget;

namespace nubi {

// The Communication menu: Read Scene Data and Send Scene Data. Each runs to
// completion on the GUI thread; during the transfer only the progress bar is
// redrawn and the window handles no other events.
class DeviceCommands {
public:
    struct Hooks {
        // Brings the property panel up to date (ControlListClick).
        std::function<void()> refresh;
        // Asks "Do you want to save changes?" (FileCommands::OfferToSave).
        std::function<bool()> offerToSave;
        // Whether a send is read back and checked (Verify After Send).
        std::function<bool()> verifyAfterSend = [] { return true; };
        // Offered after a verify found differences: shows them against what
        // the device holds now. Empty: the differences are only counted.
        std::function<void(const SceneBank& device)> showDifferences;
    };

    // `window` is repainted before a transfer and parents the dialogs;
    // `progressBar` is ProgressBar1.
    DeviceCommands(SceneDocument& document, const DefaultParams& defaults, Prompts& prompts, MidiSystem& midi,
                   QWidget* window, QProgressBar* progressBar, Hooks hooks);

    DeviceCommands(const DeviceCommands&) = delete;
    DeviceCommands& operator=(const DeviceCommands&) = delete;

    void ReadSceneData1Click();
    // With VerifyAfterSend, reads the scenes back after the write and says
    // "Send data OK." only when the device holds what was sent.
    void SendSceneData1Click();

    // The device's scenes in a bank of their own, for Compare with Device;
    // the editor's scenes are not touched. nullopt, after a message, when the
    // device is not found or the read fails.
    std::optional<SceneBank> ReadDeviceScenes();
    // After ReadDeviceScenes: how much of the scenes it took from the device
    // when SceneDataLen left some out, else empty.
    QString ReadLimitNote() const;

    DeviceLink& Link() { return link_; }

private:
    // Takes the SceneDataLen value; false, after a warning, when it lies
    // outside what the transfer buffer holds.
    bool TakeSceneDataLen();
    // Takes the device for this program, then finds it; false after "not
    // exist" with the reason beneath.
    bool DeviceFound();
    void TellNotFound(const QString& reason);
    // A command's way out: the device is free for other programs again.
    void LetGo();
    class Holding;
    bool Confirmed(const QString& question);
    void Tell(Prompts::Kind kind, const QString& text);
    // The steps a read and a send share, up to the transfer, which ends in
    // "<what> failed." when it fails; `move` carries sceneDataLen_ bytes of
    // buffer_ one way. An empty question asks nothing. True on success.
    bool Transfer(const QString& question, const QString& what, const std::function<int()>& move);
    // Reads the image back on the pair the send used and reports the outcome.
    void Verify();
    // Send Scene Data after `question` (none: ask nothing).
    void Send(const QString& question);

    SceneDocument& document_;
    const DefaultParams& defaults_;
    Prompts& prompts_;
    QWidget* window_;
    QProgressBar* progressBar_;
    TransferProgress* progress_ = nullptr;  // a child of the window
    Hooks hooks_;
    DeviceLink link_;
    DeviceLock lock_;
    // Beneath "... OK." when the device answered on other ports than the
    // remembered ones.
    QString portNote_;
    TransferBuffer buffer_{};
    std::int32_t sceneDataLen_ = DefaultSceneDataLen;
};

}  // namespace nubi
