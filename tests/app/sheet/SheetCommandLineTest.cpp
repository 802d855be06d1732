/*
 * Runs the built editor as a separate process and judges it from outside: exit code, standard
 * output, standard error and the files it leaves. One temporary folder serves every row;
 * initTestCase puts the input files there, and cleanup removes what a row wrote so that the next
 * starts from the same entries. exportSheet_data pairs command lines with the expected outcome,
 * and exportSheet starts the program in that folder, first checks how it ended, then either that
 * nothing was added or what the sheets hold.
 */
#include "scene/SceneFile.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/sheet/SheetFiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace nubi {
namespace {

using testing::FileContent;

// pavox-nubi --export-sheet on a machine with no display at all.
class SheetCommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // A failed check returns from this helper only; initTestCase goes on, with the failure
    // recorded.
    void Write(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    // Sorted names, folders included, so that a directory left behind by a failed export shows up
    // in the comparison too.
    QStringList Entries() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        WriteBankToFile(testing::SheetBank(), folder.filePath(QStringLiteral("gig.nubi")).toStdString());
        Write(QStringLiteral("NotePara.ini"), testing::NoteFile());
        Write(QStringLiteral("short.nubi"), QByteArray(100, '\0'));
        // An empty regular file whose name is later used as a folder, "blocker/out.pdf", so that
        // the output can't be created.
        Write(QStringLiteral("blocker"), QByteArray());
    }

    // Runs after every row. The inputs on the list stay, since initTestCase writes them only once.
    void cleanup() {
        for (const QString& name : Entries()) {
            if (!QStringList{"gig.nubi", "gig.BAK", "NotePara.ini", "short.nubi", "blocker"}.contains(name))
                QFile::remove(folder.filePath(name));
        }
    }

    void exportSheet_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // The pattern may match anywhere in the text, so rows with no expected message use "^$",
        // which only an empty text satisfies.
        QTest::addColumn<QString>("message");  // a pattern of stderr
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QSizeF>("size");        // PNG pixels, PDF points
        QTest::addColumn<QStringList>("words");  // SVG texts

        // A default QSizeF is invalid. It fills the column in rows that don't compare a size.
        const QSizeF none;
        // A4 on its side in points: 297 mm / 25.4 * 72 is about 842, and 210 mm gives 595.
        QTest::newRow("PDF of scene 1") << QStringList{"--export-sheet", "out.pdf", "gig.nubi"} << 0 << "^$"
                                        << QStringList{"out.pdf"} << QSizeF(842, 595) << QStringList{};
        // Letter on its side at 300 dots per inch: 11 * 300 = 3300 by 8.5 * 300 = 2550.
        QTest::newRow("PNG of scene 2 on Letter")
            << QStringList{"--export-sheet", "out.png", "gig.nubi", "--scene", "2",
                           "--mode",         "assign",  "--paper",  "letter"}
            << 0 << "^$" << QStringList{"out.png"} << QSizeF(3300, 2550) << QStringList{};
        // Covers both ways to give a value, "--scene=3" and "--mode" followed by its value, as
        // well as a file name ahead of the options. ENCORE is the third name in SheetBank, and 100
        // its pad value.
        QTest::newRow("SVG, options after the file")
            << QStringList{"gig.nubi", "--export-sheet=out.svg", "--scene=3", "--mode", "On Value"} << 0 << "^$"
            << QStringList{"out.svg"} << none
            << QStringList{"ENCORE", "gig.nubi", "Scene 3 \u00b7 On Value", "ON", "100"};
        // The page number goes between name and ending, page.svg becoming page-1.svg to
        // page-4.svg. The words are looked for in each of the four files.
        QTest::newRow("all scenes, a page each")
            << QStringList{"--export-sheet", "page.svg", "gig.nubi", "--scene", "all", "--page-each", "--mode", "7"}
            << 0 << "^$" << QStringList{"page-1.svg", "page-2.svg", "page-3.svg", "page-4.svg"} << none
            << QStringList{"ON", "127"};
        // Capital letters check that "all" is taken in either case. Without --page-each the four
        // scenes share one page.
        QTest::newRow("all scenes on one page")
            << QStringList{"--export-sheet", "all.pdf", "gig.nubi", "--scene", "ALL"} << 0 << "^$"
            << QStringList{"all.pdf"} << QSizeF(842, 595) << QStringList{};

