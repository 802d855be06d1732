#include "app/commands/FileCommands.h"

#include "scene/DefaultParams.h"
#include "scene/SceneFile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace nubi {
namespace {

Prompts::FileDialog SceneFileDialog(const QString& title, bool confirmOverwrite) {
    Prompts::FileDialog dialog;
    dialog.title = title;
    dialog.filter = QString::fromLatin1(SceneFileFilter);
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
                           std::function<void()> refresh)
    : OpenDialog1(SceneFileDialog(QStringLiteral("Open"), false)),
      SaveDialog1(SceneFileDialog(QStringLiteral("Save As"), true)),
      document_(document),
      defaults_(defaults),
      prompts_(prompts),
      parent_(parent),
      refresh_(std::move(refresh)) {}

QString FileCommands::PresetName(const QDateTime& time) {
    return QStringLiteral("scene") + time.toString(QStringLiteral("yyMMddHHmm")) + QStringLiteral(".nubi");
}

void FileCommands::New1Click() {
    LoadDefaultScenes(document_.Bank, defaults_);
    SetCurrentFileName(QString());
    refresh_();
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
    refresh_();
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
    }
    // After a cancel this is the name the dialog showed.
    SetCurrentFileName(SaveDialog1.fileName);
    return !chosen.isEmpty();
}

bool FileCommands::OfferToSave() {
    if (!document_.Modified) return true;
    switch (prompts_.Message(parent_, Prompts::Kind::Warning, QStringLiteral("Warning"),
                             QStringLiteral("Do you want to save changes?"), Prompts::Buttons::YesNoCancel)) {
    case Prompts::Answer::Yes:
        if (!Saveas1Click()) return false;
        document_.Modified = false;
        return true;
    case Prompts::Answer::No: return true;
    default: return false;
    }
}

void FileCommands::Write(const QString& fileName) { WriteBankToFile(document_.Bank, PathOf(fileName)); }

void FileCommands::SetCurrentFileName(const QString& fileName) {
    CurrentFileName = fileName;
    if (parent_) ShowFileInTitle(parent_->window(), fileName);
}

void ShowFileInTitle(QWidget* window, const QString& fileName) {
    if (fileName.isEmpty()) {
        window->setWindowFilePath(QString());
        window->setWindowTitle(QStringLiteral("Pavox Nubi"));
        return;
    }
    // With an empty title Qt makes it from the file path: the file name, then
    // the program's name on the platforms that show it. It does so only when
    // the path changes, so the path is set anew after the title is emptied.
    window->setWindowTitle(QString());
    window->setWindowFilePath(QString());
    window->setWindowFilePath(QFileInfo(fileName).absoluteFilePath());
}

}  // namespace nubi
