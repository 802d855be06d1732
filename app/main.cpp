#include "app/Prompts.h"
#include "app/TFormMain.h"
#include "device/rtmidi/RtMidiSystem.h"

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Also where QSettings keeps the device's ports: ~/.config/Pavox/Pavox Nubi.conf on Linux.
    QApplication::setOrganizationName(QStringLiteral("Pavox"));
    QApplication::setApplicationName(QStringLiteral("Pavox Nubi"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi"));

    const QDir programFolder(QCoreApplication::applicationDirPath());
    nubi::FormMainOptions options;
    options.prompts = &nubi::WidgetPrompts();
    options.dataFolders = {
        programFolder.absolutePath().toStdString(),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(NUBI_DATA_FROM_BIN))).toStdString(),
    };

    options.midiFactory = [] { return std::make_unique<nubi::RtMidiSystem>(); };

    nubi::TFormMain window(options);
    window.show();
    return QApplication::exec();
}
