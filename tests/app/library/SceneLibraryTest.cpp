// The scene library: its scan of a folder, its live list, the window through
// keys and clicks, loading into a slot with its undo, and the templates.

#include "app/FormMainUi.h"
#include "app/library/LibraryCommand.h"
#include "app/library/SceneLibrary.h"
#include "app/library/SceneLibraryWindow.h"
#include "app/library/ScenePreview.h"
#include "app/widgets/SceneButton.h"
#include "scene/MappingCheck.h"
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"
#include "tests/app/FormMainFixture.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <sys/stat.h>

using namespace nubi;
using namespace nubi::testing;

namespace {

// Builds a bank whose scenes can be told apart by name and by number: NamedBank("BAND") gives
// scene 1 the name BAND1 and control number 11 on its first knob, scene 4 the name BAND4 and 14.
// Scenes count from 1, so the loop does too.
SceneBank NamedBank(const char* prefix) {
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SetName(bank[scene], std::string(prefix) + std::to_string(scene));
        bank[scene].KonbEnable[0] = 1;
        bank[scene].KonbCCNumber[0] = 10 + scene;
    }
    return bank;
}

void WriteBank(const QString& path, const SceneBank& bank) {
    WriteBankToFile(bank, QFileInfo(path).filesystemFilePath());
}

// Truncate makes a second call replace the content in place, which followsTheFolder relies on. The
// file is closed when the function returns, so a scan started afterwards sees the whole text. A
// failed check here leaves only this helper: the test is marked as failed but its next lines still
// run.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// A scene file holding one record, passed as a span of length one over the local variable. The
// text is copied into the returned array, so nothing refers to the record afterwards.
QByteArray OneSceneJson(const char* name, int knobNumber) {
    SceneRecord record;
    SetName(record, name);
    record.KeyTrans = 13;
    record.KonbEnable[0] = 1;
    record.KonbCCNumber[0] = knobNumber;
    return QByteArray::fromStdString(ScenesToJson(std::span<const SceneRecord>(&record, 1)));
}

// Takes the rows in model order. A file that could not be read adds an empty name, so the list
// also shows where such rows stand.
QStringList Names(const SceneLibraryModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) names << model.Scene(row).name;
    return names;
}

// Waits for the scan under way, or the one a change of the files brings.
bool WaitForScan(SceneLibrary& library) {
    // The spy sees only signals sent after it is built. Call this right after the change, before
    // anything else runs the event loop, or the signal may already have passed and the wait ends
    // in false after five seconds.
    QSignalSpy scanned(&library, &SceneLibrary::Scanned);
    return scanned.wait(5000);
}

}  // namespace

