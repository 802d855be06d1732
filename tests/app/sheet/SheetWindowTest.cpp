/*
 * Drives the main window's sheet export and print preview the way a user would, through menu
 * actions, keys and the dialogs they bring up. Each test starts from a fresh window, loads canned
 * answers for the file and message prompts where it needs them, and builds a ModalAnswers before
 * it triggers the action, because the export action does not return until its dialogs are done.
 * The answerer's timer runs inside the dialog's own event loop, where its handlers read or change
 * the combo boxes and press a key. Afterwards the tests check what the prompts recorded, what was
 * written and what the preview showed.
 */
#include "app/sheet/SheetCommands.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/sheet/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <map>

namespace nubi {
namespace {

using testing::StartedWindow;

// Answers the modal windows as they come up, one handler each, in order. A
// handler returns false while its window is not ready yet. Whatever is still
// open at the deadline is closed, so a failure cannot hang the test.
class ModalAnswers : public QObject {
public:
    using Handler = std::function<bool(QWidget*)>;

    // Polling and the deadline both start here, so build the object just before the action that
    // opens the first dialog. It answers only while an event loop runs, which a modal dialog
    // provides.
    explicit ModalAnswers(QList<Handler> handlers) : handlers_(std::move(handlers)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start(20);
        deadline_.start();
    }

    int Answered() const { return answered_; }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        // The window answered last may stay active for another tick while it closes; without this
        // check it would use up the next handler. The QPointer clears itself when that window is
        // destroyed, so a new dialog at the same address is not taken for it.
        if (!modal || modal == last_) return;
        if (deadline_.elapsed() > 20000 || handlers_.isEmpty()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        // A handler that returns false stays at the front and is tried again at the next tick, 20
        // ms later.
        if (!handlers_.front()(modal)) return;
        handlers_.removeFirst();
        last_ = modal;
        ++answered_;
    }

    QList<Handler> handlers_;
    QTimer timer_;
    QElapsedTimer deadline_;
    QPointer<QWidget> last_;
    int answered_ = 0;
};

QComboBox* Combo(QWidget* dialog, const char* name) { return dialog->findChild<QComboBox*>(QLatin1String(name)); }

// The words of the window's captions, each with how often it shows.
std::map<QString, int> CaptionWords(TFormMain& window) {
    std::map<QString, int> words;
    for (const OverlayCaption* caption : Ui(window).OverlayLabels) {
        QString text = caption->Caption();
        // A caption breaks its lines with a carriage return, so "CC#\r74" counts as the two words
        // CC# and 74.
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) ++words[word];
    }
    return words;
}

class SheetWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<StartedWindow> window;

    QAction* Action(const char* name) { return (*window)->findChild<QAction*>(QLatin1String(name)); }

private slots:
    // Qt Test runs this before each test function and each data row, so the eight export modes get
    // a window of their own.
    void init() {
        window = std::make_unique<StartedWindow>();
        QVERIFY(testing::Shown(**window));
    }
    void cleanup() { window.reset(); }