        const QStringList no;
        // From here on the rows are refusals: exit code 2, a message on standard error and no new
        // file.
        QTest::newRow("scene 5") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--scene", "5"} << 2
                                 << R"(There is no scene "5": the scenes are 1 to 4, or "all"\.)" << no << none << no;
        QTest::newRow("scene 0") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--scene", "0"} << 2
                                 << R"(There is no scene "0")" << no << none << no;
        QTest::newRow("scene without a number") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--scene"} << 2
                                                << "--scene needs a value" << no << none << no;
        QTest::newRow("mode 8") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--mode", "8"} << 2
                                << R"(There is no display mode "8")" << no << none << no;
        QTest::newRow("paper A3") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--paper", "A3"} << 2
                                  << R"(There is no paper "A3")" << no << none << no;
        QTest::newRow("page each of one scene") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--page-each"}
                                                << 2 << "--page-each goes with --scene all" << no << none << no;
        QTest::newRow("no scene file") << QStringList{"--export-sheet", "out.pdf"} << 2
                                       << "--export-sheet needs one scene file" << no << none << no;
        QTest::newRow("unknown option") << QStringList{"--export-sheet", "out.pdf", "gig.nubi", "--colour"} << 2
                                        << "Unknown option '--colour'" << no << none << no;
        // The message has the reason on one line and the quoted path on the next; ".*" leaves room
        // for a folder in front of the name.
        QTest::newRow("missing scene file") << QStringList{"--export-sheet", "out.pdf", "missing.nubi"} << 2
                                            << R"(File not found\.\n".*missing\.nubi")" << no << none << no;
        QTest::newRow("short scene file") << QStringList{"--export-sheet", "out.pdf", "short.nubi"} << 2
                                          << R"(Read beyond end of file\.\n".*short\.nubi")" << no << none << no;
        QTest::newRow("output in a file") << QStringList{"--export-sheet", "blocker/out.pdf", "gig.nubi"} << 2
                                          << R"(\n"blocker/out\.pdf")" << no << none << no;
        QTest::newRow("output of no known type")
            << QStringList{"--export-sheet", "out.doc", "gig.nubi"} << 2
            << R"(A sheet is written as \.pdf, \.png or \.svg\.\n"out\.doc")" << no << none << no;
    }

    void exportSheet() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QStringList, files);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, words);

        QProcess program;
        program.setWorkingDirectory(folder.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child would inherit these from the test run. A display, or a platform chosen for the
        // tests, would hide a program that can't export without one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        // Taken just before the start, so that any difference afterwards is the program's doing.
        const QStringList before = Entries();
        program.start(QStringLiteral(NUBI_EDITOR), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        // The platform's notes about the missing runtime folder are not the program's.
        QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // Left in, these lines would break the rows that expect an empty error output.
        err.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));

        // Comes first because the exit code means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == status, qPrintable(err));
        QVERIFY2(QRegularExpression(message).match(err).hasMatch(), qPrintable(err));
        // A refused export must leave the folder as it was, without even an empty output file.
        // There are no sheets to look at, so the row ends here.
        if (status != 0) {
            QCOMPARE(Entries(), before);
            return;
        }
        // Standard output lists the written files as named on the command line, one to a line with
        // a line break after the last.
        QCOMPARE(out, files.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        for (const QString& name : files) {
            const QString path = folder.filePath(name);
            if (name.endsWith(QLatin1String(".png"))) {
                const QImage image(path);
                QCOMPARE(QSizeF(image.size()), size);
                // 300 dots per inch in dots per metre: 300 / 0.0254 = 11811.02, stored as a whole
                // number.
                QCOMPARE(image.dotsPerMeterX(), 11811);
            } else if (name.endsWith(QLatin1String(".pdf"))) {
                // Comparing with a list of one checks the page count together with the size.
                QCOMPARE(testing::PdfPages(FileContent(path)), QList<QSizeF>{size});
            } else {
                const QStringList texts = testing::SvgTexts(FileContent(path));
                for (const QString& word : words)
                    QVERIFY2(texts.contains(word), qPrintable(word + " in " + texts.join('|')));
            }
        }
    }
};

}  // namespace
}  // namespace nubi

// Makes only a QCoreApplication, so the test process itself can run without a display as well.
QTEST_GUILESS_MAIN(nubi::SheetCommandLineTest)
#include "SheetCommandLineTest.moc"
