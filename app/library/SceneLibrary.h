#pragma once

#include "app/library/LibraryScan.h"

#include <QAbstractTableModel>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <vector>

namespace nubi {

// The rows of the library: one per scene, in the order of the scan.
class SceneLibraryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, FileColumn, SceneColumn, DateColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void SetScenes(std::vector<LibraryScene> scenes);
    const LibraryScene& Scene(int row) const { return scenes_[static_cast<std::size_t>(row)]; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    std::vector<LibraryScene> scenes_;
};

// Keeps only the rows whose scene name or file name holds the search text.
class SceneLibraryFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetSearch(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString search_;
};

// The user's library folder and the shipped templates, scanned off the GUI
// thread and again whenever a file in them is added, changed or removed.
class SceneLibrary : public QObject {
    Q_OBJECT

public:
    // `notes` reads note names in JSON form files; the library keeps a copy for its scans.
    SceneLibrary(QString folder, QString templates, NoteNames notes = {}, QObject* parent = nullptr);
    ~SceneLibrary() override;

    SceneLibraryModel& Model() { return model_; }
    const QString& Folder() const { return folder_; }
    void SetFolder(const QString& folder);
    // Scans now; Scanned follows when the rows are in the model.
    void Rescan();
    bool Scanning() const { return scan_.isRunning(); }

signals:
    void Scanned();

private:
    void Watch();
    void TakeScan();

    QString folder_;
    QString templates_;
    NoteNames notes_;
    SceneLibraryModel model_;
    QFileSystemWatcher watcher_;
    QTimer settle_;  // a copy of many files is one rescan, not one per file
    QFutureWatcher<std::vector<LibraryScene>> scan_;
    bool again_ = false;
};

// The MIME type of a scene dragged out of the library: the record's 980 bytes.
inline constexpr const char* SceneMimeType = "application/x-pavox-nubi-scene";

}  // namespace nubi
