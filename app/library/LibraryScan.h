#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace nubi {

// One scene found in the library, or one file that could not be read.
struct LibraryScene {
    QString path;    // absolute
    QString file;    // as the list shows it: relative to its library folder
    int number = 0;  // the scene's number in its file, 1..4; 0 for a file with an error
    QString name;    // the scene's name, 8-bit characters as Latin-1
    QDateTime modified;
    bool readOnly = false;  // a shipped template
    QString error;          // why the file could not be read; empty for a scene
    SceneRecord record;
};

// The files the library reads: scene files and the JSON form.
bool IsLibraryFile(const QString& fileName);

// The scenes of one file: four for a scene file, one to four for the JSON
// form; a file that cannot be read gives one row with its error.
// `notes` reads the note names of the JSON form.
std::vector<LibraryScene> ScanLibraryFile(const QString& path, const QString& shownName, bool readOnly,
                                          const NoteNames& notes = {});

// Every scene of every library file in `folder` and its subfolders, in file
// name order. A missing folder gives no rows.
std::vector<LibraryScene> ScanLibraryFolder(const QString& folder, bool readOnly, const NoteNames& notes = {});

}  // namespace nubi
