/*
 * Runs the New, Open, Save, Save as and save-question commands against real files in a working
 * folder. Dialog and question answers are queued in a scripted prompts object before a command
 * runs, and afterwards the tests read what was asked, what is on disk and what the shared document
 * holds. init rebuilds the state before each test or table row, with a fixed clock so that
 * proposed file names are predictable. Opening and saving also move the process's working
 * directory, so bare file names depend on the order of the calls.
 */
#include "app/commands/FileCommands.h"
#include "scene/SceneFile.h"
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/commands/TestScenes.h"

#include <QtTest/QTest>

#include <memory>

using namespace nubi;

// The offerToSave table has a column of answer lists, and test columns are stored through Qt's
// meta type system.
Q_DECLARE_METATYPE(nubi::Prompts::Answer)

namespace {

// The names are in lower case here, yet the New test expects BETA for scene 2, so the change to
// capitals is covered as well.
const char* const Defaults =
    "SceneName1=alpha\nSceneName2=beta\nSceneName3=gamma\nSceneName4=delta\n"
    "KonbCCNumber1=21\nPadCR=99\nKeyTrans=13\n";

}  // namespace

// One object runs all the tests, so init has to reset what a test changes. files works on the
// document and prompts held here: a test edits document.Bank directly and the next command sees
// it.
class FileCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkingFolder> folder;
    // Parsed once for the whole run. The tests read it and leave it unchanged, so init does not
    // rebuild it.
    DefaultParams defaults{LineList::FromText(Defaults)};
    SceneDocument document;
    ScriptedPrompts prompts;
    // Counts the calls of the refresh hook: 1 after a command that replaced the bank, 0 where the
    // bank had to stay as it was.
    int refreshes = 0;
    std::unique_ptr<FileCommands> files;

    QString InFolder(const QString& name) const { return folder->FilePath(name); }

    // On failure the macro leaves just this helper, so the calling test runs on although it is
    // marked as failed. The message lists the questions that were asked.
    void ExpectNoQuestions() { QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.Texts().join(" | "))); }

