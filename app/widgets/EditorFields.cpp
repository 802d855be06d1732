#include "app/widgets/EditorWidgets.h"

#include "scene/IntegerText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdint>

namespace nubi {
namespace {

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(DropDownList::ItemHeight);
        return size;
    }
};

}  // namespace

QString UpperCaseLetters(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setItemDelegate(new FixedHeightDelegate(this));
    // activated() comes only from the user; currentIndexChanged() would also
    // report the program's own SetIndex().
    connect(this, &QComboBox::activated, this, &DropDownList::Picked);
}

void DropDownList::SetIndex(int i) { setCurrentIndex(i >= 0 && i < count() ? i : -1); }

int DropDownList::Index() const { return currentIndex(); }

QString DropDownList::ItemText(int i) const { return i >= 0 && i < count() ? itemText(i) : QString(); }

NumberField::NumberField(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(std::min(minimum, maximum)), maximum_(std::max(minimum, maximum)) {
    shown_ = QString::number(std::clamp(0, minimum_, maximum_));
    lineEdit()->setText(shown_);
    setCursor(Qt::SizeVerCursor);
    lineEdit()->setCursor(Qt::SizeVerCursor);
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberField::TextChanged);
}

int NumberField::Value() const { return ParseInteger(Text().toStdString(), minimum_); }

void NumberField::SetValue(int v) { SetText(QString::number(std::clamp(v, minimum_, maximum_))); }

QString NumberField::Text() const { return lineEdit()->text(); }

void NumberField::SetText(const QString& text) { lineEdit()->setText(text); }

void NumberField::stepBy(int steps) {
    const std::int64_t next = std::int64_t{Value()} + steps;
    SetValue(static_cast<int>(std::clamp<std::int64_t>(next, minimum_, maximum_)));
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    // Both arrows always work; a step at a bound simply stays there.
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    // A menu or another window taking the focus for a while is no end of the
    // typing; the field keeps the focus in its own window.
    const bool leavesField = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leavesField) {
        const auto typed = ParseInteger(Text().toStdString());
        if (typed && (*typed < minimum_ || *typed > maximum_)) SetValue(*typed);
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void NumberField::TextChanged(const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    emit Changed();
}

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // Dropped text would bypass the upper-casing; the editor has no use for drops.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, &TextField::TextChanged);
}

void TextField::SetText(const QString& text) { setText(text); }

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
