/*
 * Turns a command line into finished sheet files without opening a window. A cheap scan of the raw
 * arguments tells whether a sheet is wanted; the run itself then starts a QGuiApplication, parses
 * Qt's argument list into one request, loads the scene file and the note names, and hands
 * everything to ExportSheet. The parser reports a problem by returning its text instead of a
 * request, so the exit status is decided in one place. Messages go to stderr and the written file
 * names to stdout, which lets a script read the names alone.
 */
#include "app/sheet/SheetCommandLine.h"

#include "app/sheet/Sheet.h"
#include "app/sheet/SheetCommands.h"
#include "scene/CaptionText.h"
#include "scene/FileError.h"
#include "scene/SceneFile.h"
#include "scene/StartupFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <variant>

namespace nubi {
namespace {

// Used by the scan of the raw arguments only. The "=" form there and the parser below spell the
// option out again, so a new name has to be changed in all these places.
constexpr std::string_view ExportOption = "--export-sheet";

// The short words for the display modes, in mode order.
constexpr std::array<std::string_view, 8> ModeWords{"channel", "assign",   "number", "lower",
                                                    "upper",   "behavior", "off",    "on"};

struct Request {
    QString output;
    QString file;
    // What the command line leaves out keeps the defaults of SheetOptions: scene 1, mode 2, A4.
    SheetOptions options;
};

void Say(const QString& message) {
    const QByteArray text = message.toLocal8Bit() + '\n';
    std::fputs(text.constData(), stderr);
}

// A number is judged by its range alone and never tried as a name, so "8" gives nullopt. Other
// text is compared, ignoring case, with the full item name and the short word at each index:
// "Number" matches ModeWords[2] and gives 2. Both tables must therefore stay in mode order.
std::optional<int> ModeOf(const QString& text) {
    bool number = false;
    const int mode = text.toInt(&number);
    if (number) return mode >= 0 && mode < DisplayModeCount ? std::optional<int>(mode) : std::nullopt;
    for (int m = 0; m < DisplayModeCount; ++m) {
        // The views are passed on with their length, because a string_view need not end in a null
        // character.
        const auto item = DisplayModeItems[static_cast<std::size_t>(m)];
        const auto word = ModeWords[static_cast<std::size_t>(m)];
        if (text.compare(QLatin1String(item.data(), static_cast<qsizetype>(item.size())), Qt::CaseInsensitive) == 0 ||
            text.compare(QLatin1String(word.data(), static_cast<qsizetype>(word.size())), Qt::CaseInsensitive) == 0)
            return m;
    }
    return std::nullopt;
}

// The request, or a message saying what is wrong with the command line.
std::variant<Request, QString> ReadCommandLine(const QStringList& arguments) {
    Request request;
    bool pageEach = false;
    bool allScenes = false;
    QStringList files;
    // Index 0 is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        QString value;
        bool inline_value = false;
        // Cuts "--name=value" at the first "=" only, so "--export-sheet=a=b.pdf" gives the value
        // "a=b.pdf". Arguments without the leading "--" are left whole, which keeps a scene file
        // such as "a=b.nubi" intact.
        if (argument.startsWith(QLatin1String("--")) && argument.contains(QLatin1Char('='))) {
            value = argument.section(QLatin1Char('='), 1);
            argument = argument.section(QLatin1Char('='), 0, 0);
            inline_value = true;
        }
        // Fetches the value from the "=" part or else from the next argument. It advances the
        // loop's own i, so that the value is not read again as an option or a file. Call it once
        // per option, and only for options that take a value.
        const auto takeValue = [&]() -> std::optional<QString> {
            if (inline_value) return value;
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (argument == QLatin1String("--export-sheet") || argument == QLatin1String("--scene") ||
            argument == QLatin1String("--mode") || argument == QLatin1String("--paper")) {
            const std::optional<QString> given = takeValue();
            if (!given) return QStringLiteral("%1 needs a value.").arg(argument);
            if (argument == QLatin1String("--export-sheet")) {
                request.output = *given;
            } else if (argument == QLatin1String("--scene")) {
                bool number = false;
                const int scene = given->toInt(&number);
                // "all" is kept in a flag of its own, since how the scenes are laid out also
                // depends on --page-each, which may come before or after it.
                if (given->compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
                    allScenes = true;
                } else if (number && scene >= 1 && scene <= SceneCount) {
                    request.options.scene = scene;
                } else {
                    return QStringLiteral("There is no scene \"%1\": the scenes are 1 to 4, or \"all\".").arg(*given);
                }
            } else if (argument == QLatin1String("--mode")) {
                const std::optional<int> mode = ModeOf(*given);
                if (!mode)
                    return QStringLiteral(
                               "There is no display mode \"%1\": give 0 to 7, a name such as \"On Value\", "
                               "or one of channel, assign, number, lower, upper, behavior, off, on.")
                        .arg(*given);
                request.options.mode = *mode;
            } else if (given->compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0) {
                request.options.paper = QPageSize(QPageSize::A4);
            } else if (given->compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) {
                request.options.paper = QPageSize(QPageSize::Letter);
            } else {
                return QStringLiteral("There is no paper \"%1\": give A4 or Letter.").arg(*given);
            }
        } else if (argument == QLatin1String("--page-each") && !inline_value) {
            pageEach = true;
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            return QStringLiteral("Unknown option '%1'.").arg(argument);
        } else {
            files << arguments[i];
        }
    }
    // These checks wait for the end of the loop because files and options may come in any order.
    if (files.size() != 1) return QStringLiteral("--export-sheet needs one scene file.");
    if (pageEach && !allScenes) return QStringLiteral("--page-each goes with --scene all.");
    request.file = files.front();
    if (allScenes) request.options.scenes = pageEach ? SheetScenes::AllPageEach : SheetScenes::AllOnOnePage;
    return request;
}

const char* const Usage =
    "Usage: pavox-nubi --export-sheet OUT FILE [--scene N|all] [--page-each] [--mode MODE] [--paper A4|Letter]";

}  // namespace

// Works on the bare argv, so it needs no application object. It accepts the exact option or the
// form with "=", but not a longer word such as "--export-sheets".
bool AsksForSheetExport(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == ExportOption || argument.starts_with("--export-sheet=")) return true;
    }
    return false;
}

