// The editor in the user's language: choosing it, the compiled-in
// translations, the access keys, and every text fitting its fixed place.

#include "app/EditorSettings.h"
#include "app/SceneWords.h"
#include "app/Translations.h"
#include "app/sheet/Sheet.h"
#include "app/sheet/SheetCommands.h"
#include "app/windows/About.h"
#include "app/windows/TransferProgress.h"
#include "device/DeviceLink.h"
#include "scene/CaptionText.h"
#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/sheet/SheetFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace nubi {
namespace {

using testing::Pick;
using testing::StartedWindow;

// The editor's translation of `code` installed for one scope.
class InstalledLanguage {
public:
    // English is the language of the source texts, so nothing is loaded or installed for it.
    // Another code names its resource, such as ":/i18n/pavox-nubi_de". If that cannot be loaded,
    // the test is marked as failed and the constructor returns before installing anything.
    explicit InstalledLanguage(const QString& code) {
        if (code == QLatin1String("en")) return;
        QVERIFY2(translator_.load(QStringLiteral(":/i18n/pavox-nubi_") + code), qPrintable(code));
        QCoreApplication::installTranslator(&translator_);
    }
    // For English the translator was never installed, and removing it then does nothing.
    ~InstalledLanguage() { QCoreApplication::removeTranslator(&translator_); }

private:
    // Qt keeps only a pointer to an installed translator, so it has to live as long as it is
    // installed.
    QTranslator translator_;
};

// Adds one row for each supported language, named by its code, for tests that need nothing but the
// code.
void LanguageRows() {
    QTest::addColumn<QString>("code");
    for (const Language& language : Languages()) QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

// How much room a text needs in its place and how much it has: by the
// glyphs' ink, not by their advance, and in lines of the font's height.
struct Fit {
    // The text as given, with the ampersand of its access key, so that a problem report quotes it
    // in full.
    QString text;
    int width = 0;  // of the widest line
    int room = 0;
    int lines = 1;
    int roomLines = 1;
    // Both directions must hold: the widest line within the width, and the number of lines within
    // the height.
    bool Fits() const { return width <= room && lines <= roomLines; }
    QString Problem(const QString& where) const {
        return QStringLiteral("%1 \"%2\" needs %3 px in %4 line(s), has %5 px and %6 line(s)")
            .arg(where, text)
            .arg(width)
            .arg(lines)
            .arg(room)
            .arg(roomLines);
    }
};

// Text without word wrap has as many lines as its line breaks make, and each is measured whole.
// For wrapped text Qt breaks the lines, and single words are measured only when the wrapped block
// turns out wider than the place.
Fit Measure(const QFont& font, const QRect& rect, int flags, const QString& text) {
    QString shown = text;
    shown.remove(QLatin1Char('&'));  // the access key's ampersand is not drawn
    const QFontMetrics metrics(font);
    // At least one line is granted, even in a place lower than the font. A place 30 pixels high
    // with a font height of 14 has room for 2 lines.
    Fit fit{text, 0, rect.width(), 1, std::max(1, rect.height() / metrics.height())};
    QStringList lines = shown.split(QLatin1Char('\n'));
    if (flags & Qt::TextWordWrap) {
        // Qt's own line breaking; a word too long for the width sticks out.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, rect.width(), 10000), flags, shown);
        // Takes n wrapped lines to be n line spacings high, less one leading. With a leading of 2
        // and a spacing of 16, three lines are 46 pixels high, and (46 + 2) / 16 gives 3.
        fit.lines = std::max(1, (wrapped.height() + metrics.leading()) / metrics.lineSpacing());
        // Clearing the lines skips the loop below, as the wrapped width already shows that the
        // text fits.
        if (wrapped.width() <= rect.width()) lines.clear();
        // Capped at the place's width, so that only the ink of a word that is too long can raise
        // it further. In a place of 60 pixels with a wrapped width of 75, it starts at 60, and a
        // word with 72 pixels of ink makes it 72.
        fit.width = std::min(wrapped.width(), rect.width());
    } else {
        fit.lines = static_cast<int>(lines.size());
    }
    for (const QString& line : lines) {
        for (const QString& word : (flags & Qt::TextWordWrap) ? line.split(QLatin1Char(' ')) : QStringList{line}) {
            const QRect ink = metrics.tightBoundingRect(word);
            // Counts from the origin, or from the ink's left edge if that lies before it.
            // QRect::right() is the last pixel inside, hence the 1: ink from -1 to 40 needs 42
            // pixels, and ink from 2 to 40 needs 41.
            fit.width = std::max(fit.width, ink.right() + 1 - std::min(ink.left(), 0));
        }
    }
    return fit;
}

// Measure takes the alignment and the word wrap in one value, but QLabel keeps them as separate
// properties.
int LabelFlags(const QLabel* label) {
    return static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

// Every text of the window in its place, by place.
using Fits = QMap<QString, Fit>;

void AddLabel(Fits& fits, const QString& place, const QLabel* label) {
    if (label->text().isEmpty() || label->isHidden()) return;  // hidden by the window, not by its panel
    // The key must be the same in every language, as the fits of two windows are matched by it. A
    // second label with the same key would replace the first.
    fits[place + label->objectName()] = Measure(label->font(), label->contentsRect(), LabelFlags(label), label->text());
}

// Searches all levels below top. The running number keeps labels apart that share a name or have
// none, and the place in front keeps one window's labels apart from another's.
void AddLabels(Fits& fits, const QString& place, QWidget* top) {
    const QList<QLabel*> labels = top->findChildren<QLabel*>();
    for (int i = 0; i < labels.size(); ++i) AddLabel(fits, place + QString::number(i), labels[i]);
}

// The field of a drop-down list that shows its current item, less the pixel
// the style keeps free on each side.
QRect ShownItemRect(const QComboBox* list) {
    // The style is asked for the field of a list that cannot be edited, which leaves out the frame
    // and the arrow. The rectangle is in the list's own coordinates.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .adjusted(1, 0, -1, 0);
}

// Measures every item and not just the current one, as each can be picked and must then fit the
// same field. Only lists directly inside top count, so those of nested widgets need a call of
// their own.
void AddLists(Fits& fits, QWidget* top) {
    for (const QComboBox* list : top->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
        for (int i = 0; i < list->count(); ++i)
            fits[list->objectName() + QString::number(i)] =
                Measure(list->font(), ShownItemRect(list), Qt::AlignLeft | Qt::AlignVCenter, list->itemText(i));
    }
}

// The buttons placed by hand: their text inside the style's room for it.
void AddButtons(Fits& fits, QWidget* top) {
    // The key is the bare object name with no number, so the buttons of all panels need names of
    // their own to be counted separately.
    for (const QPushButton* button : top->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The rectangle inside the button's frame and margins, which is the space the style leaves
        // for the label.
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        fits[button->objectName()] = Measure(button->font(), room, Qt::AlignCenter, button->text());
    }
}

// Everything the started window shows in its fixed places: the panels'
// captions and lists, the headings, the control list, the menu titles, the
// About window and the captions of the device picture with every value a
// kind of control can show.
Fits WindowFits(StartedWindow& window) {
    FormMainUi& ui = Ui(*window);
    Fits fits;
    for (QWidget* panel : ui.Panels()) {
        AddLabels(fits, panel->objectName(), panel);
        AddLists(fits, panel);
        AddButtons(fits, panel);
    }
    // With an empty place, the key is the label's name alone.
    AddLabel(fits, {}, ui.Label2);
    AddLabel(fits, {}, ui.StaticText1);
    // Takes in every list that is a direct child of the same parent, and not SelDisp alone.
    AddLists(fits, ui.SelDisp->parentWidget());
    // Keeps 3 pixels free at each side of an entry.
    const QRect entries = ui.ControlList->viewport()->contentsRect().adjusted(3, 0, -3, 0);
    for (int row = 0; row < ui.ControlList->count(); ++row)
        fits[QStringLiteral("ControlList") + QString::number(row)] = Measure(
            ui.ControlList->font(), entries, Qt::AlignLeft | Qt::AlignVCenter, ui.ControlList->item(row)->text());

    // The menu bar shows every menu without folding some away.
    const QList<QAction*> menus = window->menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i) {
        const QRect place = window->menuBar()->actionGeometry(menus[i]);
        // A menu title may reach from its left edge to the end of the bar. In a bar 400 pixels
        // wide, a title that starts at 350 has 50 pixels.
        const int room = window->menuBar()->width() - place.left();
        fits[QStringLiteral("MenuBar") + QString::number(i)] = Fit{menus[i]->text(), place.width(), room};
    }

    // A reference into the window, so the loops below change the very scene that its captions
    // show. The values are written before Pick selects a display mode, and the captions are
    // measured after it.
    SceneRecord& record = window.Record();
    for (int padType : {PadTypeNoAssign, PadTypeControlChange, PadTypeNote}) {
        for (int behaviour : {0, 1}) {
            for (int on : {0, 1}) {
                for (int p = 0; p < 8; ++p) {
                    record.PadAssignType[p] = padType;
                    record.PadBehavior[p] = behaviour;
                }
                // Knobs and sliders share one switch, as their captions can be measured in the
                // same pass. This keeps the number of combinations down.
                for (int k = 0; k < 4; ++k) record.KonbEnable[k] = record.SliderEnable[k] = on;
                for (int& key : record.KeyBehavior) key = behaviour;
                for (int mode = 0; mode < DisplayModeCount; ++mode) {
                    // Goes through the window's own list, as a user's pick would, for each display
                    // mode in turn.
                    Pick(ui.SelDisp, mode);
                    for (const OverlayCaption* caption : ui.OverlayLabels)
                        AddLabel(fits, QStringLiteral("%1/%2/%3/%4/").arg(padType).arg(behaviour).arg(on).arg(mode),
                                 caption);
                }
            }
        }
    }

    TFormAbout about(window.form.get());
    AddLabels(fits, QStringLiteral("About"), &about);

    // The transfer window is as wide as it is in every language, at its longest: 100 %.
    TransferProgress progress(window.form.get());
    using Step = DeviceLink::Step;
    // Each step is measured between its Begin and End, and its number in the key keeps the texts
    // of the five steps apart.
    for (const Step step : {Step::Read, Step::ReadAgain, Step::Write, Step::ReadBack, Step::ReadBackAgain}) {
        progress.Begin(step);
        progress.SetPercent(100);
        AddLabels(fits, QStringLiteral("Transfer%1/").arg(static_cast<int>(step)), &progress);
        progress.End();
    }
    return fits;
}

// Tests the choice of language, the translations themselves and the window that shows them. Where
// a test needs a window in some language, InstalledLanguage is made before StartedWindow: the
// window is then built with the translator in place, and is destroyed before the translator is
// removed. No test may leave a translator or a language setting behind, because the others count
// on starting without one.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the other slots. They all share these settings, so a test that stores a
    // language must clear it again.
    void initTestCase() { testing::UseTemporarySettings(); }

    // The first column is the stored setting, empty when nothing was picked, and the second is the
    // system's languages in order of preference. Both are passed in directly, so the result does
    // not depend on the machine that runs the test.
    void LanguageFollowsTheSettingThenTheSystem_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        const QStringList german{QStringLiteral("de-DE"), QStringLiteral("en-US")};
        QTest::newRow("system German") << QString() << german << "de";
        QTest::newRow("Brazil") << QString() << QStringList{QStringLiteral("pt-BR")} << "pt_BR";
        QTest::newRow("Portugal takes the one Portuguese")
            << QString() << QStringList{QStringLiteral("pt-PT")} << "pt_BR";
        // Swedish has no translation and is passed over; Canadian French is then served by the
        // general French one.
        QTest::newRow("first that has one")
            << QString() << QStringList{QStringLiteral("sv-SE"), QStringLiteral("fr-CA")} << "fr";
        // English counts as a match although it has no translation file, so the search ends before
        // it gets to German.
        QTest::newRow("English before German stays English")
            << QString() << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")} << "en";
        QTest::newRow("none that fits") << QString() << QStringList{QStringLiteral("C"), QStringLiteral("ko-KR")}
                                        << "en";
        QTest::newRow("no system languages") << QString() << QStringList{} << "en";
        QTest::newRow("the menu's choice wins") << "ja" << german << "ja";
        QTest::newRow("English chosen on a German system") << "en" << german << "en";
        // A stored code that is not among the languages is treated as if nothing had been stored.
        QTest::newRow("an unknown choice leaves it to the system") << "xx" << german << "de";
    }
    void LanguageFollowsTheSettingThenTheSystem() {
        QFETCH(QString, setting);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(ChosenLanguage(setting, system), chosen);
    }

