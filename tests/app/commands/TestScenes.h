#pragma once

// Scenes, files and working folders that the command tests share.

#include "scene/SceneRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cstdint>

namespace nubi {

// A value that tells scene, field and element apart: 1 SSS FF EE.
inline std::int32_t Marker(int scene, int field, int element) {
    return 1'000'000 + scene * 10'000 + field * 100 + element;
}

// Every integer of every scene distinct, and each scene named.
inline void FillDistinct(SceneBank& bank, int salt = 0) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = bank[scene];
        for (std::size_t field = 0; field < SceneFields.size(); ++field) {
            auto elements = Elements(record, SceneFields[field].id);
            for (std::size_t e = 0; e < elements.size(); ++e)
                elements[e] = Marker(scene, static_cast<int>(field), static_cast<int>(e)) + salt;
        }
        SetName(record, "SCENE-" + std::to_string(scene) + "-" + std::to_string(salt % 100));
    }
}

// Puts the working directory back when a test ends, however it ends.
class WorkingDirectoryGuard {
public:
    WorkingDirectoryGuard() : saved_(QDir::currentPath()) {}
    ~WorkingDirectoryGuard() { QDir::setCurrent(saved_); }
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

private:
    QString saved_;
};

// A fresh temporary folder made the working directory. The old working
// directory comes back before the folder is removed.
class WorkingFolder {
public:
    // The user's settings go to the folder too, so that no test reads or
    // changes the real ones, nor sees another test's.
    WorkingFolder() : entered_(folder_.isValid() && QDir::setCurrent(folder_.path())) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.filePath(QStringLiteral("settings")));
    }

    // False when the folder could not be made or entered.
    bool IsValid() const { return entered_; }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    WorkingDirectoryGuard guard_;  // saves the old directory before entered_ changes it
    bool entered_;
};

// The four scenes as a scene file holds them.
inline QByteArray BankBytes(const SceneBank& bank) {
    QByteArray bytes;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const RecordImage image = ToImage(bank[scene]);
        bytes.append(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    }
    return bytes;
}

// Empty when the file cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace nubi
