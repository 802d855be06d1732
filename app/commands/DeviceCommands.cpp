#include "app/commands/DeviceCommands.h"

#include "app/EditorSettings.h"

#include "device/ProtocolMessages.h"
#include "scene/DefaultParams.h"
#include "scene/NoteNames.h"
#include "scene/SceneCompare.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QSettings>
#include <QWidget>

#include <optional>
#include <span>

namespace nubi {
namespace {

QString CaptionOf(Prompts::Kind kind) {
    switch (kind) {
    case Prompts::Kind::Warning: return QCoreApplication::translate("nubi::DeviceCommands", "Warning");
    case Prompts::Kind::Confirmation: return QCoreApplication::translate("nubi::DeviceCommands", "Confirm");
    case Prompts::Kind::Information: return QCoreApplication::translate("nubi::DeviceCommands", "Information");
    case Prompts::Kind::Error: break;
    }
    return QCoreApplication::translate("nubi::DeviceCommands", "Error");
}

std::span<std::uint8_t, DeviceImageSize> ImageIn(TransferBuffer& buffer) {
    return std::span<std::uint8_t, TransferBufferSize>(buffer).first<DeviceImageSize>();
}

// The GUI thread is about to block: let the window system catch up first
// (the area under a closed dialog is exposed, a new cursor reaches the
// screen), without taking any input from the user.
void CatchUpWithTheWindowSystem() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

class BusyCursor {
public:
    BusyCursor() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CatchUpWithTheWindowSystem();
    }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The pair that answered, in the user's settings, so that the next run
// tries it before any other instrument.
const QString OutputKey = QStringLiteral("Device/Output");
const QString InputKey = QStringLiteral("Device/Input");

std::optional<PortPair> LoadRememberedPair() {
    const QSettings settings = UserSettings();
    const QString output = settings.value(OutputKey).toString();
    const QString input = settings.value(InputKey).toString();
    if (output.isEmpty() || input.isEmpty()) return std::nullopt;
    return PortPair{output.toStdString(), input.toStdString()};
}

void SaveRememberedPair(const PortPair& pair) {
    QSettings settings = UserSettings();
    settings.setValue(OutputKey, QString::fromStdString(pair.Output));
    settings.setValue(InputKey, QString::fromStdString(pair.Input));
}

}  // namespace

DeviceCommands::DeviceCommands(SceneDocument& document, const DefaultParams& defaults, Prompts& prompts,
                               MidiSystem& midi, QWidget* window, QProgressBar* progressBar,
                               std::function<void()> refresh, std::function<bool()> offerToSave)
    : document_(document),
      defaults_(defaults),
      prompts_(prompts),
      window_(window),
      progressBar_(progressBar),
      refresh_(std::move(refresh)),
      offerToSave_(std::move(offerToSave)),
      link_(midi) {
    link_.LoadPair = &LoadRememberedPair;
    link_.SavePair = &SaveRememberedPair;
    // The percentage is drawn in the bar's colour; with the bar drawn as a
    // line along its foot, the part it has reached stays readable.
    if (progressBar_) {
        progressBar_->setStyleSheet(progressBar_->styleSheet() +
                                    QStringLiteral("QProgressBar::chunk { margin-top: 12px; }"));
    }
    // No event loop runs during a transfer, so the bar paints itself at once.
    link_.Progress = [this](bool visible, int percent) {
        if (!progressBar_) return;
        if (visible) progressBar_->setValue(percent);
        progressBar_->setVisible(visible);
        if (visible) progressBar_->repaint();
    };
}

void DeviceCommands::Tell(Prompts::Kind kind, const QString& text) {
    prompts_.Message(window_, kind, CaptionOf(kind), text, Prompts::Buttons::Ok);
}

bool DeviceCommands::TakeSceneDataLen() {
    sceneDataLen_ = defaults_.SceneDataLen();
    if (TransferLengthFits(sceneDataLen_)) return true;
    Tell(Prompts::Kind::Warning,
         QCoreApplication::translate("nubi::DeviceCommands", "SceneDataLen must lie between %1 and %2.")
             .arg(MinimumTransferLength)
             .arg(MaximumTransferLength));
    return false;
}

bool DeviceCommands::DeviceFound() {
    int result = 1;
    {
        const BusyCursor busy;
        result = link_.DetectDevice(IdentifyAnswer);
    }
    if (result == 0) return true;
    prompts_.Message(
        window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
        QCoreApplication::translate("nubi::DeviceCommands", "Pavox Nubi Device is not exist."), Prompts::Buttons::Ok,
        QCoreApplication::translate("nubi::DeviceCommands",
                                    "Check that it is connected by USB and that no other program is using it."));
    return false;
}

bool DeviceCommands::Confirmed(const QString& question) {
    return prompts_.Message(window_, Prompts::Kind::Confirmation, CaptionOf(Prompts::Kind::Confirmation), question,
                            Prompts::Buttons::YesNoCancel) == Prompts::Answer::Yes;
}

bool DeviceCommands::Transfer(const QString& question, const QString& what, const std::function<int()>& move) {
    if (!TakeSceneDataLen()) return false;
    if (!DeviceFound()) return false;
    if (!question.isEmpty() && !Confirmed(question)) return false;
    if (window_) {
        CatchUpWithTheWindowSystem();
        window_->repaint();
    }
    // Both ways start from the scenes' image: a read shorter than the image
    // stores only its first bytes, and the rest then keeps the scenes' own
    // settings rather than stale bytes.
    PackDeviceImage(document_.Bank, ImageIn(buffer_));
    if (move() != 0) {
        Tell(Prompts::Kind::Warning, QCoreApplication::translate("nubi::DeviceCommands", "%1 failed.").arg(what));
        return false;
    }
    return true;
}

void DeviceCommands::ReadSceneData1Click() {
    if (!offerToSave_()) return;
    if (!Transfer(QCoreApplication::translate("nubi::DeviceCommands", "Are you sure to read data from device?"),
                  QCoreApplication::translate("nubi::DeviceCommands", "Read data"),
                  [this] { return link_.ReadDeviceData(sceneDataLen_, buffer_); }))
        return;
    Tell(Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceCommands", "Read data OK."));
    UnpackDeviceImage(ImageIn(buffer_), document_.Bank);
    refresh_();
    document_.MarkSaved();
}

void DeviceCommands::SendSceneData1Click() {
    if (!Transfer(QCoreApplication::translate("nubi::DeviceCommands", "Are you sure to send data?"),
                  QCoreApplication::translate("nubi::DeviceCommands", "Send data"),
                  [this] { return link_.WriteDeviceData(sceneDataLen_, buffer_); }))
        return;
    if (VerifyAfterSend())
        Verify();
    else
        Tell(Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceCommands", "Send data OK."));
}

void DeviceCommands::Verify() {
    // Bytes beyond the length are neither sent nor read back: they start equal.
    TransferBuffer back = buffer_;
    if (link_.ReadDeviceData(sceneDataLen_, back) != 0) {
        Tell(Prompts::Kind::Warning,
             QCoreApplication::translate("nubi::DeviceCommands",
                                         "Send data failed.\n\nThe device did not give the scenes back "
                                         "for checking."));
        return;
    }
    SceneBank sent;
    SceneBank held;
    UnpackDeviceImage(ImageIn(buffer_), sent);
    UnpackDeviceImage(ImageIn(back), held);
    const std::size_t differing = CompareBanks(sent, held, NoteNames{}).size();
    if (differing == 0) {
        Tell(Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceCommands", "Send data OK."));
        return;
    }
    const QString count =
        differing == 1 ? QCoreApplication::translate("nubi::DeviceCommands", "1 setting differs")
                       : QCoreApplication::translate("nubi::DeviceCommands", "%1 settings differ").arg(differing);
    const QString text =
        QCoreApplication::translate("nubi::DeviceCommands", "Send data failed.\n\n%1 on the device.").arg(count);
    if (!ShowDifferences) {
        Tell(Prompts::Kind::Warning, text);
        return;
    }
    if (prompts_.Message(window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
                         text + QCoreApplication::translate("nubi::DeviceCommands", " Show them?"),
                         Prompts::Buttons::YesNo) == Prompts::Answer::Yes)
        ShowDifferences(held);
}

std::optional<SceneBank> DeviceCommands::ReadDeviceScenes() {
    if (!Transfer(QString(), QCoreApplication::translate("nubi::DeviceCommands", "Read data"),
                  [this] { return link_.ReadDeviceData(sceneDataLen_, buffer_); }))
        return std::nullopt;
    SceneBank device;
    UnpackDeviceImage(ImageIn(buffer_), device);
    return device;
}

}  // namespace nubi
