// Prints the peak resident memory of a started editor, or with "bare" of a
// bare main window, in KiB.
#include "app/CaptionLayout.h"
#include "app/TFormMain.h"

#include <QApplication>
#include <QMainWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->resize(nubi::ClientWidth, nubi::ClientHeight);
    } else {
        nubi::FormMainOptions options;
        options.dataFolders = {NUBI_ASSETS_DIR};
        window = std::make_unique<nubi::TFormMain>(options);
    }
    window->show();
    // Painted once, as on a screen.
    const QPixmap picture = window->grab();
    QApplication::processEvents();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s peak resident memory: %ld KiB (picture %dx%d)\n", bare ? "bare window" : "editor", usage.ru_maxrss,
                picture.width(), picture.height());
    return 0;
}
