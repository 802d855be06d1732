// The real message boxes and colour dialog, answered once they are up.
#include "app/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <optional>

using namespace nubi;

// Opens real modal dialogs through WidgetPrompts and checks what they show and what they return.
// Each such call blocks in its own event loop, so a zero timer is set first; it fires inside that
// loop, finds the active modal widget, notes its contents and answers it. The checks come after
// the call has returned. The timer's lambda writes to the test's locals by reference, which holds
// because the blocking call ends before they go out of scope. These declarations let the enums
// travel through the data tables.
Q_DECLARE_METATYPE(nubi::Prompts::Kind)
Q_DECLARE_METATYPE(nubi::Prompts::Buttons)
Q_DECLARE_METATYPE(nubi::Prompts::Answer)

class PromptsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Pavox Nubi")); }

    // The texts hold tags, an entity and a link, which Qt would take for rich text if it were left
    // to guess the format. The click column is the button the timer presses, and answer is what
    // Message must return for it.
    void messageShowsTextAsTyped_data() {
        QTest::addColumn<Prompts::Kind>("kind");
        QTest::addColumn<Prompts::Buttons>("buttons");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::StandardButton>("click");
        QTest::addColumn<Prompts::Answer>("answer");
        // clang-format off
        QTest::newRow("error-folder") << Prompts::Kind::Error << Prompts::Buttons::Ok
            << QStringLiteral("Cannot open file \"/tmp/<b>x</b>/DefPara.ini\". File not found.")
            << QStringLiteral("Pavox Nubi") << QMessageBox::Ok << Prompts::Answer::Ok;
        // The entity must stay "&amp;" on the label and not turn into a lone ampersand.
        QTest::newRow("question-entities") << Prompts::Kind::Confirmation << Prompts::Buttons::YesNoCancel
            << QStringLiteral("Save <i>a</i> &amp; b?") << QStringLiteral("Confirm")
            << QMessageBox::No << Prompts::Answer::No;
        QTest::newRow("information-link") << Prompts::Kind::Information << Prompts::Buttons::Ok
            << QStringLiteral("<a href=\"x\">scene.nubi</a>") << QStringLiteral("Information")
            << QMessageBox::Ok << Prompts::Answer::Ok;
        QTest::newRow("yes-no") << Prompts::Kind::Warning << Prompts::Buttons::YesNo
            << QStringLiteral("Send data failed.\n\n2 settings differ on the device. Show them?")
            << QStringLiteral("Warning") << QMessageBox::Yes << Prompts::Answer::Yes;
        // clang-format on
    }

    void messageShowsTextAsTyped() {
        QFETCH(Prompts::Kind, kind);
        QFETCH(Prompts::Buttons, buttons);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QMessageBox::StandardButton, click);
        QFETCH(Prompts::Answer, answer);

        QString shownText;
        // Stays empty when no box or label was found, which tells that case apart from a label
        // with the wrong format.
        std::optional<Qt::TextFormat> shownFormat;
        QString shownTitle;
        // Whatever it finds, the box is closed, so a failure cannot hang the test.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // This is the object name Qt itself gives the label with a message box's main text.
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shownText = label->text();
                shownFormat = label->textFormat();
            }
            shownTitle = box->windowTitle();
            // The lookup gives null when the box has no such standard button; rejecting the box
            // then still lets Message return.
            if (QAbstractButton* button = box->button(click))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        });
        const Prompts::Answer given = WidgetPrompts().Message(nullptr, kind, title, text, buttons);

        QCOMPARE(given, answer);
        // Must come before the optional is dereferenced below.
        QVERIFY(shownFormat.has_value());
        QCOMPARE(*shownFormat, Qt::PlainText);
        QCOMPARE(shownText, text);
        QCOMPARE(shownTitle, title);
    }

    // A box with buttons of its own answers with the position of the one
    // clicked; Escape presses the last.
    void askAnswersWithTheButtonClicked_data() {
        QTest::addColumn<QString>("click");  // "" presses Escape
        QTest::addColumn<int>("answer");
        // The answer is the index in the list passed to Ask: "Send Again" is 0, "Show Differences"
        // 1 and "Close" 2.
        QTest::newRow("first") << "Send Again" << 0;
        QTest::newRow("middle") << "Show Differences" << 1;
        QTest::newRow("escape") << "" << 2;
    }
    void askAnswersWithTheButtonClicked() {
        QFETCH(QString, click);
        QFETCH(int, answer);
        QStringList shown;
        QString informative;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            informative = box->informativeText();
            // Every label is noted before a click can close the box.
            for (QAbstractButton* button : box->buttons()) shown << button->text();
            for (QAbstractButton* button : box->buttons()) {
                // An empty click matches none of the three labels, so that row falls through to
                // the Escape key.
                if (button->text() == click) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    // The click has answered the box, so Escape must not follow it.
                    return;
                }
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const int given = WidgetPrompts().Ask(nullptr, Prompts::Kind::Warning, QStringLiteral("Warning"),
                                              QStringLiteral("Send data failed."), QStringLiteral("1 setting differs."),
                                              {"Send Again", "Show Differences", "Close"});
        QCOMPARE(given, answer);
        QCOMPARE(informative, QStringLiteral("1 setting differs."));
        // A message box orders its buttons by role and platform, so only the set of labels is
        // compared.
        shown.sort();
        QCOMPARE(shown, (QStringList{"Close", "Send Again", "Show Differences"}));
    }

    // The real colour dialog starts at the given colour, gives back the one
    // chosen, and an invalid colour when Escape closes it.
    void chooseColourStartsAtTheCurrentOne_data() {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("chosen") << true << QColor(255, 128, 0);
        QTest::newRow("escape") << false << QColor();
    }
    void chooseColourStartsAtTheCurrentOne() {
        QFETCH(bool, accept);
        QFETCH(QColor, expected);
        QColor shownAtStart;
        QString shownTitle;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Read before the dialog is given another colour, as this must be the one passed to
            // ChooseColour.
            shownAtStart = dialog->currentColor();
            shownTitle = dialog->windowTitle();
            if (accept) {
                dialog->setCurrentColor(QColor(255, 128, 0));
                dialog->accept();
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        const QColor given = WidgetPrompts().ChooseColour(nullptr, QStringLiteral("Pad Colour"), QColor(0, 96, 255));
        // The starting colour differs from the one chosen in the timer, so returning the start by
        // mistake would show in the last check.
        QCOMPARE(shownAtStart, QColor(0, 96, 255));
        QCOMPARE(shownTitle, QStringLiteral("Pad Colour"));
        // In the escape row, expected is a default QColor, which is invalid.
        QCOMPARE(given, expected);
    }
};

// The dialogs are widgets and need the QApplication that this macro creates.
QTEST_MAIN(PromptsTest)
#include "PromptsTest.moc"
