#include "app/windows/GettingStarted.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

// Resources of a static library are registered by hand.
static void RegisterHelp() { Q_INIT_RESOURCE(help); }

namespace nubi {
namespace {

QString ShippedGuide() {
    RegisterHelp();
    QFile guide(QStringLiteral(":/help/getting-started.md"));
    if (!guide.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(guide.readAll());
}

QString ShortcutTable(const QList<QAction*>& actions) {
    QString table = QStringLiteral("\n## Keyboard shortcuts\n\n| Keys | Command |\n|---|---|\n");
    for (const QAction* action : actions) {
        if (action->isSeparator() || action->shortcuts().isEmpty()) continue;
        QStringList keys;
        for (const QKeySequence& shortcut : action->shortcuts()) keys << shortcut.toString(QKeySequence::NativeText);
        QString command = action->text();
        command.remove(QLatin1Char('&')).remove(QStringLiteral("…")).remove(QStringLiteral("..."));
        table += QStringLiteral("| %1 | %2 |\n").arg(keys.join(QStringLiteral(", ")), command.trimmed());
    }
    // Keys that are no menu command.
    table += QStringLiteral("| %1 … %2 | Choose scene 1 … 4 |\n")
                 .arg(QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText),
                      QKeySequence(Qt::CTRL | Qt::Key_4).toString(QKeySequence::NativeText));
    table += QStringLiteral(
        "| Tab, Shift+Tab | Next or previous field: the control list, the panel, the display "
        "selector, the scene button that is down |\n");
    table += QStringLiteral("| Arrow keys, Space | Move between the scene buttons and press one |\n");
    table += QStringLiteral("| Return | End a typed value: the next change is a step of its own |\n");
    table += QStringLiteral("| Alt + underlined letter | Open a menu |\n");
    return table;
}

}  // namespace

QString GettingStartedText(const QList<QAction*>& menuActions) { return ShippedGuide() + ShortcutTable(menuActions); }

GettingStarted::GettingStarted(const QList<QAction*>& menuActions, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("GettingStarted"));
    setWindowTitle(QCoreApplication::translate("nubi::GettingStarted", "Getting Started"));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("GettingStartedText"));
    text_->setOpenExternalLinks(true);
    text_->setMarkdown(GettingStartedText(menuActions));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(680, 600);
}

void GettingStarted::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace nubi
