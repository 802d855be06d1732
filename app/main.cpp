#include "NubiVersion.h"
#include "app/Prompts.h"
#include "app/TFormMain.h"
#include "app/Translations.h"
#include "app/sheet/SheetCommandLine.h"
#include "device/rtmidi/RtMidiSystem.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileOpenEvent>
#include <QIcon>
#include <QTimer>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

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

// Qt's own options, which QApplication takes out of the command line: known
// here, hidden from the help, so that they pass the check made before it.
constexpr std::array<const char*, 15> QtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry",
    "qwindowicon", "qwindowtitle",       "title",         "session", "display",         "name",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr std::array<const char*, 6> QtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// What the command line asks for once it has been read.
struct CommandLine {
    std::optional<int> exitStatus;  // answered already: leave with this status
    QStringList files;
};

int UsageError(const QString& message) {
    std::fprintf(stderr, "pavox-nubi: %s See pavox-nubi --help.\n", qPrintable(message));
    return 2;
}

// Everything the command line can be answered with before the GUI starts,
// so that it needs no display: help, version and usage errors.
CommandLine ReadCommandLine(QStringList arguments) {
#if defined(Q_OS_MACOS)
    // Older Finders add the process serial number when they start a program.
    arguments.removeIf([](const QString& argument) { return argument.startsWith(QStringLiteral("-psn_")); });
#endif
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("Editor for the four scenes of the Pavox Nubi MIDI controller."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A scene file (.nubi) to open."),
                                 QStringLiteral("[FILE]"));
    // Listed in the help; a sheet's own options are read by its export.
    parser.addOption(nubi::SheetExportOption());
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.exitStatus = UsageError(parser.errorText());
        return command;
    }
    if (parser.isSet(help) || parser.optionNames().contains(QStringLiteral("help-all"))) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    command.files = parser.positionalArguments();
    if (command.files.size() > 1) command.exitStatus = UsageError(QStringLiteral("Only one scene file can be opened."));
    return command;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A sheet is drawn without a window, so it needs no display.
    if (nubi::AsksForSheetExport(argc, argv))
        return nubi::RunSheetExport(argc, argv, QStringLiteral(NUBI_DATA_FROM_BIN));
    CommandLine command;
    {
        const QCoreApplication core(argc, argv);
        SetProgramNames();
        command = ReadCommandLine(QCoreApplication::arguments());
    }
    if (command.exitStatus) return *command.exitStatus;

    // The icons are resources of the static app library: registered by hand.
    Q_INIT_RESOURCE(icons);
    QApplication application(argc, argv);
    SetProgramNames();
    nubi::InstallTranslations(application, nubi::StartupLanguage());
    QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi"));
    // Lets desktops that match windows to their menu entry find the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(NUBI_APPSTREAM_ID));
    QApplication::setWindowIcon(ProgramIcon());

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
    if (!command.files.isEmpty())
        QTimer::singleShot(0, &window, [&window, file = command.files.front()] { window.OpenFile(file); });
    return QApplication::exec();
}
