/*
 * Checks the About window's layout, texts, position, lifetime and its answers to clicks and keys.
 * ShowAbout does not return until the window is closed, so a test first queues its action with
 * WhenShown, which then runs inside the window's own event loop. That action has to close the
 * window, or the test would hang. Results travel out through locals captured by reference, and are
 * compared once ShowAbout has returned. The layout test differs: it builds the window itself and
 * uses a plain show.
 */
#include "app/windows/About.h"

#include "NubiVersion.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include <functional>

using namespace nubi;

namespace {

// Runs `action` on the About window once it is shown modally.
void WhenShown(std::function<void(TFormAbout*)> action) {
    // A zero timer fires only when an event loop runs, which here is the one ShowAbout starts. The
    // action is captured by copy because WhenShown has returned by then.
    QTimer::singleShot(0, [action] {
        auto* about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
        // On failure this leaves only the lambda, so the action is skipped while the calling test
        // carries on with the failure recorded.
        QVERIFY2(about, "no About window is showing");
        action(about);
    });
}

// A null point, which is also (0, 0), stands for the centre of the widget.
void ClickAt(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

}  // namespace

// QDesktopServices invokes its handler by slot name, so Open must remain a slot that takes a
// single QUrl.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

class AboutTest : public QObject {
    Q_OBJECT

