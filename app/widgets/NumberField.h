#pragma once

// Reports every change of its text, typed or set, and nothing when the text
// it already shows is set again: the change rule the window relies on.

#include <QAbstractSpinBox>

class QFocusEvent;
class QWheelEvent;

namespace nubi {

// An integer field with up and down arrows. Typing keeps to IntegerInput's
// rule: characters that cannot form a number are refused, and a typed number
// beyond the range becomes the bound at once. A part of a number ("", "-")
// holds the minimum and shows it when the field loses the focus.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    NumberField(int minimum, int maximum, QWidget* parent = nullptr);

    // The text read as an integer and clamped to the range; a text that is
    // not an integer reads as Minimum().
    int Value() const;
    // Clamps `v` to the range and shows it.
    void SetValue(int v);
    QString Text() const;
    // Shows `text`; a number beyond the range shows as its bound, a text that
    // is no number as given.
    void SetText(const QString& text);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    void stepBy(int steps) override;

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void focusOutEvent(QFocusEvent* event) override;
    // As with the drop-down lists: scrolling over a panel steps no field it passes.
    void wheelEvent(QWheelEvent* event) override;

private:
    void TextChanged(const QString& text);

    int minimum_;
    int maximum_;
    QString shown_;
};

}  // namespace nubi
