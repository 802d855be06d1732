/*
 * Keeps the table of library scenes in step with the files on disk. A change seen by the file
 * watcher starts a short timer, the timer starts Rescan, and a worker thread reads the files.
 * TakeScan then puts the rows in the model on the library's own thread and emits Scanned. One scan
 * runs at a time; a request made meanwhile sets again_ and is met when the running one ends. The
 * filter narrows the rows by search text, and the model packs a scene's record for dragging.
 */
#include "app/library/SceneLibrary.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPalette>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>

namespace nubi {

// The reset makes views drop their selection and indexes, as the new rows need not match the old
// ones.
void SceneLibraryModel::SetScenes(std::vector<LibraryScene> scenes) {
    beginResetModel();
    scenes_ = std::move(scenes);
    endResetModel();
}

int SceneLibraryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(scenes_.size());
}

int SceneLibraryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SceneLibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LibraryScene& scene = Scene(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // An unreadable file has no scene name, so the reason stands in its place.
        case NameColumn: return scene.error.isEmpty() ? scene.name : scene.error;
        case FileColumn:
            return scene.readOnly ? scene.file + QCoreApplication::translate("nubi::SceneLibrary", " (template)")
                                  : scene.file;
        // Number 0 marks a file with an error and shows as an empty cell.
        case SceneColumn: return scene.number > 0 ? QVariant(scene.number) : QVariant();
        case DateColumn: return QLocale().toString(scene.modified, QLocale::ShortFormat);
        }
        return {};
    case Qt::ToolTipRole: return scene.error.isEmpty() ? scene.path : scene.path + QLatin1Char('\n') + scene.error;
    case Qt::ForegroundRole:
        // The disabled text colour greys the row, though it can still be selected.
        if (!scene.error.isEmpty()) return QPalette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    }
    return {};
}

QVariant SceneLibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case NameColumn: return QCoreApplication::translate("nubi::SceneLibrary", "Scene Name");
    case FileColumn: return QCoreApplication::translate("nubi::SceneLibrary", "File");
    case SceneColumn: return QCoreApplication::translate("nubi::SceneLibrary", "Scene");
    case DateColumn: return QCoreApplication::translate("nubi::SceneLibrary", "Date");
    }
    return {};
}

Qt::ItemFlags SceneLibraryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A file with an error stays selectable, so its error can be read, but has no scene to drag.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Scene(index.row()).error.isEmpty()) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList SceneLibraryModel::mimeTypes() const { return {QLatin1String(SceneMimeType)}; }

QMimeData* SceneLibraryModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    // Only the first index counts. A fully selected row brings one index per column, and they lead
    // to the same scene.
    const LibraryScene& scene = Scene(indexes.front().row());
    if (!scene.error.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    QByteArray bytes(static_cast<qsizetype>(sizeof(SceneRecord)), '\0');
    std::memcpy(bytes.data(), &scene.record, sizeof(SceneRecord));
    // The record's raw bytes, which DraggedScene copies back after comparing the size.
    mime->setData(QLatin1String(SceneMimeType), bytes);
    // Plain text as well, so that a text field can take the scene's name.
    mime->setText(scene.name);
    return mime;
}

void SceneLibraryFilter::SetSearch(const QString& text) {
    search_ = text.trimmed();
    invalidateFilter();
}

bool SceneLibraryFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (search_.isEmpty()) return true;
    // The cast needs the source model to be a SceneLibraryModel.
    const auto& model = static_cast<const SceneLibraryModel&>(*sourceModel());
    const LibraryScene& scene = model.Scene(sourceRow);
    // Rows with an error have an empty name, so they can match by file name only.
    return scene.name.contains(search_, Qt::CaseInsensitive) || scene.file.contains(search_, Qt::CaseInsensitive);
}

SceneLibrary::SceneLibrary(QString folder, QString templates, NoteNames notes, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), templates_(std::move(templates)), notes_(std::move(notes)) {
    settle_.setSingleShot(true);
    // Each change starts the timer anew: changes at 0, 100 and 200 ms give one scan at 350 ms.
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &SceneLibrary::Rescan);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&scan_, &QFutureWatcher<std::vector<LibraryScene>>::finished, this, &SceneLibrary::TakeScan);
    Rescan();
}

// Blocks until a running scan has ended, so that none outlives the library.
SceneLibrary::~SceneLibrary() { scan_.waitForFinished(); }

void SceneLibrary::SetFolder(const QString& folder) {
    folder_ = folder;
    Rescan();
}

void SceneLibrary::Rescan() {
    if (scan_.isRunning()) {
        again_ = true;  // the files changed while they were read
        return;
    }
    // Watching starts before reading, so a change made during the scan is still noticed and leads
    // to another one.
    Watch();
    // The worker gets its own copies, so SetFolder can change folder_ while a scan runs.
    scan_.setFuture(QtConcurrent::run([folder = folder_, templates = templates_, notes = notes_] {
        std::vector<LibraryScene> rows = ScanLibraryFolder(folder, false, notes);
        if (!templates.isEmpty()) {
            std::vector<LibraryScene> shipped = ScanLibraryFolder(templates, true, notes);
            std::move(shipped.begin(), shipped.end(), std::back_inserter(rows));
        }
        return rows;
    }));
}

void SceneLibrary::TakeScan() {
    // These rows may be out of date or, after SetFolder, come from the former folder. They are
    // dropped without Scanned, and the new scan reports instead.
    if (again_) {
        again_ = false;
        Rescan();
        return;
    }
    model_.SetScenes(scan_.result());
    emit Scanned();
}

// The folders for files added or removed, the files for files changed in place.
void SceneLibrary::Watch() {
    // The list is built afresh at each scan, since files come and go and the watcher stops
    // following a file that was removed or renamed. The checks for empty lists avoid the warning
    // Qt prints for them.
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    QStringList paths;
    for (const QString& root : {folder_, templates_}) {
        if (root.isEmpty() || !QFileInfo(root).isDir()) continue;
        paths.push_back(root);
        QDirIterator found(root, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            // Subfolders are listed one by one because a watched directory reports changes to its
            // direct entries, not to those further down.
            if (found.fileInfo().isDir() || IsLibraryFile(path)) paths.push_back(path);
        }
    }
    if (!paths.isEmpty()) watcher_.addPaths(paths);
}

}  // namespace nubi
