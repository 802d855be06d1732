#include "app/widgets/TextField.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace nubi {

QString UpperCaseLetters(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

namespace {

bool IsPrintableAscii(QChar c) { return c >= u' ' && c <= u'~'; }

qsizetype CountNotPrintable(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return !IsPrintableAscii(c); });
}

}  // namespace

// Refuses any edit that adds a character outside printable ASCII; a name
// from a file may hold such bytes, and deleting them or typing beside them
// must still work.
class TextField::PrintableAscii final : public QValidator {
public:
    explicit PrintableAscii(TextField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int&) const override {
        return CountNotPrintable(input) <= CountNotPrintable(field_->shown_) ? Acceptable : Invalid;
    }

private:
    TextField* field_;
};

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // Dropped text would bypass the upper-casing; the editor has no use for drops.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &TextField::TextChanged);
}

void TextField::SetText(const QString& text) {
    // The rule is for the user's typing; setText() would otherwise be judged by it too.
    const QValidator* rule = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(rule);
}

void TextField::SetInputRule(const QValidator* rule) {
    setValidator(rule);
}

void TextField::SetPrintableAsciiOnly() {
    if (!printable_) printable_ = new PrintableAscii(this);
    SetInputRule(printable_);
}

QString TextField::Text() const { return text(); }

void TextField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteUpperCase();
        event->accept();
        return;
    }
    const QString upper = UpperCaseLetters(event->text());
    if (upper == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent converted(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), upper, event->isAutoRepeat(),
                        static_cast<quint16>(event->count()), event->device());
    QLineEdit::keyPressEvent(&converted);
    event->setAccepted(converted.isAccepted());
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The standard menu's paste item is the one wired to paste(); its name
    // and caption vary between Qt versions and languages.
    for (QAction* action : menu->actions()) {
        // Qt wires it by signature; either form of the disconnect may be the one that matches.
        const bool wiredToPaste = disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
                                  disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        if (wiredToPaste) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, &TextField::PasteUpperCase);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TextField::PasteUpperCase() {
    if (isReadOnly()) return;
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty() && !hasSelectedText()) return;
    insert(UpperCaseLetters(clip));
}

void TextField::TextChanged(const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    emit Changed();
}

}  // namespace nubi
