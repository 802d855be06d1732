// Wiring of the parts beyond the original menu: the comparison, the
// whole-scene commands, the recent files, dropped files and the marks on the
// captions. The work is theirs (app/commands, app/CaptionMarks, app/FileDrop).

#include "app/TFormMain.h"

#include "app/EditorSettings.h"
#include "app/FileDrop.h"
#include "app/FormMainUi.h"
#include "app/commands/Comparison.h"
#include "app/commands/DeviceCommands.h"
#include "app/commands/DeviceFollow.h"
#include "app/commands/RecentFilesMenu.h"
#include "app/commands/SceneCommands.h"
#include "app/widgets/SceneButton.h"
#include "app/windows/CompareDialog.h"
#include "app/windows/MappingsDialog.h"
#include "scene/MappingCheck.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace nubi {

void TFormMain::MakeCompanions() {
    FormMainUi& ui = *ui_;
    // Bank changes from the comparison and the scene commands go through ChangeBank and so become
    // undo steps.
    const auto changeBank = [this](const QString& name, const std::function<void(SceneBank&)>& change) {
        ChangeBank(name, change);
    };
    // Devices() is called inside the hooks, not here, so the MIDI system is not opened until a
    // hook needs it.
    comparison_ = std::make_unique<Comparison>(document_, notes_, prompts_, this,
                                               Comparison::Hooks{
                                                   [this] {
                                                       const TransferRuns transfer(*follow_);
                                                       return Devices().ReadDeviceScenes();
                                                   },
                                                   changeBank,
                                                   [this](int scene, int entry) { ShowCompareRow(scene, entry); },
                                                   [this] { MarkCaptions(); },
                                                   [this] { return Devices().ReadLimitNote(); },
                                                   [this](QWidget* list) { ShowBeside(list, this, PictureArea()); },
                                               });
    scenes_ =
        std::make_unique<SceneCommands>(document_, prompts_, this, ui.PasteScene1, SceneCommands::Hooks{changeBank});
    recent_ = std::make_unique<RecentFilesMenu>(ui.OpenRecent1, [this](const QString& path) { OpenFile(path); });
    // The window is its QObject parent and deletes it, so no pointer is kept.
    new FileDrop(this, [this](const QString& path) { OpenFile(path); });

    // Set before the signal is connected, so that loading the stored value does not write it
    // straight back.
    ui.VerifyAfterSend1->setChecked(VerifyAfterSendSetting());
    connect(ui.VerifyAfterSend1, &QAction::toggled, this, [](bool on) { SetVerifyAfterSendSetting(on); });
}

void TFormMain::ShowCompareRow(int scene, int entry) {
    if (scene < 1 || scene > SceneCount) return;
    // Scenes count from 1 and buttons from 0. The scene is switched by a button click, as a user
    // would do it, and before the entry is selected.
    if (scene != document_.CurrentScene) ui_->SceneButtons[static_cast<std::size_t>(scene - 1)]->click();
    SelectEntry(entry);
    ControlListClick();
}

void TFormMain::MarkCaptions() {
    // comparison_ is null until MakeCompanions has made it, and Mark takes nullptr as no open
    // comparison.
    const bool checked = marks_.Mark(*ui_, document_, comparison_ ? comparison_->OpenList() : nullptr);
    // The open dialog lists the same check, so it too changes only with the bank.
    if (checked && mappings_ && mappings_->isVisible()) mappings_->Recompute(marks_.Report());
}

// The shift turns a position within the central widget into one within the window: a picture at
// (38, 26) in a central widget at (0, 20) gives (38, 46).
QRect TFormMain::PictureArea() const { return ui_->Image1->geometry().translated(centralWidget()->pos()); }

void TFormMain::CheckMappings1Click() {
    // Checks the bank as it is now, whereas marks_.Report() holds what the last Mark saw.
    const MappingReport report = CheckMappings(document_.Bank);
    if (report.Clean()) {
        // A list left open from an earlier check would go on showing findings that are gone.
        if (mappings_) mappings_->close();
        prompts_.Message(
            this, Prompts::Kind::Information, QCoreApplication::translate("nubi::FormMainCompanion", "Check Mappings"),
            QCoreApplication::translate("nubi::FormMainCompanion",
                                        "No two controls of a scene send the same message, and every value lies "
                                        "within its range."),
            Prompts::Buttons::Ok);
        return;
    }
    // An existing dialog is used again; its rows lead to a control through ShowCompareRow, as the
    // comparison's do.
    if (!mappings_) {
        mappings_ = new MappingsDialog(this);
        mappings_->ShowControl = [this](int scene, int entry) { ShowCompareRow(scene, entry); };
    }
    mappings_->Recompute(report);
    // A list already on screen stays where it is and is only brought forward; otherwise it is
    // placed by the picture.
    if (mappings_->isVisible()) {
        mappings_->raise();
        mappings_->activateWindow();
    } else {
        ShowBeside(mappings_, this, PictureArea());
    }
}

}  // namespace nubi
