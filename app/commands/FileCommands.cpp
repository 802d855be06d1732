#include "app/commands/FileCommands.h"

#include "scene/DefaultParams.h"
#include "scene/MappingCheck.h"
#include "scene/SceneFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace nubi {
namespace {

Prompts::FileDialog SceneFileDialog(const QString& title, bool confirmOverwrite) {
    Prompts::FileDialog dialog;
    dialog.title = title;
    dialog.filter = QCoreApplication::translate("nubi::FileCommands", SceneFileFilter);
    dialog.defaultSuffix = QStringLiteral("nubi");
    dialog.confirmOverwrite = confirmOverwrite;
    return dialog;
}

std::filesystem::path PathOf(const QString& fileName) { return QFileInfo(fileName).filesystemFilePath(); }

// As the platform's file dialogs do: the chosen folder becomes the working
// directory, which is where the backup of a replaced file goes.
void EnterFolderOf(const QString& fileName) { QDir::setCurrent(QFileInfo(fileName).absolutePath()); }

}  // namespace

FileCommands::FileCommands(SceneDocument& document, const DefaultParams& defaults, Prompts& prompts, QWidget* parent,
                           Hooks hooks)
    : OpenDialog1(SceneFileDialog(QCoreApplication::translate("nubi::FileCommands", "Open"), false)),
      SaveDialog1(SceneFileDialog(QCoreApplication::translate("nubi::FileCommands", "Save As"), true)),
      document_(document),
      defaults_(defaults),
      prompts_(prompts),
      parent_(parent),
      hooks_(std::move(hooks)) {}

QString FileCommands::PresetName(const QDateTime& time) {
    return QStringLiteral("scene") + time.toString(QStringLiteral("yyMMddHHmm")) + QStringLiteral(".nubi");
}

void FileCommands::New1Click() {
    SuspectValues = 0;
    LoadDefaultScenes(document_.Bank, defaults_);
    SetCurrentFileName(QString());
    hooks_.refresh();
    document_.MarkSaved();
}

void FileCommands::Open1Click() {
    const QString chosen = prompts_.OpenFile(parent_, OpenDialog1);
    if (!chosen.isEmpty()) OpenFile(chosen);
}

void FileCommands::OpenFile(const QString& fileName) {
    // Made absolute before the working directory moves to the file's folder.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    OpenDialog1.fileName = path;
    EnterFolderOf(path);
    ReadBankFromFile(document_.Bank, PathOf(path));
    // The file just read is the one Save writes back to.
    SetCurrentFileName(path);
    SaveDialog1.fileName = path;
    hooks_.fileUsed(path);
    hooks_.refresh();
    document_.MarkSaved();
    // Any file of 3920 bytes reads as scenes; values no editor offers tell
    // one that is none, before a send puts it on the device.
    SuspectValues = static_cast<int>(CheckMappings(document_.Bank).OutOfRangeValues.size());
    if (SuspectValues > 0) hooks_.suspect(SuspectValues);
}

void FileCommands::Save1Click() {
    if (CurrentFileName.isEmpty()) {
        Saveas1Click();
        return;
    }
    Write(CurrentFileName);
}

bool FileCommands::Saveas1Click() {
    if (CurrentFileName.isEmpty()) SaveDialog1.fileName = PresetName(Clock());
    const QString chosen = prompts_.SaveFile(parent_, SaveDialog1);
    if (!chosen.isEmpty()) {
        SaveDialog1.fileName = chosen;
        EnterFolderOf(chosen);
        Write(chosen);
        hooks_.fileUsed(QFileInfo(chosen).absoluteFilePath());
    }
    // After a cancel this is the name the dialog showed.
    SetCurrentFileName(SaveDialog1.fileName);
    return !chosen.isEmpty();
}

bool FileCommands::OfferToSave() {
    if (!document_.Modified()) return true;
    switch (prompts_.Message(parent_, Prompts::Kind::Warning,
                             QCoreApplication::translate("nubi::FileCommands", "Warning"),
                             QCoreApplication::translate("nubi::FileCommands", "Do you want to save changes?"),
                             Prompts::Buttons::YesNoCancel)) {
    case Prompts::Answer::Yes: return Saveas1Click();
    case Prompts::Answer::No: return true;
    default: return false;
    }
}

void FileCommands::Write(const QString& fileName) {
    WriteBankToFile(document_.Bank, PathOf(fileName));
    document_.MarkSaved();
}

void FileCommands::SetCurrentFileName(const QString& fileName) {
    CurrentFileName = fileName;
    if (parent_) ShowFileInTitle(parent_->window(), fileName);
}

void ShowFileInTitle(QWidget* window, const QString& fileName) {
    // The path is the window's document (the proxy icon on macOS); the title
    // is spelled out, since Qt adds the program's name only on some platforms.
    // "[*]" is where Qt shows the modified mark (setWindowModified).
    window->setWindowFilePath(fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath());
    const QString shown = fileName.isEmpty() ? QCoreApplication::translate("nubi::FileCommands", "Untitled")
                                             : QFileInfo(fileName).fileName();
    window->setWindowTitle(shown + QStringLiteral("[*] - Pavox Nubi"));
}

}  // namespace nubi
