/*
 * Exports sheets inside the test process and reads the written files back: pixels of a PNG, text
 * elements of an SVG, page boxes of a PDF. The tests share one crafted bank, its note names and a
 * temporary folder; Source and Options turn these into the arguments of ExportSheet, whose result
 * lists the written files and the captions that had to be cut. FitCaption, which fits a caption
 * into its box, is also tested alone, and the last test covers outputs that must be refused with a
 * SheetError.
 */
#include "app/CaptionLayout.h"
#include "app/sheet/Sheet.h"
#include "app/sheet/SheetCommands.h"
#include "scene/CaptionText.h"
#include "tests/app/FormMainFixture.h"
#include "tests/app/sheet/SheetFiles.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace nubi {
namespace {

using testing::FileContent;
using testing::PdfPages;
using testing::SheetBank;
using testing::SheetSceneNames;
using testing::SvgTexts;

class SheetTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    SceneBank bank = SheetBank();
    NoteNames notes = NoteNames(LineList::FromText(testing::NoteFile().toStdString()));

    // The source points to members of this object instead of holding copies, so it is good as long
    // as the test object lives. The date is fixed because it's printed on the sheet and the SVG
    // test looks for it as 2026-12-21.
    SheetSource Source() {
        SheetSource source;
        source.bank = &bank;
        source.notes = &notes;
        source.picture = SheetPicture();
        source.fileName = QStringLiteral("gig.nubi");
        source.date = QDate(2026, 12, 21);
        return source;
    }

    QString Path(const QString& name) { return folder.filePath(name); }

    // The defaults pick scene 1 and mode 2, the control and note numbers, which tests not
    // concerned with either leave alone.
    static SheetOptions Options(SheetScenes scenes, QPageSize::PageSizeId paper, int scene = 1, int mode = 2) {
        SheetOptions options;
        options.scenes = scenes;
        options.scene = scene;
        options.mode = mode;
        options.paper = QPageSize(paper);
        return options;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // Checked once up front: without the picture each later failure would point at the wrong
        // place.
        QVERIFY(!SheetPicture().isNull());
    }

    void png_data() {
        QTest::addColumn<SheetScenes>("scenes");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("files");
        // Landscape at 300 dpi: 297 x 210 mm and 11 x 8.5 in.
        QTest::newRow("A4, one scene") << SheetScenes::One << QPageSize::A4 << QSize(3508, 2480)
                                       << QStringList{"a4.png"};
        QTest::newRow("Letter, four on a page")
            << SheetScenes::AllOnOnePage << QPageSize::Letter << QSize(3300, 2550) << QStringList{"letter.png"};
        QTest::newRow("A4, a page each") << SheetScenes::AllPageEach << QPageSize::A4 << QSize(3508, 2480)
                                         << QStringList{"each-1.png", "each-2.png", "each-3.png", "each-4.png"};
    }

