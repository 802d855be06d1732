/*
 * Opens the library window on demand and lets the scene buttons take scenes dragged from it. The
 * library and its window are made at the first Open and used again after that. A drop reaches
 * eventFilter, which rebuilds the record from the drag's bytes and passes it with the button's
 * scene number to the host's load.
 */
#include "app/library/LibraryCommand.h"

#include "app/EditorSettings.h"
#include "app/widgets/SceneButton.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>

#include <cstring>

namespace nubi {

QString LibraryFolder() {
    const QString chosen = LibraryFolderSetting();
    if (!chosen.isEmpty()) return chosen;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("pavox-nubi/library"));
}

void SetLibraryFolder(const QString& folder) { SetLibraryFolderSetting(folder); }

std::optional<SceneRecord> DraggedScene(const QMimeData* mime) {
    if (!mime) return std::nullopt;
    const QByteArray bytes = mime->data(QLatin1String(SceneMimeType));
    // Data of another size is refused, which includes the empty array a drag without this type
    // gives.
    if (bytes.size() != static_cast<qsizetype>(sizeof(SceneRecord))) return std::nullopt;
    SceneRecord record;
    std::memcpy(&record, bytes.constData(), sizeof(SceneRecord));
    return record;
}

LibraryCommand::LibraryCommand(QWidget* window, const NoteNames& notes, LibraryHost host, QString templates,
                               std::span<SceneButton* const> sceneButtons)
    : QObject(window),
      window_(window),
      notes_(notes),
      host_(std::move(host)),
      templates_(std::move(templates)),
      sceneButtons_(sceneButtons.begin(), sceneButtons.end()) {
    // The order of the buttons sets their scene numbers, so they must be passed with scene 1
    // first.
    for (SceneButton* button : sceneButtons_) {
        button->setAcceptDrops(true);
        button->installEventFilter(this);
    }
}

// The window refers to library_, so it has to go before the members do. If its parent has already
// deleted it, the QPointer is null and the delete does nothing.
LibraryCommand::~LibraryCommand() { delete libraryWindow_.data(); }

void LibraryCommand::Open() {
    if (!library_) library_ = std::make_unique<SceneLibrary>(LibraryFolder(), templates_, notes_);
    if (!libraryWindow_) {
        LibraryHost host = host_;
        const auto choose = host.chooseFolder;
        // Wraps the host's folder question so that a chosen folder is also stored in the settings,
        // where LibraryFolder finds it next time. An empty answer leaves the setting as it was.
        host.chooseFolder = [choose](const QString& start) {
            const QString folder = choose(start);
            if (!folder.isEmpty()) SetLibraryFolder(folder);
            return folder;
        };
        libraryWindow_ = new SceneLibraryWindow(*library_, notes_, std::move(host), window_);
    }
    libraryWindow_->show();
    libraryWindow_->raise();
    libraryWindow_->activateWindow();
}

bool LibraryCommand::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(sceneButtons_.begin(), sceneButtons_.end(), watched);
    if (found == sceneButtons_.end()) return QObject::eventFilter(watched, event);
    // The button's position counted from 1: the third button gives scene 3.
    const int scene = static_cast<int>(found - sceneButtons_.begin()) + 1;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // False lets the event go on to the button itself.
        if (!DraggedScene(drag->mimeData())) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<SceneRecord> record = DraggedScene(drop->mimeData());
        if (!record) return false;
        drop->acceptProposedAction();
        host_.load(scene, *record);
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace nubi