    QMainWindow* main = nullptr;

private slots:
    // Runs before each test function and again for each data row, so no main window is shared
    // between them.
    void init() {
        main = new QMainWindow;
        main->setGeometry(100, 80, 792, 546);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void cleanup() { delete main; }

    void layoutAndTexts() {
        // Lives on the stack although it has a parent. It is destroyed at the end of this
        // function, before cleanup deletes the main window, so it is not deleted twice.
        TFormAbout about(main);
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(about.isModal());
        QCOMPARE(about.size(), QSize(492, 388));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Pavox Nubi"));
        QCOMPARE(about.backgroundRole(), QPalette::Button);
        QCOMPARE(about.Image1->geometry(), QRect(74, 14, 367, 167));
        QVERIFY(about.Image1->hasScaledContents());
        QCOMPARE(about.Label1->text(), QStringLiteral("Pavox Nubi "));
        QCOMPARE(about.Label1->pos(), QPoint(16, 200));
        QVERIFY(about.Label1->font().bold());
        QCOMPARE(about.Label3->pos(), QPoint(16, 220));
        QVERIFY(about.Label3->font().bold());
        QCOMPARE(about.Label3->text(), TFormAbout::VersionLine());
        QCOMPARE(about.Label2->pos(), QPoint(16, 240));
        QCOMPARE(about.Label5->pos(), QPoint(16, 312));
        QVERIFY(about.Label5->font().underline());
        QCOMPARE(about.Label5->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(QUrl(about.Label5->text()).isValid());
        QCOMPARE(about.Label5->text(), QStringLiteral(NUBI_WEB_URL));

        // Visibility can only be checked from here on, since a widget whose window has not been
        // shown never counts as visible.
        about.show();
        QVERIFY(about.Label1->isVisible() && about.Label3->isVisible() && about.Image1->isVisible());
        QVERIFY(about.Label2->isHidden());
        QVERIFY(about.Label5->isHidden());
    }

    void versionLineNamesTheRunningPlatform() {
        const QString line = TFormAbout::VersionLine();
        // The literals are joined at compile time, so NUBI_VERSION must be a string literal. On a
        // platform not listed below, this prefix is all that is checked.
        QVERIFY(line.startsWith(QStringLiteral("Version " NUBI_VERSION " for ")));
#if defined(Q_OS_LINUX)
        QCOMPARE(line, QStringLiteral("Version " NUBI_VERSION " for Linux"));
#elif defined(Q_OS_WIN)
        QCOMPARE(line, QStringLiteral("Version " NUBI_VERSION " for Windows"));
#elif defined(Q_OS_MACOS)
        QCOMPARE(line, QStringLiteral("Version " NUBI_VERSION " for macOS"));
#endif
    }

    void centredOnTheMainWindow() {
        QPoint aboutCentre;
        WhenShown([&](TFormAbout* about) {
            // Measured while the window is open, because it no longer exists once ShowAbout
            // returns.
            aboutCentre = about->frameGeometry().center();
            about->FormClick();
        });
        ShowAbout(main);
        // Allows for rounding when a size is halved: one pixel off along one axis passes, one
        // pixel off along both gives 2 and fails.
        QVERIFY((aboutCentre - main->frameGeometry().center()).manhattanLength() <= 1);
    }

    // Which part is clicked: "window" is the empty area below the texts.
    void aClickAnywhereCloses_data() {
        // Apart from "window", each value is the object name that findChild looks up, so renaming
        // a label in the window breaks its row.
        QTest::addColumn<QString>("part");
        QTest::newRow("empty area") << "window";
        QTest::newRow("picture") << "Image1";
        QTest::newRow("name") << "Label1";
        QTest::newRow("version line") << "Label3";
    }
    void aClickAnywhereCloses() {
        QFETCH(QString, part);
        bool shown = false;
        WhenShown([&](TFormAbout* about) {
            shown = true;
            if (part == "window")
                ClickAt(about, QPoint(400, 360));
            else
                ClickAt(about->findChild<QLabel*>(part));
            // If the click did not close it, end the test instead of hanging.
            if (about->isVisible()) {
                // Must come before QFAIL, which returns from the lambda at once and would leave
                // ShowAbout waiting.
                about->reject();
                QFAIL("the click did not close the window");
            }
        });
        ShowAbout(main);
        // Tells a window that closed on the click from an action that never ran.
        QVERIFY(shown);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("A") << int(Qt::Key_A) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        // Starts as true so that a row expecting the key to close the window fails if the action
        // never runs.
        bool openAfterKey = true;
        WhenShown([&](TFormAbout* about) {
            QTest::keyClick(about, static_cast<Qt::Key>(key));
            openAfterKey = about->isVisible();
            // Keys such as A and Tab leave the window open, so it is closed here to let ShowAbout
            // return.
            if (openAfterKey) about->FormClick();
        });
        ShowAbout(main);
        QCOMPARE(openAfterKey, !closes);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void theLinkOpensItsAddressAndTheWindowStays() {
        UrlRecorder recorder;
        // Both schemes are diverted, so the address is recorded instead of being opened in a
        // browser, whichever of the two it uses.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "Open");
        bool stayedOpen = false;
        QString address;
        WhenShown([&](TFormAbout* about) {
            address = about->Label5->text();
            // The label is hidden, so the press is delivered to it directly.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), about->Label5->mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(about->Label5, &press);
            // sendEvent returns after the press has been handled, so this already shows its
            // effect.
            stayedOpen = about->isVisible();
            about->FormClick();
        });
        ShowAbout(main);
        // Removed before the checks, because a failing check returns early and would leave the
        // handlers pointing at a destroyed recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QVERIFY(stayedOpen);
        // Comparing whole lists also catches an address that was opened twice.
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(address)});
    }

    void eachShowingIsANewWindowDestroyedAfterwards() {
        int destroyed = 0;
        QList<bool> previousGoneWhenShown;
        // A QPointer turns null when its object is destroyed, which makes it possible to ask about
        // a window that may be gone.
        QPointer<TFormAbout> previous;
        auto closeAndWatch = [&](TFormAbout* about) {
            // Read before previous is overwritten. In the first showing it is trivially true; in
            // the second it proves that the first window has gone.
            previousGoneWhenShown << previous.isNull();
            previous = about;
            QObject::connect(about, &QObject::destroyed, [&destroyed] { ++destroyed; });
            ClickAt(about->Image1);
        };
        WhenShown(closeAndWatch);
        ShowAbout(main);
        QCOMPARE(destroyed, 1);
        QVERIFY(previous.isNull());
        // The timer fires once only, so each showing needs its own call.
        WhenShown(closeAndWatch);
        ShowAbout(main);
        QCOMPARE(destroyed, 2);
        QCOMPARE(previousGoneWhenShown, (QList<bool>{true, true}));
        QVERIFY(main->findChildren<TFormAbout*>().isEmpty());
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
