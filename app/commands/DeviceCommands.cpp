/*
 * Runs the commands that read scenes from the device and send scenes to it, with their questions,
 * progress display and messages. Each goes through Transfer, which checks the length, finds the
 * device under a lock, asks if there is a question, packs the scenes into the shared buffer and
 * then runs the given move. A send may be followed by Verify, which can start Send again. Holding
 * releases the lock when the command ends, whichever way it returns.
 */
#include "app/commands/DeviceCommands.h"

#include "app/EditorSettings.h"
#include "app/SceneWords.h"
#include "app/windows/TransferProgress.h"

#include "device/PairStore.h"
#include "device/ProtocolMessages.h"
#include "device/Transfers.h"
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

// The image occupies the first DeviceImageSize bytes of the transfer buffer; the fixed-size spans
// have the compiler check that it fits.
std::span<std::uint8_t, DeviceImageSize> ImageIn(TransferBuffer& buffer) {
    return std::span<std::uint8_t, TransferBufferSize>(buffer).first<DeviceImageSize>();
}

// The GUI thread is about to block: let the window system catch up first
// (the area under a closed dialog is exposed, a new cursor reaches the
// screen), without taking any input from the user.
void CatchUpWithTheWindowSystem() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Shows the wait cursor for the length of a scope. Override cursors form a stack in Qt, so each
// one set needs exactly one restore; copying is barred because a copy would restore a second time.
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

// Hands PairStore two functions for the older settings entry: the first reads it, the second
// removes both keys.
std::optional<PortPair> LoadRememberedPair() {
    return PairStore().Load(
        [] {
            const QSettings settings = UserSettings();
            const QString output = settings.value(OutputKey).toString();
            const QString input = settings.value(InputKey).toString();
            // Half a pair cannot be tried as a pair, so it counts as no entry.
            if (output.isEmpty() || input.isEmpty()) return std::optional<PortPair>();
            return std::optional<PortPair>(PortPair{output.toStdString(), input.toStdString()});
        },
        [] {
            QSettings settings = UserSettings();
            settings.remove(OutputKey);
            settings.remove(InputKey);
        });
}

// The bar's words while a transfer is tried a second time.
QString ProgressFormat(DeviceLink::Step step) {
    // A first read or a write shows the bare percentage; %p is the placeholder QProgressBar fills
    // in.
    switch (step) {
    case DeviceLink::Step::ReadAgain: return QCoreApplication::translate("nubi::DeviceCommands", "Reading again: %p%");
    case DeviceLink::Step::ReadBack: return QCoreApplication::translate("nubi::DeviceCommands", "Checking: %p%");
    case DeviceLink::Step::ReadBackAgain:
        return QCoreApplication::translate("nubi::DeviceCommands", "Checking again: %p%");
    case DeviceLink::Step::Read:
    case DeviceLink::Step::Write: break;
    }
    return QStringLiteral("%p%");
}

void SaveRememberedPair(const PortPair& pair) { PairStore().Save(pair); }

}  // namespace

