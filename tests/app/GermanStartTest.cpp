// The editor started on a German system: it chooses its language the way
// the program does, before the window is made, with the real message boxes.

#include "app/Prompts.h"
#include "app/TFormMain.h"
#include "app/Translations.h"
#include "tests/app/FormMainFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>

namespace nubi {
namespace {

class GermanStartTest : public QObject {
    Q_OBJECT

private slots:
    void MenusAndMessagesAreGerman() {
        testing::UseTemporarySettings();
        QVERIFY(InstallTranslations(*QCoreApplication::instance(), StartupLanguage()));
        QTemporaryDir folder;
        QVERIFY(QDir::setCurrent(folder.path()));
        FormMainOptions options;
        options.prompts = &WidgetPrompts();
        options.dataFolders = {folder.path().toStdString()};

        // Without its start-up files the editor says so in a message box.
        QString message;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            message = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            box->accept();
        });
        TFormMain window(options);
        QCOMPARE(message.left(10), QStringLiteral("Die Datei "));
        QVERIFY2(message.contains(QStringLiteral("lässt sich nicht öffnen")), qPrintable(message));
        QVERIFY(!buttons.isEmpty());

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList menus;
        for (const QAction* menu : window.menuBar()->actions()) menus << menu->text();
        QCOMPARE(menus,
                 (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Ansicht"),
                              QStringLiteral("&Kommunikation"), QStringLiteral("&Hilfe")}));

        // Alt and the German access key open the German menu.
        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(file->objectName(), QStringLiteral("File1"));
        QCOMPARE(file->actions().constFirst()->text(), QStringLiteral("&Neu"));
        file->close();

        // Qt's own buttons too, where the system has Qt's German.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            buttons.clear();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            box->reject();
        });
        WidgetPrompts().Message(&window, Prompts::Kind::Confirmation, QStringLiteral("?"), QStringLiteral("?"),
                                Prompts::Buttons::YesNoCancel);
        QVERIFY2(buttons.contains(QStringLiteral("&Ja")) && buttons.contains(QStringLiteral("&Nein")),
                 qPrintable(buttons.join(QLatin1Char(','))));
    }
};

}  // namespace
}  // namespace nubi

int main(int argc, char* argv[]) {
    // As a German desktop session starts programs.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "de_DE.UTF-8", 1);
    QApplication application(argc, argv);
    nubi::GermanStartTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "GermanStartTest.moc"