    void menuItems() {
        QList<QString> items;
        for (const QAction* action : Ui(**window).File1->actions()) items << action->objectName();
        const qsizetype quit = items.indexOf(QStringLiteral("Quit1"));
        // indexOf gives -1 for a missing item, so this check covers that as well and keeps the
        // start of mid below from going negative.
        QVERIFY(quit >= 3);
        QCOMPARE(items.mid(quit - 3, 3), (QStringList{"ExportSheet1", "Print1", "N1"}));
        QCOMPARE(Action("Print1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }

    void exportShowsTheWindowsWords_data() {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 8; ++mode) QTest::addRow("mode %d", mode) << mode;
    }

    // The sheet of the scene on screen, in the mode on screen, carries every
    // word of the window's captions.
    void exportShowsTheWindowsWords() {
        QFETCH(int, mode);
        TFormMain& form = **window;
        // The button array counts from 0 and CurrentScene from 1: button 1 selects scene 2, which
        // is entry 1 of the dialog's scene list and Bank[2] of the document.
        QTest::mouseClick(Ui(form).SceneButtons[1], Qt::LeftButton);
        QCOMPARE(form.Document().CurrentScene, 2);
        testing::Pick(Ui(form).SelDisp, mode);

        const QString path = window->folder.filePath(QStringLiteral("sheet.svg"));
        window->prompts.fileAnswers = {path};
        // Neither -1 can match an expected index, so the comparisons fail if the handler never
        // ran.
        int shownMode = -1, shownScene = -1;
        ModalAnswers answers({[&](QWidget* dialog) {
            shownMode = Combo(dialog, "SheetMode")->currentIndex();
            shownScene = Combo(dialog, "SheetScenes")->currentIndex();
            QTest::keyClick(dialog, Qt::Key_Return);
            return true;
        }});
        Action("ExportSheet1")->trigger();
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(shownMode, mode);
        QCOMPARE(shownScene, 1);
        QCOMPARE(window->prompts.filesAsked.size(), 1);
        const Prompts::FileDialog& asked = window->prompts.filesAsked.front().dialog;
        for (const char* type : {"*.pdf", "*.png", "*.svg"}) QVERIFY(asked.filter.contains(QLatin1String(type)));
        QVERIFY(asked.confirmOverwrite);

        const QStringList texts = testing::SvgTexts(testing::FileContent(path));
        const std::string_view name = NameOf(form.Document().Bank[2]);
        QCOMPARE(name, std::string_view("SECOND"));
        QVERIFY2(texts.contains(QString::fromLatin1(name.data(), name.size())), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Untitled")));
        std::map<QString, int> sheetWords;
        for (const QString& text : texts)
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) ++sheetWords[word];
        const std::map<QString, int> words = CaptionWords(form);
        QVERIFY(!words.empty());
        // The sheet also carries texts such as the scene's name, so its count of a word may be
        // higher than the window's but not lower. A word absent from the sheet reads as 0 and
        // fails.
        for (const auto& [word, count] : words)
            QVERIFY2(sheetWords[word] >= count, qPrintable(QStringLiteral("%1 x%2").arg(word).arg(count)));
    }

    void cancelledChoiceWritesNothing() {
        ModalAnswers answers({[](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return true;
        }});
        Action("ExportSheet1")->trigger();
        QCOMPARE(answers.Answered(), 1);
        QVERIFY(window->prompts.filesAsked.isEmpty());
        QVERIFY(window->prompts.asked.isEmpty());
    }

    void unwritableExportIsReported() {
        // A plain file stands where the export path needs a folder, so blocker/sheet.pdf cannot be
        // created whatever the user's rights are.
        const QString blocker = window->folder.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        window->prompts.fileAnswers = {blocker + QStringLiteral("/sheet.pdf")};
        window->prompts.answers = {Prompts::Answer::Ok};
        ModalAnswers answers({[](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Return);
            return true;
        }});
        Action("ExportSheet1")->trigger();
        QCOMPARE(window->prompts.asked.size(), 1);
        QCOMPARE(window->prompts.asked.front().kind, Prompts::Kind::Error);
        QVERIFY2(window->prompts.asked.front().text.endsWith(QStringLiteral("blocker/sheet.pdf\"")),
                 qPrintable(window->prompts.asked.front().text));
    }

    // Never cut silently: what had to be shortened is listed after the export.
    void shortenedCaptionsAreListed() {
        // The window from init() was started with the default files. It goes first, so that the
        // new one starts alone with the longer note name.
        window.reset();
        testing::StartFiles files;
        files.notes = testing::NoteFile(41) + QByteArray(60, 'W') + "\r\n";  // note 41
        window = std::make_unique<StartedWindow>(files);
        QVERIFY(testing::Shown(**window));
        TFormMain& form = **window;
        form.Document().Bank[1].PadAssignType[0] = 2;  // Pad-1 plays note 41
        // The assignment was written straight into the document, so the controls have to be
        // refreshed before the caption shows it. The next check makes sure the window itself still
        // holds all 60 letters, so that any shortening happens in the sheet.
        form.ControlListClick();
        QVERIFY(Ui(form).PadLabels[0]->Caption().endsWith(QString(60, QLatin1Char('W'))));

        window->prompts.fileAnswers = {window->folder.filePath(QStringLiteral("sheet.pdf"))};
        window->prompts.answers = {Prompts::Answer::Ok};
        ModalAnswers answers({[](QWidget* dialog) {
            QTest::keyClick(dialog, Qt::Key_Return);
            return true;
        }});
        Action("ExportSheet1")->trigger();
        QVERIFY(QFile::exists(window->folder.filePath(QStringLiteral("sheet.pdf"))));
        QCOMPARE(window->prompts.asked.size(), 1);
        QCOMPARE(window->prompts.asked.front().kind, Prompts::Kind::Information);
        QCOMPARE(window->prompts.asked.front().informative,
                 QStringLiteral("Trigger Pad-1 in scene 1: Note ") + QString(60, QLatin1Char('W')));
    }

    void printPreview_data() {
        QTest::addColumn<int>("scenes");  // the Scenes list's entry: 0..3 a scene, 4 all
        QTest::addColumn<int>("layout");  // 0 four on one page, 1 a page each
        QTest::addColumn<int>("pages");
        QTest::newRow("current scene") << 0 << 0 << 1;
        QTest::newRow("all scenes on one page") << 4 << 0 << 1;
        QTest::newRow("all scenes, a page each") << 4 << 1 << 4;
    }

    // Ctrl+P, the choice, the preview with the sheet's pages, closed again.
    void printPreview() {
        QFETCH(int, scenes);
        QFETCH(int, layout);
        QFETCH(int, pages);
        int previewPages = -1;
        bool landscape = false;
        bool layoutEnabled = false;
        ModalAnswers answers({[&](QWidget* dialog) {
                                  // The scene choice decides whether the layout list is enabled,
                                  // so it is set before that state is read.
                                  Combo(dialog, "SheetScenes")->setCurrentIndex(scenes);
                                  layoutEnabled = Combo(dialog, "SheetLayout")->isEnabled();
                                  Combo(dialog, "SheetLayout")->setCurrentIndex(layout);
                                  QTest::keyClick(dialog, Qt::Key_Return);
                                  return true;
                              },
                              [&](QWidget* modal) {
                                  auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                                  // The preview needs time to come up and lay out its pages.
                                  // Returning false until there is at least one page makes the
                                  // timer ask again, so a count of 0 is not recorded.
                                  if (!preview) return false;
                                  auto* widget = preview->findChild<QPrintPreviewWidget*>();
                                  if (!widget || widget->pageCount() == 0) return false;
                                  previewPages = widget->pageCount();
                                  landscape = preview->printer()->pageLayout().orientation() == QPageLayout::Landscape;
                                  QTest::keyClick(preview, Qt::Key_Escape);
                                  return true;
                              }});
        (*window)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->form.get()));
        QTest::keyClick(window->form.get(), Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(answers.Answered(), 2);
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(previewPages, pages);
        QVERIFY(landscape);
        QCOMPARE(layoutEnabled, scenes == 4);
        // The preview must be destroyed after closing, not just hidden, or each use would leave
        // another child on the window.
        QVERIFY((*window)->findChildren<QPrintPreviewDialog*>().isEmpty());
    }
};

}  // namespace
}  // namespace nubi

QTEST_MAIN(nubi::SheetWindowTest)
#include "SheetWindowTest.moc"
