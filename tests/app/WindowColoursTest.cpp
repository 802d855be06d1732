// The window's own colours by screenshot: the light look of old with the
// default palette, and readable text on every area with a dark one.
#include "app/WindowColours.h"
#include "tests/app/FormMainFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMap>

#include <algorithm>
#include <cmath>

using namespace nubi;
using namespace nubi::testing;

namespace {

// A desktop's dark theme, as far as the window uses it.
QPalette DarkPalette() {
    QPalette dark;
    const auto set = [&dark](QPalette::ColorRole role, QColor colour) {
        dark.setColor(QPalette::Active, role, colour);
        dark.setColor(QPalette::Inactive, role, colour);
        dark.setColor(QPalette::Disabled, role, colour.darker(140));
    };
    set(QPalette::Window, QColor(45, 45, 48));
    set(QPalette::WindowText, QColor(230, 230, 230));
    set(QPalette::Base, QColor(30, 30, 30));
    set(QPalette::AlternateBase, QColor(50, 50, 50));
    set(QPalette::Text, QColor(230, 230, 230));
    set(QPalette::Button, QColor(55, 55, 58));
    set(QPalette::ButtonText, QColor(230, 230, 230));
    set(QPalette::Highlight, QColor(42, 130, 218));
    set(QPalette::HighlightedText, Qt::white);
    set(QPalette::Light, QColor(80, 80, 80));
    set(QPalette::Midlight, QColor(65, 65, 68));
    set(QPalette::Mid, QColor(40, 40, 40));
    set(QPalette::Dark, QColor(20, 20, 20));
    set(QPalette::Link, QColor(100, 170, 255));
    return dark;
}

double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text in `shot`: between the colour that covers most of
// `area` (its background) and the one farthest from it that covers at least
// a few pixels (its strokes, not a stray edge pixel).
double TextContrast(const QImage& shot, const QRect& area) {
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
    QRgb background = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts[background]) background = it.key();
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= 4) best = std::max(best, Contrast(QColor(background), QColor(it.key())));
    return best;
}

// The texts the window shows on its own areas, by object name or by text.
QList<QLabel*> TextsToRead(TFormMain& form) {
    QList<QLabel*> labels{Ui(form).StaticText1, Ui(form).Label2};
    for (QLabel* label : Ui(form).PanelPad->findChildren<QLabel*>())
        if (label->text() == QLatin1String("Assign Type") || label->text() == QLatin1String("CB")) labels << label;
    return labels;
}

}  // namespace

class WindowColoursTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // The default palette gives the colours the window always had.
    void theDefaultPaletteKeepsTheLook() {
        StartedWindow window;
        QVERIFY(Shown(*window));
        const QImage shot = window->centralWidget()->grab().toImage();
        QCOMPARE(shot.pixelColor(10, 300), QColor(0, 128, 192));   // left of the picture
        QCOMPARE(shot.pixelColor(780, 300), QColor(0, 128, 192));  // right of it
        QCOMPARE(shot.pixelColor(43, 13), QColor(Qt::black));      // scene 1's frame
        QCOMPARE(shot.pixelColor(762, 450), Ui(*window).Shape1->palette().color(QPalette::Window));
        const WindowColours colours = WindowColoursFor(QApplication::palette());
        QCOMPARE(colours.SceneFrameFill, QColor(Qt::white));
        QCOMPARE(colours.SceneFrameLine, QColor(Qt::black));
    }

    // With either palette every text on the window's own areas can be read:
    // at least 4.5 : 1 against what it stands on.
    void everyTextCanBeRead_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("default palette") << false;
        QTest::newRow("dark palette") << true;
    }
    void everyTextCanBeRead() {
        QFETCH(bool, dark);
        if (dark) QApplication::setPalette(DarkPalette());
        StartedWindow window;
        QVERIFY(Shown(*window));
        QTest::mouseClick(window.Caption(QStringLiteral("Label43")), Qt::LeftButton);  // the pad panel
        QVERIFY(Ui(*window).PanelPad->isVisible());
        const QImage shot = window->centralWidget()->grab().toImage();
        const QList<QLabel*> labels = TextsToRead(*window);
        QCOMPARE(labels.size(), 4);
        for (QLabel* label : labels) {
            const QRect area(label->mapTo(window->centralWidget(), QPoint(0, 0)), label->size());
            const double contrast = TextContrast(shot, area);
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(label->text()).arg(contrast)));
        }
        // The window's blue becomes a dark blue that the light text stands out on.
        const QColor background = shot.pixelColor(10, 300);
        QCOMPARE(background, dark ? QColor(0, 56, 84) : QColor(0, 128, 192));
        QVERIFY(Contrast(background, QApplication::palette().color(QPalette::WindowText)) >= 4.5);
        if (dark) QVERIFY(Luminance(shot.pixelColor(762, 450)) < 0.1);  // the CONTROL area is dark too
    }

    // A change of the desktop's theme while the window is open reaches it.
    void aThemeChangeReachesTheOpenWindow() {
        StartedWindow window;
        QVERIFY(Shown(*window));
        QApplication::setPalette(DarkPalette());
        QTRY_COMPARE(window->centralWidget()->grab().toImage().pixelColor(10, 300), QColor(0, 56, 84));
        QCOMPARE(Ui(*window).Shape2->palette().color(QPalette::WindowText), QColor(230, 230, 230));
        QApplication::setPalette(QApplication::style()->standardPalette());
        QTRY_COMPARE(window->centralWidget()->grab().toImage().pixelColor(10, 300), QColor(0, 128, 192));
        QCOMPARE(Ui(*window).Shape2->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
};

QTEST_MAIN(WindowColoursTest)
#include "WindowColoursTest.moc"
