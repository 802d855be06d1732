#pragma once

// Reports every change of its text, typed or set, and nothing when the text
// it already shows is set again: the change rule the window relies on.

#include <QAbstractSpinBox>

class QFocusEvent;

namespace nubi {

// An integer field with up and down arrows. The text may hold anything the
// user types; only the program's values and the steps are clamped, and typed
// text when the field loses the focus.
class NumberField : public QAbstractSpinBox {
    Q_OBJECT
public:
    NumberField(int minimum, int maximum, QWidget* parent = nullptr);

    // The text read as an integer, not clamped; a text that is not an integer reads as Minimum().
    int Value() const;
    // Clamps `v` to the range and shows it.
    void SetValue(int v);
    QString Text() const;
    // Shows `text` as it stands, without clamping.
    void SetText(const QString& text);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    void stepBy(int steps) override;

signals:
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TextChanged(const QString& text);

    int minimum_;
    int maximum_;
    QString shown_;
};

}  // namespace nubi