    void png() {
        QFETCH(SheetScenes, scenes);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QSize, size);
        QFETCH(QStringList, files);
        // With several pages the caller gives one name, each.png, and the export derives
        // each-1.png to each-4.png from it. With one page the name is used as it is.
        const QString name = files.size() > 1 ? QStringLiteral("each.png") : files.front();
        const SheetExport written = ExportSheet(Path(name), Source(), Options(scenes, paper));
        QStringList expected;
        for (const QString& file : files) expected << Path(file);
        QCOMPARE(written.files, expected);
        QVERIFY(written.shortened.empty());
        // When pages are numbered, the plain name must not be written as well; a single page is
        // exempt, since there the plain name is the sheet.
        QVERIFY(!QFile::exists(Path(name)) || files.size() == 1);
        for (const QString& file : expected) {
            const QImage image(file);
            QCOMPARE(image.size(), size);
            QCOMPARE(image.dotsPerMeterX(), 11811);  // 300 dpi
            QCOMPARE(image.dotsPerMeterY(), 11811);
        }
    }

    // Dark words on light boxes, which a black-and-white printer keeps; the
    // pads' colours beside their words.
    void pngForPaper() {
        // Measures the printed look by counting pixels inside every caption box, since exact
        // images would depend on the fonts of the machine.
        const SheetOptions options = Options(SheetScenes::One, QPageSize::A4);
        ExportSheet(Path(QStringLiteral("paper.png")), Source(), options);
        const QImage image = QImage(Path(QStringLiteral("paper.png"))).convertToFormat(QImage::Format_RGB32);
        const QRectF picture = PictureRects(QSizeF(image.size()), 1).front();
        for (const CaptionRect& rect : CaptionRects) {
            // The box is widened to whole pixels and then cut by 4 on each side, so that its edge
            // and whatever lies around it stay out of the count.
            const QRect place = CaptionPlace(picture, rect.left, rect.top, rect.width, rect.height)
                                    .toAlignedRect()
                                    .adjusted(4, 4, -4, -4);
            int light = 0, dark = 0, red = 0, green = 0;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    const int grey = qGray(pixel);
                    // Each comparison adds 0 or 1. Greys from 100 to 220, such as the soft edges
                    // of letters, count as neither light nor dark.
                    light += grey > 220;
                    dark += grey < 100;  // "---" is a dark grey
                    // Only the pure colour counts. SheetBank lights Pad-1 with 127 in red, the top
                    // of its scale, which must come out as 255 on the sheet.
                    red += pixel == qRgb(255, 0, 0);
                    green += pixel == qRgb(0, 255, 0);
                }
            }
            const int area = place.width() * place.height();
            const QByteArray where = QStringLiteral("caption %1 %2").arg(int(rect.kind)).arg(rect.number).toUtf8();
            // More than 60 percent light and more than half a percent dark: in a box of 10000
            // pixels, over 6000 and over 50. An empty box passes the first check and fails the
            // second.
            QVERIFY2(light > area * 6 / 10, where);
            QVERIFY2(dark > area / 200, where);
            const bool pad = rect.kind == CaptionKind::Pad;
            // The comparison works both ways: Pad-1 must show over 100 red pixels, and any other
            // caption with that many fails. The next line does the same for green and Pad-2.
            QVERIFY2((red > 100) == (pad && rect.number == 1), where);
            QVERIFY2((green > 100) == (pad && rect.number == 2), where);
        }
    }

    void svg_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("words");
        // Knob-1, Pad-1 (a Note pad on note 61), Pad-2 (CC 36), the groups.
        QTest::newRow("CC/Note Number") << 2 << QStringList{"CC#", "11", "Note", "c#4", "36", "Global"};
        QTest::newRow("Assign Type") << 1 << QStringList{"Enable", "Note", "Control", "Change", "No", "Assign"};
        QTest::newRow("Button Behavior") << 5 << QStringList{"Toggle", "Moment", "Mome"};
        // The values are 120 + k, so 120 and 123 belong to the first and the last knob.
        QTest::newRow("Upper/Right Value") << 4 << QStringList{"U/R", "120", "123"};
    }

    // The scene's name, the file, the date and the captions are text, not pixels.
    void svg() {
        QFETCH(int, mode);
        QFETCH(QStringList, words);
        const SheetExport written =
            ExportSheet(Path(QStringLiteral("sheet.svg")), Source(), Options(SheetScenes::One, QPageSize::A4, 1, mode));
        QCOMPARE(written.files.size(), 1);
        const QStringList texts = SvgTexts(FileContent(written.files.front()));
        for (const QString& text :
             QStringList{"STAGE-A", "gig.nubi", "2026-12-21", QString::fromLatin1(DisplayModeItems[mode].data())} +
                 words) {
            // The mode's name isn't a text of its own but follows the scene number, as in "Scene 1
            // · Assign Type", so either form is accepted.
            QVERIFY2(texts.contains(text) || texts.contains(QStringLiteral("Scene 1 \u00b7 ") + text),
                     qPrintable(text + " in " + texts.join('|')));
        }
        // The name of scene 2 must be missing from a sheet of scene 1.
        QVERIFY(!texts.contains(QStringLiteral("BALLAD")));
    }

    void svgOfAllScenes() {
        const SheetExport written =
            ExportSheet(Path(QStringLiteral("all.svg")), Source(), Options(SheetScenes::AllOnOnePage, QPageSize::A4));
        const QStringList texts = SvgTexts(FileContent(written.files.front()));
        for (int scene = 1; scene <= SceneCount; ++scene) {
            QVERIFY(texts.contains(QString::fromLatin1(SheetSceneNames[scene - 1])));
            QVERIFY(texts.contains(QStringLiteral("Scene %1").arg(scene)));
            // 11, 21, 31 and 41, one for each scene, show that every picture is drawn from its own
            // record.
            QVERIFY(texts.contains(QString::number(10 * scene + 1)));  // its Knob-1
        }
    }

    void pdf_data() {
        QTest::addColumn<SheetScenes>("scenes");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("A4, one scene") << SheetScenes::One << QPageSize::A4 << 1 << QSizeF(842, 595);
        // Letter on its side in points: 11 * 72 = 792 by 8.5 * 72 = 612.
        QTest::newRow("Letter, four on a page")
            << SheetScenes::AllOnOnePage << QPageSize::Letter << 1 << QSizeF(792, 612);
        QTest::newRow("Letter, a page each") << SheetScenes::AllPageEach << QPageSize::Letter << 4 << QSizeF(792, 612);
    }

    void pdf() {
        QFETCH(SheetScenes, scenes);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(int, pages);
        QFETCH(QSizeF, points);
        // The ending in capitals checks that the type is recognised in either case and that the
        // name is kept as given.
        const SheetExport written = ExportSheet(Path(QStringLiteral("sheet.PDF")), Source(), Options(scenes, paper));
        // One file even with a page each: a PDF holds several pages, so unlike PNG it gets no
        // numbered names.
        QCOMPARE(written.files, QStringList{Path(QStringLiteral("sheet.PDF"))});
        const QByteArray pdf = FileContent(written.files.front());
        QVERIFY(pdf.startsWith("%PDF-"));
        const QList<QSizeF> found = PdfPages(pdf);
        QCOMPARE(found.size(), pages);
        for (const QSizeF& page : found) QCOMPARE(page, points);
    }

    void fitCaption_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("place");
        QTest::addColumn<bool>("shortened");
        QTest::addColumn<int>("lines");  // 0: any number
        QTest::newRow("two short lines") << "CC#\r74" << QSizeF(46, 36) << false << 2;
        QTest::newRow("two words wrap") << "Control Change" << QSizeF(60, 44) << false << 2;
        QTest::newRow("a long note name shrinks") << "Note\rC#-1 (kick)" << QSizeF(46, 36) << false << 0;
        QTest::newRow("one long word breaks") << "Note\rSUPERKICKDRUM" << QSizeF(46, 36) << false << 0;
        // Sixty wide letters don't fit this box at an acceptable size, so this is the row where
        // text may be lost.
        QTest::newRow("far too long") << QString(60, QLatin1Char('W')) << QSizeF(46, 36) << true << 0;
        // An empty caption still gives one line, so code that takes the first or last line finds
        // one.
        QTest::newRow("empty") << "" << QSizeF(46, 36) << false << 1;
    }

    // Fitted as the window wraps, made smaller when needed; a caption never
    // loses a character unless it says so with an ellipsis.
    void fitCaption() {
        QFETCH(QString, text);
        QFETCH(QSizeF, place);
        QFETCH(bool, shortened);
        QFETCH(int, lines);
        QFont font(QStringLiteral("Arial"));
        // Set in pixels because the fitted size is read back with pixelSize() and compared with
        // this 14.
        font.setPixelSize(14);
        const FittedCaption fitted = FitCaption(text, font, place);
        QCOMPARE(fitted.shortened, shortened);
        if (lines > 0) QCOMPARE(fitted.lines.size(), lines);
        const QFontMetricsF metrics(fitted.font);
        QVERIFY(fitted.font.pixelSize() <= 14);
        // The lines together must fit the height and each one the width; the small allowances
        // absorb rounding in the font metrics.
        QVERIFY(fitted.lines.size() * metrics.lineSpacing() <= place.height() + 0.01);
        for (const QString& line : fitted.lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= place.width() + 0.5, qPrintable(line));
        // Wrapping uses up line breaks and blanks, so both sides are compared without them:
        // "Control Change" split in two lines still reads "ControlChange".
        QString given = text;
        given.remove(QLatin1Char('\r')).remove(QLatin1Char(' '));
        const QString shown = fitted.lines.join(QString()).remove(QLatin1Char(' '));
        if (shortened) {
            QVERIFY(fitted.lines.last().endsWith(QChar(0x2026)));
            // Without the ellipsis at its end, what is shown must be the beginning of the caption,
            // with nothing dropped or swapped in the middle.
            QVERIFY(given.startsWith(shown.chopped(1)));
        } else {
            QCOMPARE(shown, given);
        }
        // Short captions keep the window's size.
        if (lines == 2) QCOMPARE(fitted.font.pixelSize(), 14);
    }

    // A note name too long for a pad: the sheet marks and reports it.
    void shortenedCaptionIsReported() {
        // The 61 empty lines are notes 0 to 60, so the 80 letters become the name of note 61, the
        // one SheetBank gives to Pad-1.
        NoteNames longNames(LineList::FromText(std::string(61, '\n') + std::string(80, 'X') + "\n"));
        SheetSource source = Source();
        // Changes only this copy of the source, so the shared notes stay as they are for other
        // tests. longNames has to live until the export is done.
        source.notes = &longNames;
        const SheetExport written =
            ExportSheet(Path(QStringLiteral("long.svg")), source, Options(SheetScenes::One, QPageSize::A4, 2));
        // Pad-1 is the only Note pad in the bank, so no other caption uses the long name. Scene 2
        // is exported to show that the report carries the real scene number.
        QCOMPARE(written.shortened.size(), std::size_t(1));
        QCOMPARE(written.shortened.front().scene, 2);
        QCOMPARE(written.shortened.front().entry, 13);  // Trigger Pad-1
        // The report holds the full text, with the line break after "Note" turned into a blank, so
        // the reader learns what was lost on paper.
        QCOMPARE(written.shortened.front().text, QStringLiteral("Note ") + QString(80, QLatin1Char('X')));
        QVERIFY(DescribeShortened(written.shortened).startsWith(QStringLiteral("Trigger Pad-1 in scene 2: Note XXX")));
        bool ellipsis = false;
        // The long word is broken over several lines; one of them has to begin with the name's
        // letter and end in the ellipsis.
        for (const QString& text : SvgTexts(FileContent(written.files.front())))
            ellipsis = ellipsis || (text.startsWith(QLatin1Char('X')) && text.endsWith(QChar(0x2026)));
        QVERIFY(ellipsis);
    }

    void badOutput_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("named");  // the file the message names
        QTest::addColumn<QString>("reason");
        const QString type = QStringLiteral("A sheet is written as .pdf, .png or .svg.");
        // Under a regular file: no one may make that folder, root neither.
        QTest::newRow("in a file") << "blocker/sheet.pdf"
                                   << "blocker/sheet.pdf"
                                   << "";
        // With numbered pages the first one fails, so the message names sheet-1.png and not the
        // name that was passed in.
        QTest::newRow("PNG pages in a file") << "blocker/sheet.png"
                                             << "blocker/sheet-1.png"
                                             << "";
        QTest::newRow("unknown type") << "sheet.docx"
                                      << "sheet.docx" << type;
        QTest::newRow("no type") << "sheet"
                                 << "sheet" << type;
    }

    void badOutput() {
        QFETCH(QString, name);
        QFETCH(QString, named);
        QFETCH(QString, reason);
        QFile blocker(Path(QStringLiteral("blocker")));
        // Opening creates the empty file that stands where the output folder would have to be.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = Path(name);
        try {
            // A page each in all rows, because the PNG row needs numbered names. If nothing is
            // thrown, the next line fails the test.
            ExportSheet(path, Source(), Options(SheetScenes::AllPageEach, QPageSize::A4));
            QFAIL("written");
        } catch (const SheetError& error) {
            const QString message = QString::fromUtf8(error.what());
            // The message ends with the quoted full path. What stands before it is compared only
            // when the row gives a reason, since for a folder that can't be made the row leaves
            // the wording open.
            QVERIFY2(message.endsWith(QLatin1Char('"') + Path(named) + QLatin1Char('"')), qPrintable(message));
            if (!reason.isEmpty()) QVERIFY2(message.startsWith(reason), qPrintable(message));
        }
        // Both names are checked, as they differ for PNG pages: a refused export must not leave a
        // file under either.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(Path(named)));
    }
};

}  // namespace
}  // namespace nubi

// Creates a full application object, which the fonts and the drawing need.
QTEST_MAIN(nubi::SheetTest)
#include "SheetTest.moc"
