#pragma once

#include <QValidator>

namespace nubi {

// What may be typed into a field that holds an integer of minimum..maximum:
// only texts that are, or can still become, an integer as the editor reads
// them (leading spaces, a sign, decimal digits or "$", "x", "0x" and hex
// digits); a minus sign only where the range has negative numbers. A number
// that no further typing can bring back into the range is replaced by the
// bound it passed, at once, so what the field shows is what it holds.
class IntegerInput : public QValidator {
    Q_OBJECT
public:
    IntegerInput(int minimum, int maximum, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    // What is left of a number when the field is left: the value it holds,
    // the minimum for a text that is none.
    void fixup(QString& input) const override;

    // The same rule without a validator object.
    static State Check(QString& input, int minimum, int maximum);

private:
    int minimum_;
    int maximum_;
};

}  // namespace nubi