// The tests fall in two groups. Some call the scan, the filter and the file naming directly; the
// ones with a StartedWindow drive a real main window and read the outcome from its document, its
// undo stack and the files on disk.
class SceneLibraryTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so no test has to do it for
    // itself.
    void init() { UseTemporarySettings(); }

    // A bank gives four rows numbered 1 to 4 and a JSON file of one scene gives one. A file with a
    // known ending that can't be read still gives a row, with number 0, no name and an error.
    // Other endings, such as notes.txt, give none.
    void scansEveryKindOfFile() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("live")));
        WriteBank(folder.filePath(QStringLiteral("band.nubi")), NamedBank("BAND"));
        WriteBank(folder.filePath(QStringLiteral("live/gig.nubi")), NamedBank("GIG"));
        // A hundred bytes are too few for a bank, so reading stops with the error compared below.
        WriteText(folder.filePath(QStringLiteral("short.nubi")), QByteArray(100, 'x'));
        WriteText(folder.filePath(QStringLiteral("ballad.json")), OneSceneJson("BALLAD", 20));
        WriteText(folder.filePath(QStringLiteral("broken.json")), "{\"format\": ");
        WriteText(folder.filePath(QStringLiteral("notes.txt")), "not a scene file");
        // A named pipe that nobody writes to: a plain blocking open for reading would wait for a
        // writer and hang the test. The scan has to come back with an error row for it instead.
        QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.nubi"))).constData(), 0600), 0);

        const std::vector<LibraryScene> rows = ScanLibraryFolder(folder.path(), false);
        QStringList seen;
        for (const LibraryScene& row : rows)
            seen << QStringLiteral("%1|%2|%3|%4")
                        .arg(row.file)
                        .arg(row.number)
                        .arg(row.name, row.error.isEmpty() ? "" : "error");
        // Rows are ordered by path relative to the folder, then by scene number, so live/gig.nubi
        // comes after broken.json and before pipe.nubi. The last field says only whether there is
        // an error, not which.
        const QStringList expected{"ballad.json|1|BALLAD|", "band.nubi|1|BAND1|",    "band.nubi|2|BAND2|",
                                   "band.nubi|3|BAND3|",    "band.nubi|4|BAND4|",    "broken.json|0||error",
                                   "live/gig.nubi|1|GIG1|", "live/gig.nubi|2|GIG2|", "live/gig.nubi|3|GIG3|",
                                   "live/gig.nubi|4|GIG4|", "pipe.nubi|0||error",    "short.nubi|0||error"};
        QCOMPARE(seen, expected);
        // The comparison above ends the test on a mismatch, so the row is known to exist here and
        // the iterator is used without a check against the end.
        const auto shortFile =
            std::find_if(rows.begin(), rows.end(), [](const LibraryScene& r) { return r.file == "short.nubi"; });
        QCOMPARE(shortFile->error, QStringLiteral("Read beyond end of file."));
        // Rows carry the records as well as the names: rows[1] is scene 1 of band.nubi, with 10 +
        // 1 = 11, and rows[0] is the ballad with the 20 given to OneSceneJson.
        QCOMPARE(rows[1].record.KonbCCNumber[0], 11);
        QCOMPARE(rows[0].record.KonbCCNumber[0], 20);
    }

    // Each change on disk is followed by its own wait, so that every count belongs to one change.
    // The rows go from 4 to 8, then 5, then 1.
    void followsTheFolder() {
        QTemporaryDir folder;
        WriteBank(folder.filePath(QStringLiteral("a.nubi")), NamedBank("A"));
        // Building the library starts a scan without further calls; the first wait is for that
        // one.
        SceneLibrary library(folder.path(), {});
        QVERIFY(WaitForScan(library));
        QCOMPARE(library.Model().rowCount(), 4);

        WriteBank(folder.filePath(QStringLiteral("b.nubi")), NamedBank("B"));
        QVERIFY(WaitForScan(library));
        QCOMPARE(library.Model().rowCount(), 8);

        // Changed in place, as another program saving over it.
        WriteText(folder.filePath(QStringLiteral("b.nubi")), QByteArray(50, '\0'));
        QVERIFY(WaitForScan(library));
        // The four rows of b.nubi have given way to a single nameless one, 4 + 1 = 5, so the error
        // is looked for at index 4.
        QCOMPARE(Names(library.Model()), (QStringList{"A1", "A2", "A3", "A4", ""}));
        QVERIFY(!library.Model().Scene(4).error.isEmpty());

        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("a.nubi"))));
        QVERIFY(WaitForScan(library));
        QCOMPARE(library.Model().rowCount(), 1);
    }

    // The search ignores case and outer blanks and looks in both name and path. "ballad" finds the
    // first row by name and the second by its folder; "  rock " matches the second row twice but
    // counts it once.
    void searchFiltersByNameAndFile() {
        std::vector<LibraryScene> rows(3);
        rows[0].name = "BALLAD";
        rows[0].file = "songs.nubi";
        rows[1].name = "ROCK";
        rows[1].file = "ballads/rock.nubi";
        rows[2].name = "FUNK";
        rows[2].file = "songs.nubi";
        SceneLibraryModel model;
        model.SetScenes(rows);
        SceneLibraryFilter filter;
        filter.setSourceModel(&model);
        const QList<std::pair<QString, int>> cases{{"", 3}, {"ballad", 2}, {"  rock ", 1}, {"SONGS", 2}, {"jazz", 0}};
        for (const auto& [search, count] : cases) {
            filter.SetSearch(search);
            QCOMPARE(filter.rowCount(), count);
        }
    }

    void templatesPassTheMappingCheck() {
        const QDir templates(QStringLiteral(NUBI_ASSETS_DIR "/templates"));
        const QStringList files = templates.entryList({QStringLiteral("*.json")}, QDir::Files);
        // Without a minimum, a wrong or empty folder would let the loop below pass without
        // checking anything.
        QVERIFY2(files.size() >= 4, qPrintable(files.join(", ")));
        for (const QString& name : files) {
            QFile file(templates.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            const JsonScenesImport read = ScenesFromJson(std::string_view(text.constData(), std::size_t(text.size())));
            QVERIFY2(read.Ok(), qPrintable(name));
            QCOMPARE(read.Scenes.size(), std::size_t(1));
            SceneBank bank;
            // The check takes a whole bank, so the template's one scene goes into every slot and
            // no default scene takes part in the result.
            for (int scene = 1; scene <= SceneCount; ++scene) bank[scene] = read.Scenes.front();
            const MappingReport report = CheckMappings(bank);
            // An unclean report may hold no clash, and front() needs one, so that case is worded
            // as "out of range".
            QVERIFY2(report.Clean(),
                     qPrintable(name + ": " +
                                (report.Clashes.empty() ? QString("out of range")
                                                        : QString::fromStdString(ClashText(report.Clashes.front())))));
            QVERIFY2(!NameOf(read.Scenes.front()).empty(), qPrintable(name));
        }
    }

    // The window through the keyboard: open, search, arrow to a row (its
    // preview at once), Return loads it into the current scene; Undo takes it back.
    void searchPreviewAndLoadByKeys() {
        StartedWindow window;
        QVERIFY(QDir(window.folder.path()).mkpath(QStringLiteral("library")));
        const QString folder = window.folder.filePath(QStringLiteral("library"));
        SetLibraryFolder(folder);
        WriteText(folder + QStringLiteral("/ballad.json"), OneSceneJson("BALLAD", 33));
        WriteBank(folder + QStringLiteral("/band.nubi"), NamedBank("BAND"));
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        // A copy, not a reference: it has to stay as it was while the load changes the document,
        // to be compared after the undo.
        const SceneBank before = window->Document().Bank;

        QTest::keyClick(window.form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        auto* libraryWindow = window->findChild<SceneLibraryWindow*>();
        QVERIFY(libraryWindow);
        QVERIFY(QTest::qWaitForWindowExposed(libraryWindow));
        // The list is filled by a scan that ends later, so the count is polled: one row from
        // ballad.json and four from band.nubi.
        QTRY_COMPARE(libraryWindow->List()->model()->rowCount(), 5);

        libraryWindow->activateWindow();
        libraryWindow->Search()->setFocus();
        QTest::keyClicks(libraryWindow->Search(), QStringLiteral("ball"));
        // Compared without polling, since the filter has to follow each typed letter at once.
        QCOMPARE(libraryWindow->List()->model()->rowCount(), 1);
        QTest::keyClick(libraryWindow->Search(), Qt::Key_Return);  // to the list, first row selected
        QVERIFY(libraryWindow->SelectedScene());
        QCOMPARE(libraryWindow->SelectedScene()->name, QStringLiteral("BALLAD"));
        // Entry 5 shows the number of the first knob, here the 33 written by OneSceneJson.
        QCOMPARE(libraryWindow->Preview()->CaptionOf(5), QStringLiteral("CC#\n33"));

        // Back to every row: the arrow keys move the preview with them.
        libraryWindow->Search()->clear();
        libraryWindow->List()->setFocus();
        libraryWindow->List()->selectRow(0);
        // Row 0 is BALLAD, because ballad.json sorts before band.nubi; one step down is therefore
        // scene 1 of the bank, with control number 11.
        QTest::keyClick(libraryWindow->List(), Qt::Key_Down);
        QCOMPARE(libraryWindow->SelectedScene()->name, QStringLiteral("BAND1"));
        QCOMPARE(libraryWindow->Preview()->CaptionOf(5), QStringLiteral("CC#\n11"));
        QCOMPARE(libraryWindow->LoadButton()->text(), QStringLiteral("&Load into Scene 1"));

        QTest::keyClick(libraryWindow->List(), Qt::Key_Return);
        QCOMPARE(NameOf(window->Document().Bank[1]), std::string_view("BAND1"));
        // Scene 2 must equal the copy taken before, which shows that the load didn't spill into a
        // neighbouring slot.
        QCOMPARE(window->Document().Bank[2], before[2]);
        QVERIFY(window->Document().Modified());
        QCOMPARE(window->History().Stack().undoText(), QStringLiteral("Load BAND1 into Scene 1"));
        window->History().Stack().undo();
        QCOMPARE(window->Document().Bank, before);
        // Undo has to bring back the unmodified state too, not just the content, or the user would
        // be asked to save a document that hasn't changed.
        QVERIFY(!window->Document().Modified());
    }

    // A row dropped on a scene button goes into that scene.
    void dropOntoSceneButton() {
        StartedWindow window;
        const QString folder = window.folder.filePath(QStringLiteral("library"));
        QVERIFY(QDir().mkpath(folder));
        SetLibraryFolder(folder);
        WriteText(folder + QStringLiteral("/ballad.json"), OneSceneJson("BALLAD", 33));
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        Ui(*window).SceneLibrary1->trigger();
        auto* libraryWindow = window->findChild<SceneLibraryWindow*>();
        QTRY_COMPARE(libraryWindow->List()->model()->rowCount(), 1);

        const QModelIndex row = libraryWindow->List()->model()->index(0, 0);
        // The model hands over a new object that the caller must delete. It has to outlive both
        // events below, which keep only a plain pointer to it.
        std::unique_ptr<QMimeData> mime(libraryWindow->List()->model()->mimeData({row}));
        QVERIFY(mime);
        // Buttons count from 0 and scenes from 1, so button 2 stands for scene 3, the slot checked
        // below.
        SceneButton* target = Ui(*window).SceneButtons[2];
        const QPoint centre = target->rect().center();
        // The events are sent straight to the button, in the order of a real drag: enter first,
        // and the drop only after the enter was accepted.
        QDragEnterEvent enter(centre, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(NameOf(window->Document().Bank[3]), std::string_view("BALLAD"));
        QCOMPARE(window->Document().Bank[3].KonbCCNumber[0], 33);
        QCOMPARE(window->History().Stack().undoText(), QStringLiteral("Load BALLAD into Scene 3"));

        // Text from elsewhere is no scene.
        QMimeData text;
        // The text is the very name of a library scene, so the button has to judge by the kind of
        // data and not by the words.
        text.setText(QStringLiteral("BALLAD"));
        QDragEnterEvent other(centre, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Cleared by hand so that an accepted state afterwards can only come from handling the
        // event.
        other.setAccepted(false);
        QApplication::sendEvent(target, &other);
        QVERIFY(!other.isAccepted());
    }

    void addCurrentSceneMakesAFileOfItsOwn() {
        StartedWindow window;
        const QString folder = window.folder.filePath(QStringLiteral("new library"));  // made by the first add
        SetLibraryFolder(folder);
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        SetName(window->Document().Current(), "A/B:C");
        Ui(*window).SceneLibrary1->trigger();
        auto* libraryWindow = window->findChild<SceneLibraryWindow*>();
        QVERIFY(libraryWindow);
        QTest::mouseClick(libraryWindow->AddButton(), Qt::LeftButton);
        // The same scene a second time: the first file must stay, so the new one gets a number.
        QTest::mouseClick(libraryWindow->AddButton(), Qt::LeftButton);
        QTRY_COMPARE(libraryWindow->List()->model()->rowCount(), 2);
        // Slash and colon became underscores. The numbered file comes first because a blank sorts
        // before a dot.
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"A_B_C 2.json", "A_B_C.json"}));
        QFile file(folder + QStringLiteral("/A_B_C.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const JsonScenesImport read = ScenesFromJson(std::string_view(text.constData(), std::size_t(text.size())));
        QVERIFY(read.Ok());
        // The whole record is compared, name included: the file name is altered, the name inside
        // the file is not.
        QCOMPARE(read.Scenes.front(), window->Document().Current());
    }

    void newFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "BALLAD"
                               << "BALLAD.json";
        // Five characters, slash, backslash, colon, star and question mark, each turn into one
        // underscore, so the result ends in two.
        QTest::newRow("unsafe characters") << "a/b\\c:d*?"
                                           << "a_b_c_d__.json";
        // A name of blanks only counts as empty and falls back to "Scene".
        QTest::newRow("empty") << "  "
                               << "Scene.json";
        // A leading dot would make the file hidden on Unix, so "Scene" goes in front of it.
        QTest::newRow("hidden") << ".rc"
                                << "Scene.rc.json";
        QTest::newRow("taken") << "TAKEN"
                               << "TAKEN 2.json";
    }
    void newFileNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir folder;
        // Written for every row, though only the "taken" row collides with it; there the number 2
        // is added.
        WriteText(folder.filePath(QStringLiteral("TAKEN.json")), "{}");
        QCOMPARE(QFileInfo(NewLibraryFileName(folder.path(), name)).fileName(), file);
    }
};

// Creates a full QApplication, which the widgets need.
QTEST_MAIN(SceneLibraryTest)
#include "SceneLibraryTest.moc"
