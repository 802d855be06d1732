/*
 * Builds the borderless About window from labels at fixed pixel positions and shows it modally.
 * Having no title bar or buttons, it closes through FormClick, reached from a click or a key.
 * Clicks on the labels are caught by an event filter, which sends one on Label5 to the browser and
 * the others to FormClick; clicks on the bare window arrive in mousePressEvent.
 */
#include "app/windows/About.h"

#include "NubiVersion.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace nubi {
namespace {

// The font starts from the parent's, so the parent's font must be set first. adjustSize() comes
// after setFont() because the size follows the font.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int pixelSize, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = parent->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

// The platform is fixed when the program is compiled. Both values go into one arg() call, so a
// percent sign in the first could not be taken for a place marker.
QString TFormAbout::VersionLine() {
#if defined(Q_OS_WIN)
    const char* platform = "Windows";
#elif defined(Q_OS_MACOS)
    const char* platform = "macOS";
#elif defined(Q_OS_LINUX)
    const char* platform = "Linux";
#else
    const char* platform = "Unix";
#endif
    return QCoreApplication::translate("nubi::About", "Version %1 for %2")
        .arg(QStringLiteral(NUBI_VERSION), QLatin1String(platform));
}

TFormAbout::TFormAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QCoreApplication::translate("nubi::About", "About Pavox Nubi"));
    setModal(true);
    setFixedSize(492, 388);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(74, 14, 367, 167);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/about.jpg")));

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Pavox Nubi "), 16, 200, 13, true);
    Label3 = MakeLabel(this, "Label3", VersionLine(), 16, 220, 13, true);
    Label2 =
        MakeLabel(this, "Label2",
                  QCoreApplication::translate(
                      "nubi::About", "Copyright (C) 2004-2024 The Pavox Nubi editor developers. All rights reserved."),
                  16, 240, 13, true);
    // An explicit hide() keeps the label hidden when the dialog shows its children.
    Label2->hide();

    Label5 = MakeLabel(this, "Label5", QStringLiteral(NUBI_WEB_URL), 16, 312, 13, false);
    QFont linkFont = Label5->font();
    linkFont.setUnderline(true);
    Label5->setFont(linkFont);
    // Sized again, as the font has changed since MakeLabel measured the text.
    Label5->adjustSize();
    QPalette linkPalette = Label5->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label5->setPalette(linkPalette);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->hide();

    // Has to follow the creation of all the labels: one added later would get no filter, and its
    // clicks would miss eventFilter.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TFormAbout::FormClick() { accept(); }

void TFormAbout::Label5Click() {
    // Whether a browser opened is not looked at; the window stays.
    QDesktopServices::openUrl(QUrl(Label5->text()));
}

void TFormAbout::showEvent(QShowEvent* event) {
    if (mainWindow_) {
        QRect frame = frameGeometry();
        // Centres on the top-level window that holds mainWindow_, so a child widget may be passed
        // too. With a null pointer the placing is left to Qt.
        frame.moveCenter(mainWindow_->window()->frameGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void TFormAbout::mousePressEvent(QMouseEvent* event) {
    event->accept();
    FormClick();
}

// The window has no buttons; the keys that close a message close it too.
void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // Accepts every key that arrives here, so those without a meaning stop at this window.
    event->accept();
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: FormClick(); break;
    default: break;
    }
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label5)
            Label5Click();
        else
            FormClick();
        // Ends the press here. Passed on, a press that a label ignores would go up to the dialog,
        // and a click on Label5 would close the window as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowAbout(QWidget* mainWindow) {
    TFormAbout about(mainWindow);
    about.exec();
}

}  // namespace nubi
