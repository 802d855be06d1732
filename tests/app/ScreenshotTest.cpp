// The shipped screenshot (the README's, the AppStream metadata's and the
// package's) is the window as it is drawn today.
#include "tests/app/ScriptedPrompts.h"
#include "tests/app/WindowPicture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QtTest/QTest>

namespace nubi::testing {

// Draws the editor's window and compares it with the stored screenshot, pixel by pixel and with no
// tolerance. Both images are first brought to one 32-bit format so that their rows can be read as
// QRgb values. Equal images end the test early; otherwise today's drawing is saved to the working
// directory and the failure tells the sizes, or the number and area of the differing pixels.
class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void shippedScreenshotIsTodaysWindow() {
        const QString shippedPath = QStringLiteral(NUBI_ASSETS_DIR "/screenshots/window.png");
        // Converting a null image gives a null image, so the check below still catches a file that
        // did not load.
        const QImage shipped = QImage(shippedPath).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!shipped.isNull(), qPrintable(shippedPath + QStringLiteral(" cannot be read")));

        ScriptedPrompts prompts;  // a message at start would fail the test
        const QImage today = DrawWindow(&prompts).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(prompts.asked.isEmpty());

        int differing = 0;
        QRect where;
        // Rows are read using today's bounds, so images of different sizes must not get here.
        if (shipped.size() == today.size()) {
            for (int y = 0; y < today.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(shipped.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(today.constScanLine(y));
                for (int x = 0; x < today.width(); ++x) {
                    if (a[x] == b[x]) continue;
                    // The area starts empty and grows to enclose each differing pixel: (3,4) and
                    // (10,6) give an area at (3,4) of 8x3.
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
            }
        }
        // Both conditions are needed, as images of different sizes are never compared and leave
        // the count at 0.
        if (shipped.size() == today.size() && differing == 0) return;

        const QString todayPath = QDir::current().absoluteFilePath(QStringLiteral("window-today.png"));
        today.save(todayPath);
        const QString difference = shipped.size() != today.size()
                                       ? QStringLiteral("the window is %1x%2, the screenshot %3x%4")
                                             .arg(today.width())
                                             .arg(today.height())
                                             .arg(shipped.width())
                                             .arg(shipped.height())
                                       : QStringLiteral("%1 pixels differ within (%2,%3) %4x%5")
                                             .arg(differing)
                                             .arg(where.x())
                                             .arg(where.y())
                                             .arg(where.width())
                                             .arg(where.height());
        QFAIL(qPrintable(QStringLiteral("%1 is not the window drawn today: %2. Today's window is in %3; "
                                        "cmake --build --preset default --target nubi-update-screenshot "
                                        "makes the screenshot anew.")
                             .arg(shippedPath, difference, todayPath)));
    }
};

}  // namespace nubi::testing

QTEST_MAIN(nubi::testing::ScreenshotTest)
#include "ScreenshotTest.moc"