private slots:
    void init() {
        folder = std::make_unique<WorkingFolder>();
        QVERIFY(folder->IsValid());
        document = SceneDocument{};
        FillDistinct(document.Bank);
        // Filling the bank counts as a change, because Modified follows the bank's contents.
        // Without this call each test would start with unsaved changes.
        document.MarkSaved();
        prompts = ScriptedPrompts{};
        refreshes = 0;
        // Built last, on the document and prompts that were just reset.
        files = std::make_unique<FileCommands>(document, defaults, prompts, nullptr,
                                               FileCommands::Hooks{[this] { ++refreshes; }});
        // 14:07:59 gives the preset name scene2403051407.nubi: the seconds are dropped, not
        // rounded up to 1408.
        files->Clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 59)); };
    }
    void cleanup() {
        // The commands go before the folder, the reverse of the order in init.
        files.reset();
        folder.reset();
    }

    void dialogSettings() {
        for (const Prompts::FileDialog* dialog : {&files->OpenDialog1, &files->SaveDialog1}) {
            QCOMPARE(dialog->filter, QStringLiteral("*.nubi Pavox nubi File (*.nubi)"));
            QCOMPARE(dialog->defaultSuffix, QStringLiteral("nubi"));
        }
        // The two dialogs differ in this point: saving may replace a file, opening does not.
        QVERIFY(!files->OpenDialog1.confirmOverwrite);
        QVERIFY(files->SaveDialog1.confirmOverwrite);
        QVERIFY(files->CurrentFileName.isEmpty());
    }

    // The name is "scene" followed by two digits each for year, month, day, hour and minute, on a
    // 24-hour clock. 9 January 2031 at 23:59 gives 3101092359, so single digits are padded with a
    // zero.
    void presetName_data() {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("name");
        QTest::newRow("afternoon") << QDateTime(QDate(2024, 3, 5), QTime(14, 7)) << "scene2403051407.nubi";
        QTest::newRow("midnight") << QDateTime(QDate(2009, 12, 31), QTime(0, 0, 30)) << "scene0912310000.nubi";
        QTest::newRow("evening") << QDateTime(QDate(2031, 1, 9), QTime(23, 59)) << "scene3101092359.nubi";
    }
    void presetName() {
        QFETCH(QDateTime, time);
        QFETCH(QString, name);
        QCOMPARE(FileCommands::PresetName(time), name);
    }

    // Both rows expect the same result: unsaved changes make no difference to New, and asking
    // about them is left to other commands.
    void newLoadsTheDefaultsWithoutAQuestion_data() {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified") << false;
        QTest::newRow("modified") << true;
    }
    void newLoadsTheDefaultsWithoutAQuestion() {
        QFETCH(bool, modified);
        SetModified(document, modified);
        document.CurrentScene = 3;
        files->CurrentFileName = InFolder("old.nubi");
        // LoadDefaultScenes writes into the bank it is given, so the expectation starts from the
        // current bank. A field that the defaults leave alone must then still match.
        SceneBank expected = document.Bank;
        LoadDefaultScenes(expected, defaults);
        // Guards the test itself: if the defaults equalled the bank already, the comparison after
        // New would pass even if New did nothing.
        QVERIFY(!(expected == document.Bank));
        files->New1Click();

        QVERIFY(document.Bank == expected);
        // The bank is indexed by scene number from 1, so SceneName2 is found at index 2.
        QCOMPARE(NameOf(document.Bank[2]), std::string_view("BETA"));
        QVERIFY(files->CurrentFileName.isEmpty());
        QCOMPARE(refreshes, 1);
        QVERIFY(!document.Modified());  // the defaults are a fresh start
        // New replaces the scenes but leaves the selected scene alone.
        QCOMPARE(document.CurrentScene, 3);
        ExpectNoQuestions();
    }

    void openReadsTheFileAndMakesItCurrent_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("extraBytes");
        QTest::newRow("exact size") << false << 0;
        QTest::newRow("modified, tail ignored") << true << 77;
    }
    void openReadsTheFileAndMakesItCurrent() {
        QFETCH(bool, modified);
        QFETCH(int, extraBytes);
        QVERIFY(QDir().mkpath(InFolder("sub")));
        SceneBank stored;
        // stored has to differ from the bank filled by init, or the comparison after Open would
        // pass without a read.
        FillDistinct(stored, 5);
        const QString path = InFolder("sub/songs.nubi");
        // With 77 extra bytes the file is 3997 bytes long. The first 3920 make up the bank and the
        // rest must neither fail the read nor reach it.
        WriteBytes(path, BankBytes(stored) + QByteArray(extraBytes, '\x7f'));

        SetModified(document, modified);
        prompts.fileAnswers = {path};
        files->Open1Click();

        QVERIFY(document.Bank == stored);
        QCOMPARE(refreshes, 1);
        QVERIFY(!document.Modified());  // the bank is what the file holds
        QCOMPARE(files->CurrentFileName, path);
        QCOMPARE(files->OpenDialog1.fileName, path);
        // Opening moves the working directory to the file's folder, here from the test folder to
        // sub.
        QCOMPARE(QDir::currentPath(), QFileInfo(path).absolutePath());
        QCOMPARE(prompts.filesAsked.size(), 1);
        QVERIFY(!prompts.filesAsked[0].save);
        ExpectNoQuestions();

        // Save now writes back to the file just read, without a dialog.
        FillDistinct(document.Bank, 9);
        files->Save1Click();
        QCOMPARE(FileBytes(path), BankBytes(document.Bank));
        // Still the one dialog of Open: its file name was kept for Save.
        QCOMPARE(prompts.filesAsked.size(), 1);
    }

    // A file named at start is opened as the dialog's choice would be; a
    // relative name is taken from the working directory it was given in.
    void openFileByName_data() {
        // The table is built before init has made the folder, so the absolute path cannot be
        // written here. The empty text is replaced by it in the test.
        QTest::addColumn<QString>("given");
        QTest::newRow("relative") << "sub/given.nubi";
        QTest::newRow("absolute") << "";
    }
    void openFileByName() {
        QFETCH(QString, given);
        QVERIFY(QDir().mkpath(InFolder("sub")));
        const QString path = InFolder("sub/given.nubi");
        if (given.isEmpty()) given = path;
        SceneBank stored;
        FillDistinct(stored, 4);
        WriteBytes(path, BankBytes(stored));

        files->OpenFile(given);

        QVERIFY(document.Bank == stored);
        QCOMPARE(refreshes, 1);
        // The relative name has to be made absolute before the working directory moves to sub.
        // Kept as given, it would afterwards mean sub/sub/given.nubi.
        QCOMPARE(files->CurrentFileName, path);
        QCOMPARE(files->OpenDialog1.fileName, path);
        QCOMPARE(files->SaveDialog1.fileName, path);
        QCOMPARE(QDir::currentPath(), QFileInfo(path).absolutePath());
        QVERIFY(prompts.filesAsked.isEmpty());
        ExpectNoQuestions();
    }

    // A shared preset the user may read but not write opens; saving over it is refused.
    void readOnlyFileOpensAndSaveLeavesItAlone() {
        SceneBank stored;
        FillDistinct(stored, 7);
        const QString path = InFolder("preset.nubi");
        WriteBytes(path, BankBytes(stored));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));

        prompts.fileAnswers = {path};
        files->Open1Click();
        QVERIFY(document.Bank == stored);
        // The bank now differs from the file, so a save that went through would show in the file's
        // bytes.
        FillDistinct(document.Bank, 8);
        // The exception is caught by hand because its reason is compared, not just its type. QFAIL
        // returns from the test and does not reach the handler.
        try {
            files->Save1Click();
            QFAIL("the save did not fail");
        } catch (const FileError& error) {
            QCOMPARE(QString::fromStdString(error.Reason()), QStringLiteral("File access denied"));
        }
        QCOMPARE(FileBytes(path), BankBytes(stored));
        // The refusal has to come before the old file is turned into a backup; otherwise the
        // preset would be gone from its name.
        QVERIFY(!QFileInfo::exists(InFolder("preset.BAK")));
        // Write access is given back because some systems refuse to delete a read-only file when
        // the folder is cleared.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }

    void openCancelledChangesNothing() {
        const SceneBank before = document.Bank;
        files->CurrentFileName = QStringLiteral("kept.nubi");
        // A null string in the queue plays the part of a cancelled dialog.
        prompts.fileAnswers = {QString()};
        files->Open1Click();
        QVERIFY(document.Bank == before);
        QCOMPARE(refreshes, 0);
        QCOMPARE(files->CurrentFileName, QStringLiteral("kept.nubi"));
        QCOMPARE(QDir::currentPath(), QDir(folder->Path()).absolutePath());
    }

    // A failed open changes no scene: a later Save cannot write scenes the user never saw.
    void openFailsAndChangesNothing_data() {
        // A whole bank takes 3920 bytes, four records of 980. 3919 therefore misses the last byte,
        // and 1960 is exactly two records.
        QTest::addColumn<int>("size");  // -1: no such file
        QTest::addColumn<QString>("reason");
        QTest::newRow("one byte short") << 3919 << "Read beyond end of file";
        QTest::newRow("empty") << 0 << "Read beyond end of file";
        QTest::newRow("two records") << 1960 << "Read beyond end of file";
        QTest::newRow("missing") << -1 << "File not found";
    }
    void openFailsAndChangesNothing() {
        QFETCH(int, size);
        QFETCH(QString, reason);
        SceneBank stored;
        FillDistinct(stored, 3);
        const QString path = InFolder("short.nubi");
        // Size 0 still creates an empty file; -1 creates none, which gives the other reason text.
        if (size >= 0) WriteBytes(path, BankBytes(stored).left(size));
        const SceneBank before = document.Bank;
        files->CurrentFileName = QStringLiteral("previous.nubi");

        prompts.fileAnswers = {path};
        try {
            files->Open1Click();
            QFAIL("the open did not fail");
        } catch (const FileError& error) {
            // The reason first, then the file in quotes: the report adds no full stop after it.
            QCOMPARE(QString::fromUtf8(error.what()), FileErrorMessage(reason, path));
        }
        // The row with two records holds readable scenes at its start. They must not reach the
        // document either, so the bank may be replaced only after the whole read has succeeded.
        QVERIFY(document.Bank == before);
        QCOMPARE(refreshes, 0);
        QCOMPARE(files->CurrentFileName, QStringLiteral("previous.nubi"));
    }

    void saveWithAFileNameWritesItWithoutADialog() {
        const QString path = InFolder("songs.nubi");
        // Content that is already there shows both effects of a save: the file is replaced and its
        // former bytes move to the backup.
        WriteBytes(path, QByteArray("old content"));
        files->CurrentFileName = path;
        SetModified(document, true);
        files->Save1Click();
        QCOMPARE(FileBytes(path), BankBytes(document.Bank));
        QCOMPARE(FileBytes(path).size(), qsizetype(3920));
        // The backup's name replaces the extension: songs.nubi becomes songs.BAK, not
        // songs.nubi.BAK.
        QCOMPARE(FileBytes(InFolder("songs.BAK")), QByteArray("old content"));
        QVERIFY(prompts.filesAsked.isEmpty());
        QVERIFY(!document.Modified());  // the file holds the bank
    }

    void saveWithoutAFileNameRunsSaveAs() {
        const QString path = InFolder("chosen.nubi");
        prompts.fileAnswers = {path};
        files->Save1Click();
        QCOMPARE(prompts.filesAsked.size(), 1);
        QVERIFY(prompts.filesAsked[0].save);
        QCOMPARE(prompts.filesAsked[0].dialog.fileName, QStringLiteral("scene2403051407.nubi"));
        QCOMPARE(FileBytes(path), BankBytes(document.Bank));
        QCOMPARE(files->CurrentFileName, path);
        // Saving leaves the scenes as they are, so there is nothing to show again.
        QCOMPARE(refreshes, 0);
    }

    void saveAsCancelledThenSave() {
        prompts.fileAnswers = {QString()};
        QVERIFY(!files->Saveas1Click());
        // The proposed name becomes the current one before the dialog is answered and stays after
        // a cancel. That is why the next Save writes without asking.
        QCOMPARE(files->CurrentFileName, QStringLiteral("scene2403051407.nubi"));
        QVERIFY(QDir(folder->Path()).entryList(QDir::Files).isEmpty());

        // The bare name is resolved against the working directory, no dialog.
        files->Save1Click();
        QCOMPARE(prompts.filesAsked.size(), 1);
        QCOMPARE(FileBytes(InFolder("scene2403051407.nubi")), BankBytes(document.Bank));
    }

    void saveAsShowsTheNameItHoldsOnceThereIsACurrentFile() {
        const QString first = InFolder("first.nubi");
        // The answers are taken in order: the first dialog chooses the file, the second is
        // cancelled.
        prompts.fileAnswers = {first, QString()};
        QVERIFY(files->Saveas1Click());
        // From this clock the preset would be scene3001010101.nubi. Seeing first.nubi in the
        // dialog shows that a preset is not made once there is a current file.
        files->Clock = [] { return QDateTime(QDate(2030, 1, 1), QTime(1, 1)); };
        QVERIFY(!files->Saveas1Click());
        QCOMPARE(prompts.filesAsked[1].dialog.fileName, first);
        QCOMPARE(files->CurrentFileName, first);
    }

    void saveAsMakesTheChosenFolderCurrentSoTheBackupLandsBesideTheFile() {
        QVERIFY(QDir().mkpath(InFolder("music")));
        QVERIFY(QDir().mkpath(InFolder("elsewhere")));
        // Of the two dots only the last starts the extension, so the backup is a.b.BAK.
        const QString path = InFolder("music/a.b.nubi");
        WriteBytes(path, QByteArray("earlier"));
        // Starts in another folder, where a backup named relative to the working directory would
        // land if Save as did not change directory first.
        QVERIFY(QDir::setCurrent(InFolder("elsewhere")));

        prompts.fileAnswers = {path};
        QVERIFY(files->Saveas1Click());
        QCOMPARE(QDir::currentPath(), QFileInfo(path).absolutePath());
        QCOMPARE(FileBytes(path), BankBytes(document.Bank));
        QCOMPARE(FileBytes(InFolder("music/a.b.BAK")), QByteArray("earlier"));
        QVERIFY(QDir(InFolder("elsewhere")).entryList(QDir::Files).isEmpty());

        // A second save keeps the first backup: the backup name is taken.
        FillDistinct(document.Bank, 4);
        files->Save1Click();
        QCOMPARE(FileBytes(path), BankBytes(document.Bank));
        QCOMPARE(FileBytes(InFolder("music/a.b.BAK")), QByteArray("earlier"));
    }

    void failedSaveAsKeepsTheCurrentFileName() {
        files->CurrentFileName = QStringLiteral("before.nubi");
        prompts.fileAnswers = {InFolder("no/such/folder/x.nubi")};
        QVERIFY_THROWS_EXCEPTION(FileError, files->Saveas1Click());
        // Neither the name nor the working directory may move before the write has succeeded, or
        // the next Save would go to a file that was never made.
        QCOMPARE(files->CurrentFileName, QStringLiteral("before.nubi"));
        QCOMPARE(QDir::currentPath(), QDir(folder->Path()).absolutePath());
    }

    // The question of Quit, of closing the window and of Read Scene Data.
    void offerToSave_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<Prompts::Answer>>("answers");
        QTest::addColumn<QString>("dialogAnswer");  // "-": no dialog expected; "": cancelled
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::addColumn<bool>("saved");
        using A = Prompts::Answer;
        // goOn is what OfferToSave returns: true lets the caller proceed. Answering No proceeds
        // with the changes still unsaved, while a cancelled Save as stops the caller just as
        // Cancel does.
        QTest::newRow("unmodified: no question") << false << QList<A>{} << "-" << true << false << false;
        QTest::newRow("no") << true << QList<A>{A::No} << "-" << true << true << false;
        QTest::newRow("cancel") << true << QList<A>{A::Cancel} << "-" << false << true << false;
        QTest::newRow("yes, saved") << true << QList<A>{A::Yes} << "out.nubi" << true << false << true;
        QTest::newRow("yes, save as cancelled") << true << QList<A>{A::Yes} << "" << false << true << false;
    }
    void offerToSave() {
        QFETCH(bool, modified);
        QFETCH(QList<Prompts::Answer>, answers);
        QFETCH(QString, dialogAnswer);
        QFETCH(bool, goOn);
        QFETCH(bool, modifiedAfter);
        QFETCH(bool, saved);
        SetModified(document, modified);
        prompts.answers = answers;
        // With "-" the queue stays empty; an empty text becomes the null string of a cancelled
        // dialog.
        if (dialogAnswer != "-") prompts.fileAnswers = {dialogAnswer.isEmpty() ? QString() : InFolder(dialogAnswer)};

        QCOMPARE(files->OfferToSave(), goOn);
        QCOMPARE(document.Modified(), modifiedAfter);
        QCOMPARE(QFileInfo::exists(InFolder("out.nubi")), saved);
        QCOMPARE(prompts.asked.size(), answers.size());
        if (!answers.isEmpty()) {
            QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Warning);
            QCOMPARE(prompts.asked[0].caption, QStringLiteral("Warning"));
            QCOMPARE(prompts.asked[0].text, QStringLiteral("Do you want to save changes?"));
            QCOMPARE(prompts.asked[0].buttons, Prompts::Buttons::YesNoCancel);
        }
        // A queued dialog answer left over would mean that the expected dialog did not come.
        QVERIFY(prompts.fileAnswers.isEmpty());
    }

    void offerToSaveWithAFailingSaveEndsWithTheErrorAndKeepsModified() {
        SetModified(document, true);
        prompts.answers = {Prompts::Answer::Yes};
        prompts.fileAnswers = {InFolder("missing/x.nubi")};
        // The failure leaves as an exception, not as false, so a caller has to deal with both ways
        // of not going on.
        QVERIFY_THROWS_EXCEPTION(FileError, files->OfferToSave());
        QVERIFY(document.Modified());
    }

    // A save clears Modified, so the question does not come; a change after
    // the save brings it back.
    void saveClearsModifiedUntilTheNextChange() {
        SetModified(document, true);
        files->CurrentFileName = InFolder("kept.nubi");
        files->Save1Click();
        QVERIFY(!document.Modified());
        QVERIFY(files->OfferToSave());
        QVERIFY(prompts.asked.isEmpty());
        // The field is changed directly and nothing is told about it; the question returns because
        // Modified looks at the bank itself.
        document.Bank[2].KeyTrans += 1;
        prompts.answers = {Prompts::Answer::Cancel};
        QVERIFY(!files->OfferToSave());
        QCOMPARE(prompts.Texts(), QStringList{"Do you want to save changes?"});
    }

    void failedSaveKeepsModified() {
        SetModified(document, true);
        files->CurrentFileName = InFolder("missing/kept.nubi");
        QVERIFY_THROWS_EXCEPTION(FileError, files->Save1Click());
        QVERIFY(document.Modified());
    }

    void writtenFileReadsBackByteForByte() {
        const QString path = InFolder("round.nubi");
        files->CurrentFileName = path;
        files->Save1Click();
        const QByteArray written = FileBytes(path);
        const SceneBank saved = document.Bank;
        // Overwrites the bank in memory, so that the following comparison depends on what Open
        // reads.
        FillDistinct(document.Bank, 8);
        prompts.fileAnswers = {path};
        files->Open1Click();
        QVERIFY(document.Bank == saved);
        files->Save1Click();
        QCOMPARE(FileBytes(path), written);
    }
};

// The test class is defined in this source file, so its generated meta-object code has to be
// included below.
QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