// Serves the help text only as far as this file goes: RunSheetExport parses with ReadCommandLine,
// so an option added there has to be described here too.
QCommandLineOption SheetExportOption() {
    return QCommandLineOption(
        QStringLiteral("export-sheet"),
        QStringLiteral("Write the sheet of the scene file FILE to OUT (.pdf, .png at 300 dpi or .svg) and exit, "
                       "without a display; with --scene N|all (default 1), --page-each, --mode MODE (0..7 or its "
                       "name, default 2) and --paper A4|Letter."),
        QStringLiteral("OUT"));
}

int RunSheetExport(int argc, char* argv[], const QString& dataFromProgram) {
    // Nothing is shown: the offscreen platform draws fonts and pictures
    // without a display, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the variable above must
    // be set first. Fonts, pictures and the application's folder used further down need the object
    // as well.
    QGuiApplication application(argc, argv);

    const std::variant<Request, QString> read = ReadCommandLine(QCoreApplication::arguments());
    if (const QString* problem = std::get_if<QString>(&read)) {
        Say(*problem);
        Say(QString::fromLatin1(Usage));
        return 2;
    }
    const Request& request = std::get<Request>(read);
    // Checked before any file is read, so that a wrong suffix is reported at once.
    if (!SheetFormatOf(request.output)) {
        Say(QString::fromStdString(FileErrorMessage("A sheet is written as .pdf, .png or .svg",
                                                    QFileInfo(request.output).filesystemFilePath())));
        return 2;
    }

    SceneBank bank;
    try {
        ReadBankFromFile(bank, QFileInfo(request.file).filesystemFilePath());
    } catch (const FileError& error) {
        Say(QString::fromUtf8(error.what()));
        return 2;
    }

    const QDir program(QCoreApplication::applicationDirPath());
    // The program's own folder comes first, then the data folder. cleanPath resolves the steps
    // upwards: from "/opt/nubi/bin", "../share" becomes "/opt/nubi/share".
    const std::vector<std::filesystem::path> dataFolders{
        program.absolutePath().toStdString(),
        QDir::cleanPath(program.filePath(dataFromProgram)).toStdString(),
    };
    NoteNames notes;
    const std::filesystem::path noteFile = FindStartupFile("NotePara.ini", dataFolders);
    try {
        notes = LineList::FromFile(noteFile);
    } catch (const FileError& error) {
        // The sheet can do without: a Note pad then shows its number.
        Say(QStringLiteral("No note names: %1").arg(QString::fromUtf8(error.what())));
    }

    // The source only points to bank and notes, which live until this function returns and so
    // outlast the export.
    SheetSource source;
    source.bank = &bank;
    source.notes = &notes;
    source.picture = SheetPicture();
    source.fileName = QFileInfo(request.file).fileName();
    source.date = QDate::currentDate();
    try {
        const SheetExport written = ExportSheet(request.output, source, request.options);
        // Shortened captions are a notice, not a failure: the files are written and the status
        // stays 0.
        if (!written.shortened.empty())
            Say(QStringLiteral("Too long for their place, shortened with \u2026:\n") +
                DescribeShortened(written.shortened));
        for (const QString& file : written.files) std::printf("%s\n", file.toLocal8Bit().constData());
    } catch (const SheetError& error) {
        Say(QString::fromUtf8(error.what()));
        return 2;
    }
    return 0;
}

}  // namespace nubi
