// Help → Getting Started and the first start's hint, through keys and clicks.

#include "app/FormMainUi.h"
#include "app/windows/GettingStarted.h"
#include "app/windows/GuidePieces.h"
#include "tests/app/FormMainFixture.h"

#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>

using namespace nubi;
using namespace nubi::testing;

namespace {

// Checks the guide's text against the README, in translation and piece by piece, then the
// first-start hint and the warnings about a doubtful scene file. Started makes the window on a
// given folder. The constructor already reports missing start-up files, so a test queues an Ok for
// each before calling it. Started returns null if the window never appears, which callers check.
// The prompts and the folder are declared before the window, so they outlive it. A language must
// be installed before Started, since the menus are compared in it.
std::unique_ptr<TFormMain> Started(ScriptedPrompts& prompts, const QTemporaryDir& folder, bool firstStartHint) {
    FormMainOptions options = ScriptedOptions(prompts, nullptr, folder.path().toStdString());
    // Set after ScriptedOptions, so the test's choice replaces whatever that function put there.
    options.firstStartHint = firstStartHint;
    auto window = std::make_unique<TFormMain>(options);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// What the guide says in English: the README's blocks between a "<!-- help"
// line and "<!-- /help -->", in order, under a heading of its own.
QString ReadmeHelpBlocks() {
    QFile readme(QStringLiteral(NUBI_README));
    // An unreadable README gives an empty string, which the test notices because it looks for a
    // known heading before comparing.
    if (!readme.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(readme.readAll());
    // This heading stands in none of the README's blocks, so it is put in front here to match the
    // guide.
    QString guide = QStringLiteral("# Getting Started\n\n");
    // The lazy (.*?) ends each block at its own closing marker; a greedy one would run from the
    // first block to the last marker and take in the sections between. The dot has to match line
    // breaks, as a block spans many lines.
    static const QRegularExpression block(QStringLiteral("<!-- help[^\n]*\n(.*?)<!-- /help -->"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // A block already ends with its own line break, so the one added leaves a blank line before
    // the next block.
    for (const QRegularExpressionMatch& match : block.globalMatch(text)) guide += match.captured(1) + QLatin1Char('\n');
    return guide;
}

// A translation of some texts of one context, for a small guide of our own.
class SomeTexts : public QTranslator {
public:
    // Keyed by the source text. Fill it before installing, because Qt asks isEmpty() at that
    // moment.
    QMap<QString, QString> texts;
    // The base class calls itself empty while no translation file is loaded, so the map has to
    // answer instead.
    bool isEmpty() const override { return texts.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that there is no translation here, and it goes on to other
        // translators and finally the source text. Texts missing from the map give a null string
        // too.
        if (QLatin1String(context) != QLatin1String("nubi::GettingStarted")) return {};
        return texts.value(QString::fromUtf8(source));
    }
};

// The editor's translation of `code`, installed for one scope.
class InstalledLanguage {
public:
    // A file that fails to load is not installed, and `loaded` stays false. The test must check
    // it, or it would go on to examine the English text.
    explicit InstalledLanguage(const QString& code) {
        loaded = translator_.load(QStringLiteral(":/i18n/pavox-nubi_") + code);
        if (loaded) QCoreApplication::installTranslator(&translator_);
    }
    // Takes the language out again even when a failed check leaves the test early, so the next row
    // starts from the source texts.
    ~InstalledLanguage() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded = false;

private:
    // Installed by address, and the application does not take ownership, so it has to live as long
    // as the language is in use.
    QTranslator translator_;
};

// Presses F1 and returns the guide as displayed, with the Markdown already rendered. Without a
// visible guide the result is empty, so the caller's search for a heading fails.
QString OpenedGuideText(TFormMain& window) {
    QTest::keyClick(&window, Qt::Key_F1);
    auto* guide = window.findChild<GettingStarted*>();
    if (!guide || !QTest::qWaitForWindowExposed(guide)) return {};
    return guide->Text()->toPlainText();
}

}  // namespace

class GuideTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. A dismissed hint is remembered from one window to
    // the next, so the tests that expect to see it depend on starting afresh here.
    void init() { UseTemporarySettings(); }

    void f1OpensTheGuideAndEscapeClosesIt() {
        QTemporaryDir folder;
        ScriptedPrompts prompts;
        prompts.answers << Prompts::Answer::Ok << Prompts::Answer::Ok;  // no start-up files
        const auto window = Started(prompts, folder, false);
        QVERIFY(window);
        QTest::keyClick(window.get(), Qt::Key_F1);
        auto* guide = window->findChild<GettingStarted*>();
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        const QString text = guide->Text()->toPlainText();
        // The README's sections for users, and none of its sections for developers.
        for (const char* heading : {"Reading and sending", "Editing", "Unsaved changes and undo", "Command line"})
            QVERIFY2(text.contains(QLatin1String(heading)), heading);
        QVERIFY(!text.contains(QStringLiteral("BankHistory")));
        QVERIFY(!text.contains(QStringLiteral("Layout")));
        // The shortcuts as the menus have them.
        QVERIFY(text.contains(QStringLiteral("Keyboard shortcuts")));
        // Read from the actions rather than written out, so a changed shortcut needs no change
        // here as long as the guide follows the menus.
        for (const QAction* action : {Ui(*window).ReadSceneData1, Ui(*window).Save1, Ui(*window).GettingStarted1}) {
            const QString row = action->shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(text.contains(row), qPrintable(row));
        }
        QTest::keyClick(guide, Qt::Key_Escape);
        QVERIFY(!guide->isVisible());
    }

    // The README is the one source: in English the guide is its help blocks
    // to the byte, line breaks and all, before the shortcut table.
    void theEnglishGuideIsTheReadmesHelpBlocks() {
        const QString expected = ReadmeHelpBlocks();
        // Were the markers in the README renamed, the blocks would be missing and only the heading
        // left; this check says so before the long comparison.
        QVERIFY(expected.contains(QStringLiteral("## Command line")));
        const QString guide = GettingStartedText({});
        // On a difference, mismatch finds the first character where the two texts part, and the
        // message shows 200 characters of the guide from there.
        QVERIFY2(
            guide.startsWith(expected + QStringLiteral("\n## Keyboard shortcuts\n")),
            qPrintable(QStringLiteral("differs from the README from: ") +
                       guide.mid(std::mismatch(guide.begin(), guide.end(), expected.begin(), expected.end()).first -
                                     guide.begin(),
                                 200)));
    }

    void theGuideOpensInTheWindowsLanguage_data() {
        // `code` is the ending of the translation file's name. The other columns sample a heading,
        // running text and the shortcut table, because a translation can be missing for one piece
        // and present for another.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("heading");    // "Unsaved changes and undo"
        QTest::addColumn<QString>("paragraph");  // the start of "The last writes a sheet (below) …"
        QTest::addColumn<QString>("shortcuts");  // "Keyboard shortcuts"
        QTest::newRow("de") << "de"
                            << "Ungespeicherte Änderungen und Rückgängig"
                            << "Die letzte schreibt"
                            << "Tastenkürzel";
        QTest::newRow("fr") << "fr"
                            << "Modifications non enregistrées et annulation"
                            << "La dernière écrit"
                            << "Raccourcis clavier";
        QTest::newRow("es") << "es"
                            << "Cambios sin guardar y deshacer"
                            << "La última escribe"
                            << "Atajos de teclado";
        QTest::newRow("it") << "it"
                            << "Modifiche non salvate e annullamento"
                            << "L’ultima scrive"
                            << "Scorciatoie da tastiera";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Alterações não salvas e desfazer"
                               << "A última grava"
                               << "Atalhos de teclado";
        QTest::newRow("ja") << "ja"
                            << "未保存の変更と元に戻す"
                            << "最後のコマンドは"
                            << "キーボードショートカット";
    }

    // Headings and paragraphs in the language, the commands as they are typed.
    void theGuideOpensInTheWindowsLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, heading);
        QFETCH(QString, paragraph);
        QFETCH(QString, shortcuts);
        // Declared before the window, so it is in place while the menus are made and is removed
        // only after the window is gone.
        InstalledLanguage language(code);
        QVERIFY2(language.loaded, qPrintable(code));
        QTemporaryDir folder;
        ScriptedPrompts prompts;
        prompts.answers << Prompts::Answer::Ok << Prompts::Answer::Ok;  // no start-up files
        const auto window = Started(prompts, folder, false);
        QVERIFY(window);
        const QString text = OpenedGuideText(*window);
        QVERIFY2(text.contains(heading), qPrintable(text.left(400)));
        QVERIFY(text.contains(paragraph));
        QVERIFY(text.contains(shortcuts));
        // Finding the translated heading is not enough: the English one must be gone as well, or a
        // piece was shown untranslated.
        QVERIFY(!text.contains(QStringLiteral("Unsaved changes and undo")));
        QVERIFY(!text.contains(QStringLiteral("The last writes a sheet")));
        // Every emphasis of the translations opens and closes as Markdown has it.
        const qsizetype stray = text.indexOf(QStringLiteral("**"));
        // A rendered emphasis leaves no asterisks in plain text, so a remaining "**" is one that
        // Markdown did not accept. The message shows the text around it.
        QVERIFY2(stray < 0, qPrintable(text.mid(stray - 60, 120)));
        // Commands must stay in English with their spacing intact, even the remark after the #,
        // since users copy them.
        const QStringList commands{
            QStringLiteral("pavox-nubi [FILE.nubi]     # opens the scene file after start, as File → Open does"),
            QStringLiteral("pavox-nubi --export-sheet OUT FILE.nubi [--scene N|all] [--page-each] [--mode MODE] "
                           "[--paper A4|Letter]")};
        for (const QString& command : commands) QVERIFY2(text.contains(command), qPrintable(command));
        // The shortcut table names the commands as the translated menus do.
        const QAction* save = Ui(*window).Save1;
        // Plain text puts each table cell on a line of its own, so a row is the shortcut, a line
        // break, the name and a line break. An access key in brackets, as in "Name(&S)", goes as a
        // whole; in "&Save" only the ampersand goes.
        const QString row = save->shortcut().toString(QKeySequence::NativeText) + QLatin1Char('\n') +
                            save->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove('&') +
                            QLatin1Char('\n');
        QVERIFY2(text.contains(row), qPrintable(row));
    }

    // A piece the translation lacks (its README text changed, say) shows as
    // the README has it; the Markdown around the pieces stays as it is.
    void aPieceWithoutTranslationShowsAsTheReadmeHasIt() {
        // Each piece holds the Markdown before it, its text on one line as the translation key,
        // and the README's own line breaks where it has any. The last piece has no text and only
        // closes the table row.
        const GuidePiece pieces[] = {
            {"## ", "Editing", nullptr},
            {"\n\n", "Number fields take only numbers. A drop-down list takes the wheel.",
             "Number fields take only numbers.\nA drop-down list takes the wheel."},
            {"\n\n    nubi read --port 2 > scenes.nubi\n\n- ", "First item of a list, on two lines.",
             "First item of a list,\n  on two lines."},
            {"\n- ", "Second item.", nullptr},
            {"\n\n| ", "Keys", nullptr},
            {" | `Ctrl+L` |\n", nullptr, nullptr},
        };
        SomeTexts german;
        // "Number fields…" and "Second item." are left out on purpose, to test the fallback both
        // with and without a separate README form.
        german.texts = {{"Editing", "Bearbeiten"},
                        {"First item of a list, on two lines.", "Erster Punkt einer Liste,\nauf zwei Zeilen."},
                        {"Keys", "Tasten"}};
        // Installed only around the one call and removed before the comparison, which leaves the
        // function when it fails.
        QCoreApplication::installTranslator(&german);
        const QString guide = GuideText(pieces);
        QCoreApplication::removeTranslator(&german);
        // The untranslated paragraph keeps its README line break, while the break inside the
        // German list item becomes a space.
        QCOMPARE(guide, QStringLiteral("## Bearbeiten\n\n"
                                       "Number fields take only numbers.\nA drop-down list takes the wheel.\n\n"
                                       "    nubi read --port 2 > scenes.nubi\n\n"
                                       "- Erster Punkt einer Liste, auf zwei Zeilen.\n"
                                       "- Second item.\n\n"
                                       "| Tasten | `Ctrl+L` |\n"));
    }

    void theFirstStartShowsAHintOnce() {
        QTemporaryDir folder;
        ScriptedPrompts prompts;
        // Two starts with two missing files each make four messages. The inner block destroys the
        // first window before the second start.
        prompts.answers << Prompts::Answer::Ok << Prompts::Answer::Ok << Prompts::Answer::Ok << Prompts::Answer::Ok;
        {
            const auto window = Started(prompts, folder, true);
            QVERIFY(window);
            auto* hint = window->findChild<QFrame*>(QStringLiteral("FirstStartHint"));
            QVERIFY(hint);
            QVERIFY(hint->isVisible());
            // It takes no focus: the control list keeps the keyboard.
            QVERIFY(!hint->isAncestorOf(QApplication::focusWidget()));
            auto* close = hint->findChild<QPushButton*>();
            QTest::mouseClick(close, Qt::LeftButton);
            // The hint may be deleted only once events are processed after the click, so this
            // waits instead of checking at once.
            QTRY_VERIFY(!window->findChild<QFrame*>(QStringLiteral("FirstStartHint")));
        }
        const auto again = Started(prompts, folder, true);
        QVERIFY(again);
        // The second start asked for the hint as well, so what keeps it away is the memory of the
        // first, not the option.
        QVERIFY(!again->findChild<QFrame*>(QStringLiteral("FirstStartHint")));
    }

    // Any file of 3920 bytes or more reads as scenes: one whose values no
    // editor offers is named as likely no scene file, and Send asks once more
    // before it puts it on the device.
    void aFileThatIsNoSceneFileIsNamedAndSendAsksOnceMore() {
        QTemporaryDir folder;
        ScriptedPrompts prompts;
        prompts.answers << Prompts::Answer::Ok << Prompts::Answer::Ok;  // no start-up files
        const auto window = Started(prompts, folder, false);
        QVERIFY(window);
        const QString text = folder.filePath(QStringLiteral("notes.nubi"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4000 bytes are enough to be read as scenes. Each is 'x', which is 120, a value too high
        // for many of the fields.
        file.write(QByteArray(4000, 'x'));
        file.close();
        // Drops the start-up messages, so the counts below begin at 0 and no leftover answer can
        // serve a later question.
        prompts.asked.clear();
        prompts.answers.clear();

        prompts.fileAnswers << text;
        prompts.answers << Prompts::Answer::Ok;
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY2(prompts.asked[0].text.startsWith("This file holds 964 values outside their ranges; it may not be a "
                                                  "scene file. Check Mappings lists them."),
                 qPrintable(prompts.asked[0].text));

        const QString question = "Send them to the device anyway?";
        // No ends the send at once: one question is added, making two in all, and no message about
        // the device follows.
        prompts.answers << Prompts::Answer::No;
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(prompts.asked.size(), 2);
        QVERIFY(prompts.asked[1].text.endsWith(question));
        // Asked again until the user says yes; then the send goes its way (no device here).
        prompts.answers << Prompts::Answer::Yes << Prompts::Answer::Ok;
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY2(prompts.asked.size() == 4, qPrintable(prompts.Texts().join(" | ")));
        QVERIFY(prompts.asked[2].text.endsWith(question));
        QCOMPARE(prompts.asked[3].text, QStringLiteral("Pavox Nubi Device is not exist."));
        // After the Yes, a further send no longer asks. Only the device message comes, the fifth
        // in all.
        prompts.answers << Prompts::Answer::Ok;
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(prompts.asked.size(), 5);
        QCOMPARE(prompts.asked[4].text, QStringLiteral("Pavox Nubi Device is not exist."));
        // An answer left over would mean that an expected question was never put.
        QVERIFY(prompts.answers.isEmpty());
    }

    void escapeDismissesTheHint() {
        QTemporaryDir folder;
        ScriptedPrompts prompts;
        prompts.answers << Prompts::Answer::Ok << Prompts::Answer::Ok;
        const auto window = Started(prompts, folder, true);
        QVERIFY(window);
        QVERIFY(window->findChild<QFrame*>(QStringLiteral("FirstStartHint")));
        window->activateWindow();
        // Sent to the window itself, not to the hint, which does not hold the focus.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!window->findChild<QFrame*>(QStringLiteral("FirstStartHint")));
    }
};

QTEST_MAIN(GuideTest)
#include "GuideTest.moc"
