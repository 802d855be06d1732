#pragma once

#include "app/library/SceneLibrary.h"
#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace nubi {

class ScenePreview;

// What the library window needs of the editor.
struct LibraryHost {
    std::function<int()> currentScene;
    std::function<SceneRecord()> currentRecord;
    std::function<int()> displayMode;
    // Puts `record` into slot `scene` of the editor's scenes as one undoable step.
    std::function<void(int scene, const SceneRecord& record)> load;
    // Asks for a folder; an empty text: cancelled.
    std::function<QString(const QString& start)> chooseFolder;
    // Reports a failure to the user.
    std::function<void(const QString& message)> report;
};

// View → Scene Library: every scene of the library folder and the shipped
// templates, a search over scene and file names, a preview of the selected
// scene, and the commands that move scenes between the library and the editor.
class SceneLibraryWindow : public QWidget {
    Q_OBJECT

public:
    SceneLibraryWindow(SceneLibrary& library, const NoteNames& notes, LibraryHost host, QWidget* parent = nullptr);

    // The selected scene, or nullptr.
    const LibraryScene* SelectedScene() const;
    // Shows the editor's current scene number on the load button, and the preview in the current mode.
    void Refresh();

    QLineEdit* Search() const { return search_; }
    QTableView* List() const { return list_; }
    ScenePreview* Preview() const { return preview_; }
    QPushButton* LoadButton() const { return load_; }
    QPushButton* AddButton() const { return add_; }
    QPushButton* FolderButton() const { return folder_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowSelected();
    void LoadSelected();
    void AddCurrentScene();
    void ChangeFolder();

    SceneLibrary& library_;
    const NoteNames& notes_;
    LibraryHost host_;
    SceneLibraryFilter filter_;
    QLineEdit* search_;
    QTableView* list_;
    ScenePreview* preview_;
    QLabel* folderText_;
    QPushButton* folder_;
    QPushButton* load_;
    QPushButton* add_;
};

// The file a new library scene named `name` is saved as in `folder`:
// the name made safe for every file system, with a number added when taken.
QString NewLibraryFileName(const QString& folder, const QString& name);

}  // namespace nubi
