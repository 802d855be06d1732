#pragma once

#include "device/PairStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <filesystem>

namespace nubi::testing {

// Points the editor's settings at a folder of this test run, so that tests
// neither read nor change the user's own; each call starts them empty.
inline void UseTemporarySettings() {
    static QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pavox"), QStringLiteral("Pavox Nubi"))
        .clear();
    // The device's ports are remembered beside them, in the store nubi shares.
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    std::filesystem::remove(PairStore::DefaultFile());
}

}  // namespace nubi::testing
