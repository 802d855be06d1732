#include "app/TFormMain.h"

#include "app/EditorSettings.h"
#include "app/ErrorReport.h"
#include "app/FormMainParts.h"
#include "app/FormMainUi.h"
#include "app/LanguageMenu.h"
#include "app/Prompts.h"
#include "app/commands/Comparison.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/DeviceFollow.h"
#include "app/commands/RecentFilesMenu.h"
#include "app/commands/SceneCommands.h"
#include "app/sheet/SheetCommands.h"
#include "app/widgets/DropDownList.h"
#include "app/widgets/OverlayCaption.h"
#include "app/widgets/PadPalette.h"
#include "app/widgets/SceneButton.h"
#include "app/widgets/SpinButton.h"
#include "app/widgets/TextField.h"
#include "app/windows/MappingsDialog.h"
#include "scene/CaptionText.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/SceneFile.h"
#include "scene/StartupFiles.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <future>
#include <string>

// Resources of a static library are registered by hand.
static void RegisterPictures() { Q_INIT_RESOURCE(pictures); }

namespace nubi {

TFormMain::TFormMain(const FormMainOptions& options, QWidget* parent)
    : QMainWindow(parent),
      options_(options),
      prompts_(options.prompts ? *options.prompts : WidgetPrompts()),
      ui_(std::make_unique<FormMainUi>()),
      files_(document_, defaults_, prompts_, this,
             {[this] { ControlListClick(); },
              [this](const QString& path) {
                  if (recent_) recent_->Add(path);
              },
              [this](int count) {
                  // Once the window has been brought up to date, so the box has it to sit on.
                  prompts_.Message(
                      this, Prompts::Kind::Warning, QCoreApplication::translate("nubi::TFormMain", "Warning"),
                      QCoreApplication::translate("nubi::TFormMain",
                                                  "This file holds %1 outside their ranges; it may not be a scene "
                                                  "file. Check Mappings lists them.")
                          .arg(count == 1 ? QCoreApplication::translate("nubi::TFormMain", "1 value")
                                          : QCoreApplication::translate("nubi::TFormMain", "%1 values").arg(count)),
                      Prompts::Buttons::Ok);
              }}) {
    RegisterPictures();
    // The picture takes as long to decode as all the widgets take to build,
    // so it is decoded beside them and put in place before the window is used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::future<QImage> picture =
        std::async(std::launch::async, StretchedImage, QStringLiteral(":/pictures/device.jpg"),
                   ToQRect(PictureFrame).size(), screen ? screen->devicePixelRatio() : 1.0);
    ui_->SetupUi(this);
    AddLanguageMenu(ui_->View1, this, prompts_);
    follow_ =
        std::make_unique<DeviceFollow>(document_, notes_, prompts_, this,
                                       DeviceFollow::Hooks{
                                           [this]() -> MidiSystem& { return Midi(); },
                                           [this] {
                                               const DeviceLink& link = Devices().Link();
                                               return link.RememberedPair() ? link.RememberedPair() : link.LoadPair();
                                           },
                                           [this] { return SelectedEntry(); },
                                           [this](int entry) {
                                               SelectEntry(entry);
                                               ControlListClick();
                                           },
                                       });
    MakeCompanions();
    ConnectEditors();
    new SheetCommands(this, ui_->File1, ui_->N1, prompts_, [this] {
        return SheetCommands::WindowState{&document_.Bank, &notes_, document_.CurrentScene, ui_->SelDisp->Index(),
                                          files_.CurrentFileName};
    });
    if (QImage image = picture.get(); !image.isNull()) ui_->Image1->setPixmap(QPixmap::fromImage(std::move(image)));
    FormCreate();
}

TFormMain::~TFormMain() {
    // The members go before the widgets do: the undo stack reports its
    // clearing and the application the focus leaving the dying widgets, and
    // neither may reach the window any more. The comparison reads the scenes.
    history_.Stack().disconnect();
    disconnect(qApp, nullptr, this, nullptr);
    comparison_.reset();
    delete mappings_;
}

void TFormMain::ConnectEditors() {
    // Every editor that could claim a menu shortcut for itself (copy, paste, ...) is watched.
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget))
            widget->installEventFilter(this);
    }
    FormMainUi& ui = *ui_;
    ui.ControlList->viewport()->installEventFilter(this);
    connect(ui.ControlList, &QListWidget::currentRowChanged, this, [this] {
        if (!selectingEntry_) ControlListClick();
    });
    // A click on the entry already selected reloads it too.
    connect(ui.ControlList, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (index.row() == rowBeforePress_) ControlListClick();
    });
    for (OverlayCaption* caption : ui.OverlayLabels)
        connect(caption, &OverlayCaption::Clicked, this, [this, caption] { Label31Click(caption); });
    for (SceneButton* button : ui.SceneButtons)
        connect(button, &QAbstractButton::clicked, this, &TFormMain::SceneButton1Click);
    for (std::size_t n = 0; n < ui.SceneShortcuts.size(); ++n)
        connect(ui.SceneShortcuts[n], &QAction::triggered, ui.SceneButtons[n], &QAbstractButton::click);
    connect(ui.SelDisp, &DropDownList::Picked, this, &TFormMain::SelDispChange);

    ConnectPanelEditors();
    connect(ui.FollowDevice1, &QAction::triggered, this,
            [this](bool checked) { RunReported(this, prompts_, [&] { FollowDevice1Click(checked); }); });
    // The menu's title says so while following, so that it shows with the menu closed.
    connect(ui.FollowDevice1, &QAction::toggled, ui.Comminucation1, [menu = ui.Comminucation1](bool on) {
        menu->setTitle(on ? QCoreApplication::translate("nubi::FormMainUi", "&Communication (Following)")
                          : QCoreApplication::translate("nubi::FormMainUi", "&Communication"));
    });
    connect(ui.PadColourPalette, &PadPalette::Picked, this, [this](int red, int green, int blue) {
        RunReported(this, prompts_, [&] { PadColourPaletteClick(red, green, blue); });
    });
    connect(ui.PadColourChoose, &QPushButton::clicked, this,
            [this] { RunReported(this, prompts_, [this] { PadColourChooseClick(); }); });
    connect(ui.RxSpinButton1, &SpinButton::TopClick, this, &TFormMain::RxSpinButton1TopClick);
    connect(ui.RxSpinButton1, &SpinButton::BottomClick, this, &TFormMain::RxSpinButton1BottomClick);

    // The menu: every command ends the field edit under way, reports its
    // error in the one place, and leaves the title up to date.
    const std::pair<QAction*, std::function<void()>> menu[]{
        {ui.New1, [this] { New1Click(); }},
        {ui.Open1, [this] { Open1Click(); }},
        {ui.CompareWithFile1, [this] { comparison_->CompareWithFile1Click(); }},
        {ui.Save1, [this] { Save1Click(); }},
        {ui.Saveas1, [this] { Saveas1Click(); }},
        {ui.Quit1, [this] { Quit1Click(); }},
        {ui.Undo1, [this] { Undo1Click(); }},
        {ui.Redo1, [this] { Redo1Click(); }},
        {ui.Copy1, [this] { Copy1Click(); }},
        {ui.Peast1, [this] { Peast1Click(); }},
        {ui.CopyScene1, [this] { scenes_->CopyScene1Click(); }},
        {ui.PasteScene1, [this] { scenes_->PasteScene1Click(); }},
        {ui.SwapScenes1, [this] { scenes_->SwapScenes1Click(); }},
        {ui.CheckMappings1, [this] { CheckMappings1Click(); }},
        {ui.ReadSceneData1, [this] { ReadSceneData1Click(); }},
        {ui.SendSceneData1, [this] { SendSceneData1Click(); }},
        {ui.CompareWithDevice1, [this] { comparison_->CompareWithDevice1Click(); }},
        {ui.MIDIMonitor1, [this] { MIDIMonitor1Click(); }},
        {ui.About1, [this] { About1Click(); }},
        {ui.SceneLibrary1, [this] { SceneLibrary1Click(); }},
        {ui.GettingStarted1, [this] { GettingStarted1Click(); }},
    };
    for (const auto& [action, command] : menu) {
        connect(action, &QAction::triggered, this, [this, command] {
            history_.EndTyping();
            RunReported(this, prompts_, command);
            // Also after an error: what the command did before it stays done.
            ShowDocumentState();
        });
    }
    ConnectLibrary();
    ConnectHistory();
}

