/*
 * Builds the scene library command and lends it the window's abilities as callbacks, which read
 * the document when they are called, not when they are made. ConnectLibrary must run before
 * SceneLibrary1Click, which opens the object made there.
 */
#include "app/FormMainUi.h"
#include "app/TFormMain.h"
#include "app/library/LibraryCommand.h"
#include "app/widgets/DropDownList.h"

#include <QCoreApplication>
#include <QDir>

namespace nubi {

void TFormMain::ConnectLibrary() {
    // The shipped templates lie beside the start-up files, in the first data folder that has them.
    QString templates;
    // With no such folder, templates stays empty and is handed on that way.
    for (const std::filesystem::path& folder : options_.dataFolders) {
        // A path's native encoding differs between platforms; by way of UTF-16 its characters
        // reach QString intact.
        const QDir candidate(QDir(QString::fromStdU16String(folder.u16string())).filePath(QStringLiteral("templates")));
        if (candidate.exists()) {
            templates = candidate.absolutePath();
            break;
        }
    }
    LibraryHost host{
        [this] { return document_.CurrentScene; },
        [this] { return document_.Current(); },
        [this] { return ui_->SelDisp->Index(); },
        [this](int scene, const SceneRecord& record) {
            const std::string_view name = NameOf(record);
            const QString step = QCoreApplication::translate("nubi::FormMainLibrary", "Load %1 into Scene %2")
                                     .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())))
                                     .arg(scene);
            // Ends a running typing step first, so the load does not join it.
            history_.EndTyping();
            // Captures by reference, so ChangeBank has to run this before it returns.
            ChangeBank(step, [&](SceneBank& bank) { bank[scene] = record; });
        },
        [this](const QString& start) {
            return prompts_.ChooseFolder(
                this, QCoreApplication::translate("nubi::FormMainLibrary", "Scene Library Folder"), start);
        },
        [this](const QString& message) {
            prompts_.Message(this, Prompts::Kind::Error, {}, message, Prompts::Buttons::Ok);
        },
    };
    library_ = new LibraryCommand(this, notes_, std::move(host), templates, ui_->SceneButtons);
}

void TFormMain::SceneLibrary1Click() { library_->Open(); }

}  // namespace nubi
