// What a user sees of the widgets' states: the scene that is down, a name too
// long for its button, and where the keyboard is.

#include "app/widgets/DropDownList.h"
#include "app/widgets/NumberField.h"
#include "app/widgets/SceneButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest/QTest>

using namespace nubi;

namespace {

// Relative luminance difference of two colours, 0..1.
double Contrast(const QColor& a, const QColor& b) {
    // The weights add up to 1, so black against white gives 1 and two equal colours give 0. The
    // components are used as stored, without undoing their gamma.
    const auto luminance = [](const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); };
    return std::abs(luminance(a) - luminance(b));
}

// Sums the differences per channel, so the result runs from 0 to 765. For example, (10, 20, 30)
// against (30, 20, 0) gives 20 + 0 + 30 = 50.
int ColourDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

class WidgetLooksTest : public QObject {
    Q_OBJECT

private slots:
    void theSceneThatIsDownStandsOut() {
        QWidget panel;
        QButtonGroup group;
        SceneButton* buttons[2];
        // The buttons start at x = 1 and x = 91 and are 89 wide, which leaves one free pixel
        // between them. Their group ids are 1 and 2.
        for (int n = 0; n < 2; ++n) {
            buttons[n] = new SceneButton(&panel);
            buttons[n]->setText(QStringLiteral("SCENE %1").arg(n + 1));
            buttons[n]->setGeometry(1 + 90 * n, 1, 89, 25);
            group.addButton(buttons[n], n + 1);
        }
        panel.resize(200, 30);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        // Corners: no text there, only the button's face.
        const QColor down = buttons[1]->grab().toImage().pixelColor(3, 3);
        const QColor up = buttons[0]->grab().toImage().pixelColor(3, 3);
        QVERIFY2(Contrast(down, up) > 0.25, qPrintable(down.name() + " against " + up.name()));
        // Contrast alone would accept some other strong colour, so the face must also be exactly
        // the palette's highlight.
        QCOMPARE(down, buttons[1]->palette().color(QPalette::Highlight));
    }

    void aLongNameIsShortenedAndShownWhole() {
        SceneButton button;
        // Twelve wide letters have to overflow these 89 pixels, while the short name set at the
        // end has to fit the same width.
        button.setGeometry(0, 0, 89, 25);
        button.setText(QStringLiteral("WWWWWWWWWWWW"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(button.ShownText() != button.text());
        QVERIFY(button.ShownText().endsWith(QChar(0x2026)));
        // The help event is sent directly, so the test needs neither a resting mouse pointer nor
        // the tooltip delay.
        QHelpEvent help(QEvent::ToolTip, button.rect().center(), button.mapToGlobal(button.rect().center()));
        QApplication::sendEvent(&button, &help);
        QTRY_COMPARE(QToolTip::text(), button.text());

        // A new text must be measured afresh: nothing of the earlier shortening may remain.
        button.setText(QStringLiteral("LIVE"));
        QCOMPARE(button.ShownText(), QStringLiteral("LIVE"));
    }

    // Tab onto a drop-down list and a number field: each shows a frame in the
    // selection colour while it has the keyboard, and none without.
    void theFocusIsFramed() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Takes the keyboard first, so that the two widgets under test can both be sampled without
        // focus.
        auto* start = new DropDownList(&window);
        auto* list = new DropDownList(&window);
        list->addItems({QStringLiteral("1"), QStringLiteral("2")});
        auto* number = new NumberField(0, 127, &window);
        // The casts give the braced list a single element type, without which the loop would not
        // compile.
        for (QWidget* widget :
             {static_cast<QWidget*>(start), static_cast<QWidget*>(list), static_cast<QWidget*>(number)}) {
            widget->setFixedSize(120, 24);
            layout->addWidget(widget);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget only has focus while its window is active, so this comes before setFocus.
        QApplication::setActiveWindow(&window);
        start->setFocus();
        // Samples the second pixel row at mid-width, x = 60 and y = 1 for these widgets, away from
        // the corners.
        const auto edge = [](QWidget* widget) { return widget->grab().toImage().pixelColor(widget->width() / 2, 1); };
        const QColor highlight = window.palette().color(QPalette::Highlight);
        const QColor listBefore = edge(list);
        const QColor numberBefore = edge(number);
        // If the unfocused edge were already close to the highlight, the comparisons after Tab
        // would prove nothing.
        QVERIFY(ColourDistance(listBefore, highlight) > 60);

        QTest::keyClick(start, Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        QCOMPARE(edge(list), highlight);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(number->hasFocus());
        QCOMPARE(edge(number), highlight);
        // Losing the keyboard must bring back the very colour sampled before, not merely something
        // other than the highlight.
        QCOMPARE(edge(list), listBefore);
        QVERIFY(ColourDistance(numberBefore, highlight) > 60);
    }
};

QTEST_MAIN(WidgetLooksTest)
#include "WidgetLooksTest.moc"
