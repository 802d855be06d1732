// Help → Getting Started made from a README with every kind of block the
// guide takes: the pieces the window translates, the Markdown it keeps as it
// stands, and lupdate's reading of the generated table.

#include "app/windows/GettingStarted.h"
#include "app/windows/GuidePieces.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace nubi {
std::span<const GuidePiece> FixtureGuidePieces();  // made from GuideFixture.md
}

using namespace nubi;

namespace {

QStringList Sources() {
    QStringList sources;
    for (const GuidePiece& piece : FixtureGuidePieces())
        if (piece.source) sources << QString::fromUtf8(piece.source);
    return sources;
}

// The sources of the guide's context in a .ts file.
QStringList TsSources(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QStringList sources;
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source") && context == QLatin1String("nubi::GettingStarted"))
            sources << xml.readElementText();
    }
    return sources;
}

}  // namespace

class GuidePiecesTest : public QObject {
    Q_OBJECT

private slots:
    // A heading, a paragraph (its lines joined), a list item (its lines
    // joined), a table cell that is not only code: one piece each; code
    // blocks, the table's rule and the marks are none.
    void eachHeadingParagraphItemAndCellIsAPiece() {
        const QStringList expected{
            QStringLiteral("Getting Started"),
            QStringLiteral("Quotes \"and\" \\backslashes\\"),
            QStringLiteral("A paragraph with \"quotes\", a back\\slash, `C:\\path\\` and more than ASCII: Größe → "
                           "音色… wrapped over two lines."),
            QStringLiteral("first item continued"),
            QStringLiteral("second item with `code`"),
            QStringLiteral("numbered"),
            QStringLiteral("Keys"),
            QStringLiteral("Command"),
            QStringLiteral("Read the scenes \\| or not"),
            QStringLiteral("Semicolons; [brackets and ${HOME} stay text."),
            QStringLiteral("Last words."),
        };
        QCOMPARE(Sources(), expected);
    }

    // Untranslated, the pieces and the Markdown between them are the help
    // blocks byte for byte.
    void untranslatedTheGuideIsTheHelpBlocks() {
        QCOMPARE(GuideText(FixtureGuidePieces()),
                 QStringLiteral("# Getting Started\n\n"
                                "## Quotes \"and\" \\backslashes\\\n"
                                "\n"
                                "A paragraph with \"quotes\", a back\\slash, `C:\\path\\` and more than ASCII: Größe → "
                                "音色…\n"
                                "wrapped over two lines.\n"
                                "\n"
                                "- first item\n"
                                "  continued\n"
                                "- second item with `code`\n"
                                "\n"
                                "1. numbered\n"
                                "\n"
                                "| Keys | Command |\n"
                                "|---|---|\n"
                                "| `Ctrl+L` | Read the scenes \\| or not |\n"
                                "\n"
                                "```\n"
                                "fenced \"code\" \\n\n"
                                "```\n"
                                "\n"
                                "    indented code \\t \"quoted\"\n"
                                "\n"
                                "Semicolons; [brackets and ${HOME} stay text.\n"
                                "\n"
                                "Last words.\n"
                                "\n"));
    }

    // What lupdate lists is what the window looks up: quotes, backslashes,
    // characters beyond ASCII and literals joined across lines included.
    void lupdateListsThePiecesAsTheWindowLooksThemUp() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString ts = folder.filePath(QStringLiteral("guide_de.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(NUBI_LUPDATE),
                      {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(NUBI_GUIDE_FIXTURE_CPP), QStringLiteral("-ts"), ts});
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        QStringList listed = TsSources(ts);
        QStringList looked = Sources();
        listed.sort();
        looked.sort();
        QCOMPARE(listed, looked);
    }
};

QTEST_MAIN(GuidePiecesTest)
#include "GuidePiecesTest.moc"
