/*
 * Two kinds of help for the main window: a guide window made on the first request and reused after
 * that, and a hint laid over the central widget until it is dismissed. The guide gets the menu
 * entries as they stand at that first request, so the menus must be filled by then. The label,
 * button, layout and shortcut of the hint belong to its frame, so deleting the frame clears away
 * all of it.
 */
#include "app/EditorSettings.h"
#include "app/FormMainUi.h"
#include "app/TFormMain.h"
#include "app/windows/GettingStarted.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace nubi {

void TFormMain::GettingStarted1Click() {
    if (!guide_) {
        QList<QAction*> actions;
        for (const QAction* menu : menuBar()->actions()) {
            if (menu->menu()) actions += menu->menu()->actions();
        }
        guide_ = new GettingStarted(actions, this);
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

void TFormMain::ShowFirstStartHint() {
    SetFirstStartHintShown();
    // Over the top of the picture, below the menu it points at; it takes no
    // focus, so the window works as ever while it shows.
    auto* hint = new QFrame(centralWidget());
    hint->setObjectName(QStringLiteral("FirstStartHint"));
    hint->setFrameShape(QFrame::Box);
    // A child widget paints no background of its own by default, so the picture would show through
    // the text.
    hint->setAutoFillBackground(true);
    QPalette colours = hint->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    hint->setPalette(colours);
    auto* text =
        new QLabel(QCoreApplication::translate(
                       "nubi::FormMainGuide",
                       "To bring your device's scenes into the editor, connect it by USB and choose Communication → "
                       "Read Scene Data (Ctrl+L). No device at hand? Start nubi-virtual-device in a terminal and "
                       "read from it. Help → Getting Started (F1) tells more."),
                   hint);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    auto* close = new QPushButton(QCoreApplication::translate("nubi::FormMainGuide", "Got it"), hint);
    close->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(hint);
    layout->addWidget(text, 1);
    layout->addWidget(close, 0, Qt::AlignBottom);
    // As tall as the text needs in the platform's font.
    constexpr int HintWidth = 480;
    // heightForWidth gives -1 for a layout whose height does not depend on its width; the size
    // hint then decides.
    hint->setGeometry(150, 30, HintWidth, std::max(hint->heightForWidth(HintWidth), layout->sizeHint().height()));
    // Deleted later, not at once: the button is a child of the frame and is still sending its
    // signal.
    connect(close, &QPushButton::clicked, hint, &QObject::deleteLater);
    // Owned by the hint, so Escape is taken only while the hint exists.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), hint);
    connect(escape, &QShortcut::activated, hint, &QObject::deleteLater);
    hint->show();
    hint->raise();
}

}  // namespace nubi
