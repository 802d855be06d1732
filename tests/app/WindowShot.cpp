// Saves a picture of the started editor for a person to look at:
//   nubi-window-shot out.png [list entry] [display mode]
// Runs on any platform plugin; offscreen needs no display.
#include "app/TFormMain.h"
#include "tests/app/FormMainProbe.h"
#include "tests/app/ScriptedPrompts.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi"));
    if (argc < 2) return 2;

    nubi::FormMainOptions options;
    options.dataFolders = {NUBI_ASSETS_DIR};
    nubi::TFormMain window(options);
    window.show();
    if (argc > 2) {
        Ui(window).ControlList->setCurrentRow(QString::fromLocal8Bit(argv[2]).toInt());
    }
    if (argc > 3) {
        Ui(window).SelDisp->SetIndex(QString::fromLocal8Bit(argv[3]).toInt());
        emit Ui(window).SelDisp->Picked();
    }
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
