#include "app/commands/DeviceCommands.h"

#include "app/EditorSettings.h"

#include "device/PairStore.h"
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
    case Prompts::Kind::Warning: return QStringLiteral("Warning");
    case Prompts::Kind::Confirmation: return QStringLiteral("Confirm");
    case Prompts::Kind::Information: return QStringLiteral("Information");
    case Prompts::Kind::Error: break;
    }
    return QStringLiteral("Error");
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

// The pair that answered, shared with nubi, so that the next run of either
// tries it before any other instrument. The editor kept it in its settings
// before; an entry there is taken over once.
const QString OutputKey = QStringLiteral("Device/Output");
const QString InputKey = QStringLiteral("Device/Input");

std::optional<PortPair> LoadRememberedPair() {
    return PairStore().Load(
        [] {
            const QSettings settings = UserSettings();
            const QString output = settings.value(OutputKey).toString();
            const QString input = settings.value(InputKey).toString();
            if (output.isEmpty() || input.isEmpty()) return std::optional<PortPair>();
            return std::optional<PortPair>(PortPair{output.toStdString(), input.toStdString()});
        },
        [] {
            QSettings settings = UserSettings();
            settings.remove(OutputKey);
            settings.remove(InputKey);
        });
}

void SaveRememberedPair(const PortPair& pair) { PairStore().Save(pair); }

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
    // The outcome of a transfer says where it went when that was not where
    // the device was remembered.
    const QString note = kind == Prompts::Kind::Information ? portNote_ : QString();
    prompts_.Message(window_, kind, CaptionOf(kind), text, Prompts::Buttons::Ok, note);
}

bool DeviceCommands::TakeSceneDataLen() {
    sceneDataLen_ = defaults_.SceneDataLen();
    if (sceneDataLen_ >= MinimumSceneDataLen && sceneDataLen_ <= MaximumSceneDataLen) return true;
    Tell(Prompts::Kind::Warning,
         QStringLiteral("SceneDataLen must lie between %1 and %2.").arg(MinimumSceneDataLen).arg(MaximumSceneDataLen));
    return false;
}

bool DeviceCommands::DeviceFound() {
    portNote_.clear();
    bool free = false;
    int result = 1;
    {
        const BusyCursor busy;
        free = lock_.Acquire();
        if (free) result = link_.DetectDevice(IdentifyAnswer);
    }
    if (!free) {
        TellNotFound(QString::fromUtf8(DeviceLink::InUseText));
        return false;
    }
    if (result == 0) {
        portNote_ = QString::fromStdString(DeviceLink::WhereFound(link_.LastSearch()));
        return true;
    }
    LetGo();
    TellNotFound(QString::fromStdString(DeviceLink::WhyNotFound(link_.LastSearch())));
    return false;
}

void DeviceCommands::TellNotFound(const QString& reason) {
    prompts_.Message(window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
                     QStringLiteral("Pavox Nubi Device is not exist."), Prompts::Buttons::Ok, reason);
}

void DeviceCommands::LetGo() { lock_.Release(); }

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
        Tell(Prompts::Kind::Warning, what + QStringLiteral(" failed."));
        return false;
    }
    return true;
}

// Lets the device go on every way out of a command.
class DeviceCommands::Holding {
public:
    explicit Holding(DeviceCommands& commands) : commands_(commands) {}
    ~Holding() { commands_.LetGo(); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    DeviceCommands& commands_;
};

void DeviceCommands::ReadSceneData1Click() {
    if (!offerToSave_()) return;
    const Holding holding(*this);
    if (!Transfer(QStringLiteral("Are you sure to read data from device?"), QStringLiteral("Read data"),
                  [this] { return link_.ReadDeviceData(sceneDataLen_, buffer_); }))
        return;
    Tell(Prompts::Kind::Information, QStringLiteral("Read data OK."));
    UnpackDeviceImage(ImageIn(buffer_), document_.Bank);
    refresh_();
    document_.MarkSaved();
}

void DeviceCommands::SendSceneData1Click() {
    const Holding holding(*this);
    if (!Transfer(QStringLiteral("Are you sure to send data?"), QStringLiteral("Send data"),
                  [this] { return link_.WriteDeviceData(sceneDataLen_, buffer_); }))
        return;
    if (VerifyAfterSend())
        Verify();
    else
        Tell(Prompts::Kind::Information, QStringLiteral("Send data OK."));
}

void DeviceCommands::Verify() {
    // Bytes beyond the length are neither sent nor read back: they start equal.
    TransferBuffer back = buffer_;
    if (link_.ReadDeviceData(sceneDataLen_, back) != 0) {
        Tell(Prompts::Kind::Warning, QStringLiteral("Send data failed.\n\nThe device did not give the scenes back "
                                                    "for checking."));
        return;
    }
    SceneBank sent;
    SceneBank held;
    UnpackDeviceImage(ImageIn(buffer_), sent);
    UnpackDeviceImage(ImageIn(back), held);
    const std::size_t differing = CompareBanks(sent, held, NoteNames{}).size();
    if (differing == 0) {
        Tell(Prompts::Kind::Information, QStringLiteral("Send data OK."));
        return;
    }
    const QString count =
        differing == 1 ? QStringLiteral("1 setting differs") : QStringLiteral("%1 settings differ").arg(differing);
    const QString text = QStringLiteral("Send data failed.\n\n%1 on the device.").arg(count);
    if (!ShowDifferences) {
        Tell(Prompts::Kind::Warning, text);
        return;
    }
    if (prompts_.Message(window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
                         text + QStringLiteral(" Show them?"), Prompts::Buttons::YesNo) == Prompts::Answer::Yes)
        ShowDifferences(held);
}

std::optional<SceneBank> DeviceCommands::ReadDeviceScenes() {
    const Holding holding(*this);
    if (!Transfer(QString(), QStringLiteral("Read data"),
                  [this] { return link_.ReadDeviceData(sceneDataLen_, buffer_); }))
        return std::nullopt;
    SceneBank device;
    UnpackDeviceImage(ImageIn(buffer_), device);
    return device;
}

}  // namespace nubi