void TFormMain::ConnectHistory() {
    QUndoStack& stack = history_.Stack();
    const FormMainUi& ui = *ui_;
    connect(&stack, &QUndoStack::canUndoChanged, ui.Undo1, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, ui.Redo1, &QAction::setEnabled);
    const auto named = [](QAction* action, const QString& verb) {
        return [action, verb](const QString& step) {
            //: Undo or Redo (%1) and the step it takes back (%2), as in "Undo Knob-1 CC Number"
            action->setText(step.isEmpty() ? verb
                                           : QCoreApplication::translate("nubi::TFormMain", "%1 %2").arg(verb, step));
        };
    };
    connect(&stack, &QUndoStack::undoTextChanged, ui.Undo1, named(ui.Undo1, ui.Undo1->text()));
    connect(&stack, &QUndoStack::redoTextChanged, ui.Redo1, named(ui.Redo1, ui.Redo1->text()));
    // However a step came or went, the mark follows.
    connect(&stack, &QUndoStack::indexChanged, this, &TFormMain::ShowDocumentState);
    // A field edit ends where the focus moves on, after the field has had its say.
    connect(qApp, &QApplication::focusChanged, this, [this] { history_.EndTyping(); });
}

void TFormMain::CentreWindow() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    move(CentredPosition(screen->availableGeometry(), frameGeometry().size()));
}

