/*
 * Joins the translated guide pieces and a table of the given actions' shortcuts into one Markdown
 * text and shows it in a text browser in a window of its own. The pieces come first and the table
 * last. The text is made once, in the constructor, so a shortcut or language changed afterwards
 * does not reach a window already built.
 */
#include "app/windows/GettingStarted.h"

#include "app/windows/GuidePieces.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace nubi {
namespace {

// Must stay the same string as the context in the QT_TRANSLATE_NOOP marks below: a lookup under
// another context finds nothing and gives back the English source.
constexpr const char* Context = "nubi::GettingStarted";

QString Tr(const char* text) { return QCoreApplication::translate(Context, text); }

// The leading newline puts the heading at the start of a line even when the text before it ends
// without one; Markdown takes "##" for a heading only there.
QString ShortcutTable(const QList<QAction*>& actions) {
    QString table = QStringLiteral("\n## %1\n\n| %2 | %3 |\n|---|---|\n")
                        .arg(QCoreApplication::translate("nubi::GettingStarted", "Keyboard shortcuts"),
                             QCoreApplication::translate("nubi::GettingStarted", "Keys"),
                             QCoreApplication::translate("nubi::GettingStarted", "Command"));
    for (const QAction* action : actions) {
        // An action without keys gets no row; one with several gets a single row, its keys joined
        // by commas.
        if (action->isSeparator() || action->shortcuts().isEmpty()) continue;
        QStringList keys;
        for (const QKeySequence& shortcut : action->shortcuts()) keys << shortcut.toString(QKeySequence::NativeText);
        QString command = action->text();
        // Japanese menus give the access key after the text: "保存(&S)".
        command.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        // Runs after the bracketed access key is gone; the other way round "(&S)" would leave
        // "(S)" behind. "&Save As…" becomes "Save As".
        command.remove(QLatin1Char('&')).remove(QStringLiteral("…")).remove(QStringLiteral("..."));
        table += QStringLiteral("| %1 | %2 |\n").arg(keys.join(QStringLiteral(", ")), command.trimmed());
    }
    // Keys that are no menu command.
    table += QStringLiteral("| %1 … %2 | %3 |\n")
                 .arg(QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText),
                      QKeySequence(Qt::CTRL | Qt::Key_4).toString(QKeySequence::NativeText),
                      QCoreApplication::translate("nubi::GettingStarted", "Choose scene 1 … 4"));
    // The marks only let the translation tools find these strings; the lookup itself happens in
    // the loop below, through Tr.
    const char* const otherKeys[][2] = {
        {QT_TRANSLATE_NOOP("nubi::GettingStarted", "Tab, Shift+Tab"),
         QT_TRANSLATE_NOOP("nubi::GettingStarted",
                           "Next or previous field: the control list, the panel, the display selector, the scene "
                           "button that is down")},
        {QT_TRANSLATE_NOOP("nubi::GettingStarted", "Arrow keys, Space"),
         QT_TRANSLATE_NOOP("nubi::GettingStarted", "Move between the scene buttons and press one")},
        {QT_TRANSLATE_NOOP("nubi::GettingStarted", "Return"),
         QT_TRANSLATE_NOOP("nubi::GettingStarted", "End a typed value: the next change is a step of its own")},
        {QT_TRANSLATE_NOOP("nubi::GettingStarted", "Alt + underlined letter"),
         QT_TRANSLATE_NOOP("nubi::GettingStarted", "Open a menu")},
    };
    for (const auto& [keys, what] : otherKeys) table += QStringLiteral("| %1 | %2 |\n").arg(Tr(keys), Tr(what));
    return table;
}

}  // namespace

// A piece without a source adds only its leading Markdown, so the last row can close what the
// pieces before it opened.
QString GuideText(std::span<const GuidePiece> pieces) {
    QString guide;
    for (const GuidePiece& piece : pieces) {
        guide += QString::fromUtf8(piece.before);
        if (!piece.source) continue;
        QString shown = Tr(piece.source);
        // The lookup gives back the source itself when it finds no translation, so equal texts
        // count as untranslated.
        if (shown == QString::fromUtf8(piece.source)) {
            // Untranslated: as the README has it.
            if (piece.english) shown = QString::fromUtf8(piece.english);
        } else {
            // A line break of the translation would end a list item or a table row.
            shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        guide += shown;
    }
    return guide;
}

QString GettingStartedText(const QList<QAction*>& menuActions) {
    return GuideText(GuidePieces()) + ShortcutTable(menuActions);
}

// Qt::Window gives it a frame of its own even with a parent, which still owns and deletes it.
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

// A plain QWidget, unlike a QDialog, does not close on Escape by itself.
void GettingStarted::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace nubi
