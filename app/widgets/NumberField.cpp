#include "app/widgets/NumberField.h"

#include "scene/IntegerText.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

namespace nubi {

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

}  // namespace nubi
