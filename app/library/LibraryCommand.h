#pragma once

#include "app/library/SceneLibraryWindow.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QMimeData;
class QWidget;

namespace nubi {

class SceneButton;

// View → Scene Library and the scene buttons as drop targets for its rows.
// The library is scanned from the first time the window is opened.
class LibraryCommand : public QObject {
    Q_OBJECT

public:
    LibraryCommand(QWidget* window, const NoteNames& notes, LibraryHost host, QString templates,
                   std::span<SceneButton* const> sceneButtons);
    ~LibraryCommand() override;

    void Open();
    SceneLibraryWindow* Window() const { return libraryWindow_; }
    SceneLibrary* Library() const { return library_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    const NoteNames& notes_;
    LibraryHost host_;
    QString templates_;
    std::vector<SceneButton*> sceneButtons_;
    std::unique_ptr<SceneLibrary> library_;
    QPointer<SceneLibraryWindow> libraryWindow_;
};

// The library folder: the user's choice, else the user data folder's "pavox-nubi/library".
QString LibraryFolder();
void SetLibraryFolder(const QString& folder);

// The scene held by a drag from the library, or nullopt.
std::optional<SceneRecord> DraggedScene(const QMimeData* mime);

}  // namespace nubi
