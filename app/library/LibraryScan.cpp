/*
 * Turns files on disk into library rows. ScanLibraryFolder collects the matching files below a
 * folder, sorts them and passes them one by one to ScanLibraryFile, which picks a reader by
 * extension. A file that fails to read becomes one row with an error text, so one bad file does
 * not end the scan. Data passes through arguments and return values alone, with no shared state,
 * which lets SceneLibrary run a scan on a worker thread.
 */
#include "app/library/LibraryScan.h"

#include "app/SceneWords.h"
#include "scene/FileError.h"
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"
#include "scene/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace nubi {
namespace {

QString NameText(const SceneRecord& record) {
    const std::string_view name = NameOf(record);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Fills what scene rows and error rows share; number stays 0 until the caller sets it.
LibraryScene Row(const QString& path, const QString& shownName, const QFileInfo& info, bool readOnly) {
    LibraryScene row;
    row.path = path;
    row.file = shownName;
    row.modified = info.lastModified();
    row.readOnly = readOnly;
    return row;
}

// The scenes of a JSON form file, or the first problem as the error.
std::vector<SceneRecord> JsonScenes(const QFileInfo& info, const NoteNames& notes, QString& error) {
    std::string text;
    try {
        text = ReadSmallTextFile(info.filesystemFilePath());
    } catch (const FileError& failure) {
        error = FileErrorSentence(failure);
        return {};
    }
    const JsonScenesImport result = ScenesFromJson(text, notes);
    if (!result.Ok()) {
        // A row has room for one error, so further problems are not shown. This relies on a failed
        // import listing at least one.
        error = QString::fromStdString(ProblemText(result.Problems.front()));
        return {};
    }
    return result.Scenes;
}

}  // namespace

bool IsLibraryFile(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".nubi"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
}

std::vector<LibraryScene> ScanLibraryFile(const QString& path, const QString& shownName, bool readOnly,
                                          const NoteNames& notes) {
    const QFileInfo info(path);
    std::vector<LibraryScene> rows;
    // Only regular files: a FIFO or a device in the folder must not stall the scan.
    if (!info.isFile()) {
        LibraryScene row = Row(path, shownName, info, readOnly);
        row.error = QCoreApplication::translate("nubi::LibraryScan", "Not a regular file.");
        rows.push_back(std::move(row));
        return rows;
    }
    std::vector<SceneRecord> scenes;
    QString error;
    // IsLibraryFile lets two extensions through, so within a folder scan the other branch means
    // ".nubi".
    if (shownName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
        scenes = JsonScenes(info, notes, error);
    } else {
        try {
            SceneBank bank;
            ReadBankFromFile(bank, info.filesystemFilePath());
            // Scenes are added once the whole bank has been read, so a failed read leaves none
            // behind.
            for (int scene = 1; scene <= SceneCount; ++scene) scenes.push_back(bank[scene]);
        } catch (const FileError& failure) {
            error = FileErrorSentence(failure);
        }
    }
    // The error text decides: a file gives either its scenes or this single row, not a mix.
    if (!error.isEmpty()) {
        LibraryScene row = Row(path, shownName, info, readOnly);
        row.error = error;
        rows.push_back(std::move(row));
        return rows;
    }
    int number = 0;
    for (const SceneRecord& record : scenes) {
        LibraryScene row = Row(path, shownName, info, readOnly);
        // Numbers follow the order in the file from 1, so three JSON scenes become 1, 2 and 3.
        row.number = ++number;
        row.name = NameText(record);
        row.record = record;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<LibraryScene> ScanLibraryFolder(const QString& folder, bool readOnly, const NoteNames& notes) {
    const QDir root(folder);
    struct Found {
        QString path;
        QString shown;  // relative to `folder`
    };
    std::vector<Found> files;
    // QDir::System also lists FIFOs, devices and broken links. They then show up as rows with an
    // error instead of being left out silently.
    QDirIterator found(folder, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (IsLibraryFile(path)) files.push_back({path, root.relativeFilePath(path)});
    }
    // The directory iterator promises no order; sorting keeps the rows in the same places from one
    // scan to the next.
    std::sort(files.begin(), files.end(),
              [](const Found& a, const Found& b) { return QString::localeAwareCompare(a.shown, b.shown) < 0; });
    std::vector<LibraryScene> rows;
    for (const Found& file : files) {
        std::vector<LibraryScene> scenes = ScanLibraryFile(file.path, file.shown, readOnly, notes);
        std::move(scenes.begin(), scenes.end(), std::back_inserter(rows));
    }
    return rows;
}

}  // namespace nubi
