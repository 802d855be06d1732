/*
 * Compares the editor's scenes with those of the device or of a file and shows the differences in
 * a modeless list. Both menu commands fetch a bank and hand it to Show, which either reports that
 * nothing differs or opens a new CompareDialog. Changes made from the list go back to the editor
 * through the hooks, and marksChanged is called when the list opens or finishes.
 */
#include "app/commands/Comparison.h"

#include "app/commands/FileCommands.h"
#include "scene/SceneCompare.h"
#include "scene/SceneFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace nubi {

Comparison::Comparison(const SceneDocument& document, const NoteNames& notes, Prompts& prompts, QWidget* window,
                       Hooks hooks)
    : document_(document), notes_(notes), prompts_(prompts), window_(window), hooks_(std::move(hooks)) {
    fileDialog_.title = QCoreApplication::translate("nubi::Comparison", "Compare with File");
    fileDialog_.filter = QCoreApplication::translate("nubi::FileCommands", SceneFileFilter);
    fileDialog_.defaultSuffix = QStringLiteral("nubi");
}

// The list reads the editor's scenes: it goes first.
Comparison::~Comparison() { delete dialog_; }

// The pointer turns null once the dialog is destroyed. The visibility test covers the time between
// closing and the deferred deletion.
CompareDialog* Comparison::OpenList() const { return dialog_ && dialog_->isVisible() ? dialog_.data() : nullptr; }

void Comparison::CompareWithDevice1Click() {
    // On nullopt the user has already had a message, so nothing more is shown. The note is fetched
    // after the read because it describes that read.
    if (std::optional<SceneBank> device = hooks_.readDevice())
        Show(std::move(*device), CompareDialog::Other::Device, hooks_.deviceNote());
}

void Comparison::CompareWithFile1Click() {
    const QString chosen = prompts_.OpenFile(window_, fileDialog_);
    if (chosen.isEmpty()) return;
    fileDialog_.fileName = chosen;
    SceneBank file;
    ReadBankFromFile(file, QFileInfo(chosen).filesystemAbsoluteFilePath());
    Show(std::move(file), CompareDialog::Other::File);
}

void Comparison::Show(SceneBank other, CompareDialog::Other kind, const QString& note) {
    // An older list is closed even if the new comparison finds no difference, so two are not open
    // side by side.
    if (dialog_) dialog_->close();
    const bool device = kind == CompareDialog::Other::Device;
    if (CompareBanks(ComparedEditorBank(document_.Bank, kind), other, notes_).empty()) {
        prompts_.Message(
            window_, Prompts::Kind::Information, QCoreApplication::translate("nubi::Comparison", "Information"),
            device ? QCoreApplication::translate("nubi::Comparison", "The editor and the device hold the same scenes.")
                   : QCoreApplication::translate("nubi::Comparison", "The editor and the file hold the same scenes."),
            Prompts::Buttons::Ok, note);
        hooks_.marksChanged();
        return;
    }
    CompareDialog::Hooks dialogHooks{
        [this, device](const SceneBank& bank) {
            // The inner function holds `bank` by reference, so changeBank has to run it before
            // returning.
            hooks_.changeBank(device ? QCoreApplication::translate("nubi::Comparison", "Use Device Values")
                                     : QCoreApplication::translate("nubi::Comparison", "Use File Values"),
                              [&bank](SceneBank& scenes) { scenes = bank; });
        },
        hooks_.showControl,
    };
    dialog_ = new CompareDialog(document_.Bank, std::move(other), kind, notes_, std::move(dialogHooks), window_);
    dialog_->SetNote(note);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog_, &QDialog::finished, window_, [this] { hooks_.marksChanged(); });
    hooks_.show(dialog_);
    // Must follow the showing: OpenList returns nullptr for a dialog that is not yet visible.
    hooks_.marksChanged();
}

}  // namespace nubi