void TFormMain::LoadStartupFiles() {
    // A file found nowhere is reported, and the editor goes on with what it has.
    const auto load = [this](const char* name, auto& target) {
        const std::filesystem::path path = FindStartupFile(name, options_.dataFolders);
        try {
            target = LineList::FromFile(path);
            return true;
        } catch (const FileError& error) {
            ReportError(this, prompts_,
                        QCoreApplication::translate("nubi::TFormMain", "Cannot open file \"%1\". %2")
                            .arg(QString::fromStdString(Utf8Path(path)), FileErrorSentence(error)));
            return false;
        }
    };
    if (load("DefPara.ini", defaults_)) load("NotePara.ini", notes_);
}

void TFormMain::FormCreate() {
    CentreWindow();
    LoadStartupFiles();
    ui_->SelDisp->SetIndex(DefaultDisplayMode);
    ui_->PanelCommon->show();
    SelectedLabel = ui_->OverlayLabels[0];
    // The scene buttons and caption arrays were filled as the controls were made.
    document_.CurrentScene = 1;
}

void TFormMain::FormShow() {
    LoadDefaultScenes(document_.Bank, defaults_);
    ui_->SceneButton1->click();
    document_.MarkSaved();
    ShowDocumentState();
    ui_->Panel2->move(-100, ui_->Panel2->y());
    RestoreFollowDevice();
    if (options_.firstStartHint && !FirstStartHintShown()) ShowFirstStartHint();
}

void TFormMain::ShowDocumentState() {
    ShowFileInTitle(this, files_.CurrentFileName);
    if (isWindowModified() != document_.Modified()) setWindowModified(document_.Modified());
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    FormShow();
    // The frame's size is known only once the window is on the screen.
    QTimer::singleShot(0, this, [this] { CentreWindow(); });
}

bool TFormMain::MenuShortcut(const QKeySequence& pressed) const {
    for (const QAction* action : actions()) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch) return true;
        }
    }
    return false;
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The menu's shortcuts win over the editors' own (Ctrl+C, Ctrl+V, ...).
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (MenuShortcut(pressed)) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        // A menu shortcut that did not fire belongs to a command that is off
        // (Undo with nothing to undo); the editor's own undo must not take it.
        if (MenuShortcut(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) return true;
        if (watched == ui_->EditPadCCNumber) {
            const auto* key = static_cast<QKeyEvent*>(event);
            EditPadCCNumberKeyDown(key->key(), key->modifiers());
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == ui_->ControlList->viewport()) rowBeforePress_ = ui_->ControlList->currentRow();
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace nubi
