// Saves a picture of the started editor, as its screenshot shows it:
//   nubi-window-shot out.png [list entry] [display mode]
// Runs on any platform plugin; offscreen needs no display. The screenshot
// itself is made anew with: cmake --build --preset default --target nubi-update-screenshot
#include "tests/app/WindowPicture.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi"));
    if (argc < 2) return 2;

    const int entry = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : -1;
    const int mode = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : -1;
    return nubi::testing::DrawWindow(nullptr, entry, mode).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