// Connects the link to the remembered pair and to the two progress displays. `window` and
// `progressBar` may be null, which is why their uses are guarded.
DeviceCommands::DeviceCommands(SceneDocument& document, const DefaultParams& defaults, Prompts& prompts,
                               MidiSystem& midi, QWidget* window, QProgressBar* progressBar, Hooks hooks)
    : document_(document),
      defaults_(defaults),
      prompts_(prompts),
      window_(window),
      progressBar_(progressBar),
      hooks_(std::move(hooks)),
      link_(midi) {
    link_.LoadPair = &LoadRememberedPair;
    link_.SavePair = &SaveRememberedPair;
    // The percentage is drawn in the bar's colour; with the bar drawn as a
    // line along its foot, the part it has reached stays readable.
    if (progressBar_) {
        // Appended to the existing style sheet, so the bar's earlier styling stays in force.
        progressBar_->setStyleSheet(progressBar_->styleSheet() +
                                    QStringLiteral("QProgressBar::chunk { margin-top: 12px; }"));
    }
    if (window_) progress_ = new TransferProgress(window_);
    link_.Starting = [this](DeviceLink::Step step) {
        if (progressBar_) progressBar_->setFormat(ProgressFormat(step));
        if (progress_) progress_->Start(step);
    };
    // No event loop runs during a transfer, so the bar paints itself at once;
    // the link tells it only when the percent changes.
    link_.Progress = [this](bool visible, int percent) {
        if (progress_ && visible) progress_->SetPercent(percent);
        // The value is set before the bar is shown, so it does not appear with the figure of the
        // last transfer. The repaint comes last because a hidden widget does not paint.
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

// Fetches the length anew for each transfer and keeps it in sceneDataLen_, where the move
// functions, Verify and ReadLimitNote pick it up. It runs before the search, so a bad value is
// reported without touching the device.
bool DeviceCommands::TakeSceneDataLen() {
    sceneDataLen_ = defaults_.SceneDataLen();
    if (TransferLengthFits(sceneDataLen_)) return true;
    Tell(Prompts::Kind::Warning,
         QCoreApplication::translate("nubi::DeviceCommands", "SceneDataLen must lie between %1 and %2.")
             .arg(MinimumTransferLength)
             .arg(MaximumTransferLength));
    return false;
}

// Takes the lock, then searches for the device. On success the lock stays held for the transfer
// that follows; the caller's Holding gives it back. portNote_ is cleared first, so a later message
// cannot carry the place found by an earlier search.
bool DeviceCommands::DeviceFound() {
    portNote_.clear();
    bool free = false;
    // Anything but 0 means not found, so the search has to prove success.
    int result = 1;
    {
        // The inner scope ends before any message opens, so the user does not face a dialog under
        // the wait cursor.
        const BusyCursor busy;
        free = lock_.Acquire();
        if (free) result = link_.DetectDevice(IdentifyAnswer);
    }
    if (!free) {
        TellNotFound(DeviceWord(DeviceLink::InUseText));
        return false;
    }
    if (result == 0) {
        portNote_ = QString::fromStdString(DeviceLink::WhereFound(link_.LastSearch(), &DeviceWordUtf8));
        return true;
    }
    // Released before the message, which may stay open for long, so that another program can use
    // the device meanwhile.
    LetGo();
    TellNotFound(QString::fromStdString(DeviceLink::WhyNotFound(link_.LastSearch(), &DeviceWordUtf8)));
    return false;
}

// The headline is the same whether the device is in use or did not answer; `reason` tells the two
// apart.
void DeviceCommands::TellNotFound(const QString& reason) {
    prompts_.Message(window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
                     QCoreApplication::translate("nubi::DeviceCommands", "Pavox Nubi Device is not exist."),
                     Prompts::Buttons::Ok, reason);
}

void DeviceCommands::LetGo() { lock_.Release(); }

// No and Cancel both count as a refusal.
bool DeviceCommands::Confirmed(const QString& question) {
    return prompts_.Message(window_, Prompts::Kind::Confirmation, CaptionOf(Prompts::Kind::Confirmation), question,
                            Prompts::Buttons::YesNoCancel) == Prompts::Answer::Yes;
}

// Returns true when `move` has run and returned 0. Other outcomes are false: the failures have
// been reported by then, and a refused question needs no message. `what` is the untranslated name
// of the action: its beginning "Read" tells the direction, and it is translated just for the
// failure message. Changing that literal to a translated text would make reads count as writes.
bool DeviceCommands::Transfer(const QString& question, const QString& what, const std::function<int()>& move) {
    if (!TakeSceneDataLen()) return false;
    if (!DeviceFound()) return false;
    // An empty question skips the confirmation, as for a comparison or a repeated send.
    if (!question.isEmpty() && !Confirmed(question)) return false;
    if (progress_)
        progress_->Begin(what.startsWith(QStringLiteral("Read")) ? DeviceLink::Step::Read : DeviceLink::Step::Write);
    if (window_) {
        // The transfer runs no event loop, so the area the closed question covered has to be
        // redrawn now.
        CatchUpWithTheWindowSystem();
        window_->repaint();
    }
    // Both ways start from the scenes' image: a read shorter than the image
    // stores only its first bytes, and the rest then keeps the scenes' own
    // settings rather than stale bytes.
    PackDeviceImage(document_.Bank, ImageIn(buffer_));
    const int moved = move();
    // After a successful write the progress display stays open, because a check may follow; Send
    // or Verify ends it.
    if (progress_ && (moved != 0 || what.startsWith(QStringLiteral("Read")))) progress_->End();
    if (moved != 0) {
        prompts_.Message(window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
                         QCoreApplication::translate("nubi::DeviceCommands", "%1 failed.")
                             .arg(QCoreApplication::translate("nubi::DeviceCommands", qPrintable(what))),
                         Prompts::Buttons::Ok,
                         QString::fromStdString(
                             DeviceLink::WhyTransferFailed(link_.LastFailure(), link_.LastFailurePosition(),
                                                           what.startsWith(QStringLiteral("Read")), &DeviceWordUtf8)));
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
    // Asked before anything else, since a successful read replaces the scenes being edited.
    if (!hooks_.offerToSave()) return;
    // Created before Transfer, so the lock is also given back when the transfer fails or is
    // declined.
    const Holding holding(*this);
    if (!Transfer(QCoreApplication::translate("nubi::DeviceCommands", "Are you sure to read data from device?"),
                  QStringLiteral(QT_TRANSLATE_NOOP("nubi::DeviceCommands", "Read data")),
                  [this] { return ReadImage(link_, sceneDataLen_, buffer_); }))
        return;
    Tell(Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceCommands", "Read data OK."));
    UnpackDeviceImage(ImageIn(buffer_), document_.Bank);
    hooks_.refresh();
    // Follows the replacement of the bank: what came from the device then counts as the saved
    // state.
    document_.MarkSaved();
}

void DeviceCommands::SendSceneData1Click() {
    // Held here and not in Send, which Verify may call again; this holder lets go after the whole
    // chain of sends and checks has returned.
    const Holding holding(*this);
    Send(QCoreApplication::translate("nubi::DeviceCommands", "Are you sure to send data?"));
}

// Writes the scenes and then either checks them or reports success at once, as the verifyAfterSend
// hook says. An empty `question` sends without asking.
void DeviceCommands::Send(const QString& question) {
    if (!Transfer(question, QStringLiteral(QT_TRANSLATE_NOOP("nubi::DeviceCommands", "Send data")), [this] {
            // Announces the write itself, which also puts the bar back to the bare percentage if
            // an earlier check left other words there.
            link_.Starting(DeviceLink::Step::Write);
            return link_.WriteDeviceData(sceneDataLen_, buffer_);
        }))
        return;
    if (hooks_.verifyAfterSend()) {
        Verify();
        return;
    }
    if (progress_) progress_->End();
    Tell(Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceCommands", "Send data OK."));
}

// Reads the scenes back through CheckSend and reports one of three outcomes. Differences lead to a
// choice of buttons, and Send Again calls Send, which may come back here; each repeat nests one
// level deeper until the user stops or a send ends differently.
void DeviceCommands::Verify() {
    const SendCheck check = CheckSend(link_, sceneDataLen_, buffer_, NoteNames{});
    if (progress_) progress_->End();
    switch (check.Result) {
    case SendCheck::Outcome::Holds:
        Tell(Prompts::Kind::Information, QCoreApplication::translate("nubi::DeviceCommands", "Send data OK."));
        return;
    case SendCheck::Outcome::NotReadBack:
        // The device acknowledged the write; only the check is missing.
        prompts_.Message(
            window_, Prompts::Kind::Information, CaptionOf(Prompts::Kind::Information),
            QCoreApplication::translate("nubi::DeviceCommands", "Send data OK."), Prompts::Buttons::Ok,
            QCoreApplication::translate("nubi::DeviceCommands", "The scenes could not be read back for checking."));
        return;
    case SendCheck::Outcome::Differs: break;
    }
    const std::size_t differing = check.Differences.size();
    const QString count =
        differing == 1 ? QCoreApplication::translate("nubi::DeviceCommands", "1 setting differs")
                       : QCoreApplication::translate("nubi::DeviceCommands", "%1 settings differ").arg(differing);
    // The user asked for the send: a second one asks nothing more.
    QStringList buttons{QCoreApplication::translate("nubi::DeviceCommands", "Send Again")};
    if (hooks_.showDifferences) buttons << QCoreApplication::translate("nubi::DeviceCommands", "Show Differences");
    buttons << QCoreApplication::translate("nubi::DeviceCommands", "Close");
    // The answer is the button's position: 0 is Send Again. Position 1 is Show Differences if that
    // hook is set, otherwise Close, so the hook is tested again below.
    const int pressed = prompts_.Ask(
        window_, Prompts::Kind::Warning, CaptionOf(Prompts::Kind::Warning),
        QCoreApplication::translate("nubi::DeviceCommands", "Send data failed."),
        QCoreApplication::translate("nubi::DeviceCommands",
                                    "%1 on the device: it did not store what was sent. Sending again often helps.")
            .arg(count),
        buttons);
    if (pressed == 0)
        Send(QString());
    else if (pressed == 1 && hooks_.showDifferences)
        hooks_.showDifferences(check.Held);
}

// Compares the bytes read with the size of the image and returns an empty text when the whole
// image was covered. It uses the length taken by the latest transfer, so it belongs after a read.
QString DeviceCommands::ReadLimitNote() const {
    const std::size_t read = BytesRead(sceneDataLen_);
    if (read >= DeviceImageSize) return {};
    return QCoreApplication::translate(
               "nubi::DeviceCommands",
               "Only the first %1 of the device's %2 bytes were read (SceneDataLen); the settings after "
               "them were not compared.")
        .arg(read)
        .arg(DeviceImageSize);
}

// Reads the device into a separate bank and leaves the document alone, so it neither asks nor
// offers to save. With a short SceneDataLen the unread rest of the buffer still holds the editor's
// own settings; those show up as equal, which is why ReadLimitNote goes with the result. The lock
// is released on return, before the caller shows anything.
std::optional<SceneBank> DeviceCommands::ReadDeviceScenes() {
    const Holding holding(*this);
    if (!Transfer(QString(), QStringLiteral(QT_TRANSLATE_NOOP("nubi::DeviceCommands", "Read data")),
                  [this] { return ReadImage(link_, sceneDataLen_, buffer_); }))
        return std::nullopt;
    SceneBank device;
    UnpackDeviceImage(ImageIn(buffer_), device);
    return device;
}

}  // namespace nubi
