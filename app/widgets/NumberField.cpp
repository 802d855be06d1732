#include "app/widgets/NumberField.h"

#include "app/widgets/FocusFrame.h"

#include "app/widgets/IntegerInput.h"

#include "scene/IntegerText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace nubi {

NumberField::NumberField(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(std::min(minimum, maximum)), maximum_(std::max(minimum, maximum)) {
    shown_ = QString::number(std::clamp(0, minimum_, maximum_));
    lineEdit()->setText(shown_);
    setCursor(Qt::SizeVerCursor);
    lineEdit()->setCursor(Qt::SizeVerCursor);
    setFocusPolicy(Qt::StrongFocus);  // not Qt::WheelFocus: the wheel gives no focus
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberField::TextChanged);
}

int NumberField::Value() const { return std::clamp(ParseInteger(Text().toStdString(), minimum_), minimum_, maximum_); }

void NumberField::SetValue(int v) { SetText(QString::number(std::clamp(v, minimum_, maximum_))); }

QString NumberField::Text() const { return lineEdit()->text(); }

void NumberField::SetText(const QString& text) {
    QString shown = text;
    const auto number = ParseInteger(text.toStdString());
    if (number && (*number < minimum_ || *number > maximum_))
        shown = QString::number(std::clamp(*number, minimum_, maximum_));
    else if (!number)
        IntegerInput::Check(shown, minimum_, maximum_);  // digits beyond 32 bits are still too large
    lineEdit()->setText(shown);
}

void NumberField::stepBy(int steps) {
    const std::int64_t next = std::int64_t{Value()} + steps;
    SetValue(static_cast<int>(std::clamp<std::int64_t>(next, minimum_, maximum_)));
}

QValidator::State NumberField::validate(QString& input, int& pos) const {
    const QString before = input;
    const QValidator::State state = IntegerInput::Check(input, minimum_, maximum_);
    if (input != before) pos = static_cast<int>(input.size());
    return state;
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
        // What is left of the typing shows as the value it holds.
        const auto typed = ParseInteger(Text().toStdString());
        if (!typed || *typed < minimum_ || *typed > maximum_) SetValue(Value());
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void NumberField::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

void NumberField::TextChanged(const QString& text) {
    if (text == shown_) return;
    shown_ = text;
    emit Changed();
}

void NumberField::paintEvent(QPaintEvent* event) {
    QAbstractSpinBox::paintEvent(event);
    DrawFocusFrame(this);
}

}  // namespace nubi
