#pragma once

// The started editor as its screenshot (assets/screenshots/window.png) shows
// it: the shipped start-up files, an empty working directory and no settings
// of the user's. nubi-window-shot saves it; ScreenshotTest compares the
// shipped screenshot with it.

#include "app/TFormMain.h"
#include "tests/app/FormMainProbe.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

namespace nubi::testing {

// The window with list entry `entry` selected and display mode `mode`
// (-1: as it starts); `prompts` nullptr for the real message boxes.
inline QImage DrawWindow(Prompts* prompts, int entry = -1, int mode = -1) {
    const QTemporaryDir folder;
    const QString working = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());

    FormMainOptions options;
    options.prompts = prompts;
    options.dataFolders = {NUBI_ASSETS_DIR};
    QImage picture;
    {
        TFormMain window(options);
        window.show();
        if (entry >= 0) Ui(window).ControlList->setCurrentRow(entry);
        if (mode >= 0) {
            Ui(window).SelDisp->SetIndex(mode);
            emit Ui(window).SelDisp->Picked();
        }
        QApplication::processEvents();
        picture = window.grab().toImage();
    }
    QDir::setCurrent(working);
    return picture;
}

}  // namespace nubi::testing