    // A sample of each kind of text: a menu, a list item, a message and a
    // caption of the device picture.
    void EachTranslationTranslatesItsTexts_data() {
        QTest::addColumn<QString>("code");
        // Context and source stay bytes, because the lookup takes them as C strings.
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("expected");
        struct Row {
            const char* code;
            const char* menu;
            const char* item;
            const char* message;
            const char* caption;
        };
        const Row rows[] = {
            {"de", "&Datei", "Schalter", "Daten erfolgreich gelesen.", "U/L"},
            {"fr", "&Fichier", "Bascule", "Données lues.", "B/G"},
            {"es", "&Archivo", "Alternar", "Datos leídos correctamente.", "I/I"},
            {"it", "&File", "Alternato", "Dati letti correttamente.", "I/S"},
            {"pt_BR", "&Arquivo", "Alternado", "Dados lidos com sucesso.", "I/E"},
            {"ja", "ファイル(&F)", "トグル", "データを読み込みました。", "下/左"},
        };
        for (const Row& row : rows) {
            const auto add = [&](const char* kind, const char* context, const char* source, const char* expected) {
                QTest::addRow("%s %s", row.code, kind) << QString::fromLatin1(row.code) << QByteArray(context)
                                                       << QByteArray(source) << QString::fromUtf8(expected);
            };
            // The context is part of the lookup key: a source text is found only under the context
            // it was translated for.
            add("menu", "nubi::FormMainUi", "&File", row.menu);
            add("list item", "nubi::Scene", "Toggle", row.item);
            add("message", "nubi::DeviceCommands", "Read data OK.", row.message);
            add("caption", "nubi::Scene", "L/L", row.caption);
        }
    }
    void EachTranslationTranslatesItsTexts() {
        QFETCH(QString, code);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, expected);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/pavox-nubi_") + code));
        // Asks the file directly, before anything is installed, so a wrong text in the file fails
        // here and a fault in installing it fails further down.
        QCOMPARE(translator.translate(context.constData(), source.constData()), expected);
        // Installed as the program installs it, the window's lookup finds it.
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), code));
        // The installed translators are children of the application, which is how they can be
        // found again without a handle to them.
        const auto installed = QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), expected);
        // Taken out again and deleted, so that the next row and the other tests start in English.
        for (QTranslator* each : installed) {
            QCoreApplication::removeTranslator(each);
            delete each;
        }
        // With no translator left, the lookup gives back the source text, which shows that the
        // removal worked.
        QCOMPARE(QCoreApplication::translate(context.constData(), source.constData()), QString::fromUtf8(source));
    }

    // The words of the layers without Qt, each where the window shows it: a
    // device that is not found, a transfer that fails, a file that cannot be
    // opened, and the sheet's heading. %1 in a file error is the path.
    void TextsOfTheLowerLayersAreShownTranslated_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        struct Row {
            const char* code;
            const char* notFound;
            const char* failed;
            const char* fileError;
            const char* heading;
        };
        // English is included, so its row checks the source wording itself. Each row holds one
        // text for each of the four kinds added below.
        const Row rows[] = {
            {"en", "No MIDI system could be opened (none).",
             "The device stopped answering at byte 401 of 1012. Check the USB cable and try again; if it happens "
             "again, unplug the device and plug it in again.",
             "Is a folder, not a file.\n\"%1\"", "Scene 1 · CC/Note Number"},
            {"de", "Es ließ sich kein MIDI-System öffnen (keines).",
             "Das Gerät antwortete ab Byte 401 von 1012 nicht mehr. Prüfen Sie das USB-Kabel und versuchen Sie es "
             "erneut; geschieht es wieder, ziehen Sie das Gerät ab und stecken Sie es wieder an.",
             "Ist ein Ordner, keine Datei.\n„%1“", "Szene 1 · CC/Noten-Nr."},
            {"fr", "Aucun système MIDI n’a pu être ouvert (aucun).",
             "L’appareil a cessé de répondre à l’octet 401 sur 1012. Vérifiez le câble USB et réessayez ; si cela se "
             "reproduit, débranchez l’appareil puis rebranchez-le.",
             "C’est un dossier, pas un fichier.\n« %1 »", "Scène 1 · N° CC/Note"},
            {"es", "No se pudo abrir ningún sistema MIDI (ninguno).",
             "El dispositivo dejó de responder en el byte 401 de 1012. Compruebe el cable USB y vuelva a intentarlo; "
             "si vuelve a ocurrir, desconecte el dispositivo y conéctelo de nuevo.",
             "Es una carpeta, no un archivo.\n«%1»", "Escena 1 · N.º CC/nota"},
            {"it", "Non è stato possibile aprire alcun sistema MIDI (nessuno).",
             "Il dispositivo ha smesso di rispondere al byte 401 di 1012. Controllare il cavo USB e riprovare; se "
             "succede di nuovo, scollegare il dispositivo e ricollegarlo.",
             "È una cartella, non un file.\n«%1»", "Scena 1 · N. CC/nota"},
            {"pt_BR", "Não foi possível abrir nenhum sistema MIDI (nenhum).",
             "O dispositivo parou de responder no byte 401 de 1012. Verifique o cabo USB e tente de novo; se "
             "acontecer outra vez, desconecte o dispositivo e conecte-o novamente.",
             "É uma pasta, não um arquivo.\n“%1”", "Cena 1 · Nº CC/nota"},
            {"ja", "MIDI システムを開けませんでした（なし）。",
             "本体が 1012 バイト中 401 バイト目で応答しなくなりました。USB ケーブルを確認してもう一度試してください。"
             "繰り返す場合は本体を抜いて挿し直してください。",
             "ファイルではなくフォルダーです。\n「%1」", "シーン 1 · CC/ノート番号"},
        };
        for (const Row& row : rows) {
            const auto add = [&](const char* kind, const char* expected) {
                QTest::addRow("%s %s", row.code, kind)
                    << QString::fromLatin1(row.code) << QString::fromLatin1(kind) << QString::fromUtf8(expected);
            };
            add("device not found", row.notFound);
            add("transfer failed", row.failed);
            add("file error", row.fileError);
            add("sheet heading", row.heading);
        }
    }
    // The kind decides how the text is produced. A failed transfer needs just a function call and
    // the heading an exported sheet, while the other two need a running window.
    void TextsOfTheLowerLayersAreShownTranslated() {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        // Has to come before anything that makes a text, the window included.
        const InstalledLanguage language(code);
        if (kind == QLatin1String("transfer failed")) {
            // The window's informative line of "Read data failed." for a read cut off at the 401st byte.
            QCOMPARE(QString::fromStdString(
                         DeviceLink::WhyTransferFailed(DeviceLink::Failure::NoAnswer, 400, true, &DeviceWordUtf8)),
                     expected);
            return;
        }
        if (kind == QLatin1String("sheet heading")) {
            // The exported sheet is deleted together with this folder when the test ends.
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            const SceneBank bank = testing::SheetBank();
            const NoteNames notes;
            SheetSource source;
            // The source holds only pointers, so the bank and the note names must outlive the
            // export.
            source.bank = &bank;
            source.notes = &notes;
            source.picture = SheetPicture();
            source.fileName = QStringLiteral("gig.nubi");
            // A fixed date keeps the sheet the same on whatever day the test runs.
            source.date = QDate(2026, 5, 1);
            const QString file = folder.filePath(QStringLiteral("sheet.svg"));
            ExportSheet(file, source, SheetOptions{});
            // A line of two scripts is a text element for each run of one.
            const QString texts = testing::SvgTexts(testing::FileContent(file)).join(QString());
            // The whole sheet's text is searched, as the heading is only one part of it.
            QVERIFY2(texts.contains(expected), qPrintable(texts));
            return;
        }
        // No MIDI system: Read Scene Data finds nothing to open.
        StartedWindow window({.answers = {Prompts::Answer::Ok}});
        // The window must be up before it is used as a user would use it.
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        if (kind == QLatin1String("device not found")) {
            window->findChild<QAction*>(QStringLiteral("ReadSceneData1"))->trigger();
            // Exactly one message may appear. This check also has to pass before the first entry
            // is read.
            QCOMPARE(window.prompts.asked.size(), 1);
            QCOMPARE(window.prompts.asked.front().informative, expected);
            return;
        }
        // A folder is given where a file is expected, which brings up the error.
        const QString folder = window.folder.filePath(QStringLiteral("data"));
        window->OpenFile(folder);
        QCOMPARE(window.prompts.asked.size(), 1);
        // Only here is the path put in place of %1, since the window's temporary folder is not
        // known when the rows are made.
        QCOMPARE(window.prompts.asked.front().text, expected.arg(QDir(folder).absolutePath()));
    }

    // Two things must hold: the call reports that it installed nothing, and the application owns
    // no translator. The second relies on the earlier tests having removed theirs.
    void EnglishNeedsNoTranslation() {
        QVERIFY(!InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en")));
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    }

    // Alt and a letter reach one item in each menu, in every language.
    void AccessKeysAreUniquePerMenu_data() { LanguageRows(); }
    void AccessKeysAreUniquePerMenu() {
        QFETCH(QString, code);
        const InstalledLanguage language(code);
        StartedWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        // The menu bar is checked like a menu, as its titles have access keys too.
        std::vector<const QWidget*> menus{window->menuBar()};
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) menus.push_back(menu);
        // Also finds menus that do not belong to the bar. One that both searches find is checked
        // twice, which does no harm because the map of keys starts empty for each entry.
        for (QMenu* menu : window->findChildren<QMenu*>()) menus.push_back(menu);
        for (const QWidget* menu : menus) {
            QMap<QString, QString> keys;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator() || action->text().isEmpty()) continue;
                // "&Datei" gives Alt+D and "ファイル(&F)" gives Alt+F. Lower case makes the comparison
                // independent of how the letter is written.
                const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
                // An item without an access key is allowed and cannot clash.
                if (key.isEmpty()) continue;
                QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                                                             .arg(menu->objectName(), keys[key], action->text(), key)));
                keys[key] = action->text();
            }
        }
    }

    // The window keeps its fixed size in every language: no caption, list
    // item, heading, menu title or caption of the device picture is cut. The
    // English texts are the measure where they themselves fill their place
    // to the last pixel or beyond ("CONTROL", "Upper/Right Value").
    void TextsFitTheirPlaces_data() {
        QTest::addColumn<QString>("code");
        // Leaves out the first language; each one listed here must have a translation file, which
        // the test loads.
        for (const Language& language : Languages().subspan(1))
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
    void TextsFitTheirPlaces() {
        QFETCH(QString, code);
        Fits english;
        {
            // The English window lives in a block of its own, so it is gone before the translator
            // is installed and the second window is built.
            StartedWindow window;
            QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
            english = WindowFits(window);
        }
        QTranslator probe;
        QVERIFY(probe.load(QStringLiteral(":/i18n/pavox-nubi_") + code));
        // The translation file may load and yet hold no texts. The window would then be English,
        // and comparing it with itself would prove nothing.
        if (probe.isEmpty()) QSKIP("No texts translated yet: the window is in English");
        const InstalledLanguage language(code);
        StartedWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        const Fits translated = WindowFits(window);
        // Both windows must have shown the same places. This also ensures that each key looked up
        // below exists in the English fits.
        QCOMPARE(translated.keys(), english.keys());
        QStringList problems;
        for (auto fit = translated.begin(); fit != translated.end(); ++fit) {
            const Fit& source = english[fit.key()];
            // Where the English text is itself too wide, the translation may be as wide, but no
            // wider. With 50 pixels of room and 56 for the English text, 55 passes and 57 fails.
            // The number of lines gets no such allowance.
            const bool noWorse = fit->width <= std::max(source.width, fit->room) && fit->lines <= fit->roomLines;
            if (!fit->Fits() && !noWorse) problems << fit->Problem(fit.key());
        }
        // All problems are gathered first, so that one run lists every text that is cut.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // Measured in the language itself, not in English.
        QVERIFY(translated[QStringLiteral("MenuBar1")].text != english[QStringLiteral("MenuBar1")].text);
    }

    // View → Language remembers the pick and says when it takes effect.
    void LanguageMenuRemembersThePick() {
        // One answer is scripted for the one message that follows the pick; a further message
        // would fail the test.
        StartedWindow window({.answers = {Prompts::Answer::Ok}});
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        auto* menu = window->findChild<QMenu*>(QStringLiteral("Language1"));
        QVERIFY(menu);
        QAction* german = window->findChild<QAction*>(QStringLiteral("Language_de"));
        QVERIFY(german);
        QVERIFY(!german->isChecked());
        // With no language stored, the entry that follows the system is the one checked.
        QVERIFY(window->findChild<QAction*>(QStringLiteral("Language_System"))->isChecked());
        // The menu has to be open on screen, so that its entry has a position and the menu can
        // take a real mouse click.
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(german).center());
        QCOMPARE(LanguageSetting(), QStringLiteral("de"));
        QVERIFY(german->isChecked());
        QCOMPARE(window.prompts.asked.size(), 1);
        QVERIFY(window.prompts.asked.front().text.contains(QStringLiteral("next started")));
        // The stored pick must win although the system asks for English.
        QCOMPARE(ChosenLanguage(LanguageSetting(), {QStringLiteral("en-US")}), QStringLiteral("de"));
        // Clears the pick, so that tests running later in these shared settings follow the system
        // again.
        SetLanguageSetting({});
    }
};

}  // namespace
}  // namespace nubi

// The tests build real windows, so they need the QApplication that this macro sets up.
QTEST_MAIN(nubi::TranslationsTest)
#include "TranslationsTest.moc"
