#include "app/Prompts.h"
#include "app/TFormMain.h"
#include "device/rtmidi/RtMidiSystem.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileOpenEvent>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// macOS hands a double-clicked document to the running program as an event,
// not on the command line.
class FileOpenRequests : public QObject {
public:
    explicit FileOpenRequests(nubi::TFormMain& window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FileOpen) return QObject::eventFilter(watched, event);
        window_.OpenFile(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }

private:
    nubi::TFormMain& window_;
};

QIcon ProgramIcon() {
    QIcon icon;
    for (const QString& name : QDir(QStringLiteral(":/icons")).entryList())
        icon.addFile(QStringLiteral(":/icons/") + name);
    return icon;
}

void SetProgramNames() {
    // Also where QSettings keeps the device's ports: ~/.config/Pavox/Pavox Nubi.conf on Linux.
    QCoreApplication::setOrganizationName(QStringLiteral("Pavox"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavox Nubi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NUBI_VERSION));
}

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Editor for the four scenes of the Pavox Nubi MIDI controller."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A scene file (.nubi) to open."),
                                 QStringLiteral("[FILE]"));
}

// Help and version are answered before the GUI starts, so that they work
// without a display; the GUI's own options (-platform, ...) need the GUI.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        SetProgramNames();
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        parser.process(core);  // prints and exits
    }

    // The icons are resources of the static app library: registered by hand.
    Q_INIT_RESOURCE(icons);
    QApplication application(argc, argv);
    SetProgramNames();
    QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi"));
    // Lets desktops that match windows to their menu entry find the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pavox-nubi"));
    QApplication::setWindowIcon(ProgramIcon());

    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral("Only one scene file can be opened.\n\n") + parser.helpText()), stderr);
        return 2;
    }

    const QDir programFolder(QCoreApplication::applicationDirPath());
    nubi::FormMainOptions options;
    options.prompts = &nubi::WidgetPrompts();
    options.dataFolders = {
        programFolder.absolutePath().toStdString(),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(NUBI_DATA_FROM_BIN))).toStdString(),
    };
    options.midiFactory = [] { return std::make_unique<nubi::RtMidiSystem>(); };
    options.firstStartHint = true;

    nubi::TFormMain window(options);
    FileOpenRequests fileOpenRequests(window);
    application.installEventFilter(&fileOpenRequests);
    window.show();
    // Once the event loop runs, so that an error box has the window to sit on.
    if (!files.isEmpty()) QTimer::singleShot(0, &window, [&window, file = files.front()] { window.OpenFile(file); });
    return QApplication::exec();
}
