/*
 * Judges number text while it is being typed. validate hands the text to Check, which skips
 * spaces, reads a sign and a base prefix, then adds up the digits and may replace the text by a
 * bound. fixup turns what is left into a number in range. Both use the bounds that the constructor
 * has put in order.
 */
#include "app/widgets/IntegerInput.h"

#include "scene/IntegerText.h"

#include <algorithm>
#include <cstdint>

namespace nubi {
namespace {

int DigitValue(QChar c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c.unicode() - u'A' + 10;
    // A digit too large for the base counts as none: "a" gives 10, which base 10 refuses.
    return value < base ? value : -1;
}

}  // namespace

IntegerInput::IntegerInput(int minimum, int maximum, QObject* parent)
    : QValidator(parent), minimum_(std::min(minimum, maximum)), maximum_(std::max(minimum, maximum)) {}

QValidator::State IntegerInput::validate(QString& input, int& pos) const {
    const QString before = input;
    const State state = Check(input, minimum_, maximum_);
    // A replaced text can be shorter than the old cursor position, so the cursor moves to its end.
    if (input != before) pos = static_cast<int>(input.size());
    return state;
}

void IntegerInput::fixup(QString& input) const {
    const auto number = ParseInteger(input.toStdString());
    input = QString::number(number ? std::clamp(*number, minimum_, maximum_) : minimum_);
}

QValidator::State IntegerInput::Check(QString& input, int minimum, int maximum) {
    qsizetype pos = 0;
    while (pos < input.size() && input[pos] == u' ') ++pos;
    bool negative = false;
    if (pos < input.size() && (input[pos] == u'+' || input[pos] == u'-')) {
        negative = input[pos] == u'-';
        if (negative && minimum >= 0) return Invalid;
        ++pos;
    }
    int base = 10;
    if (pos < input.size() && (input[pos] == u'$' || input[pos] == u'x' || input[pos] == u'X')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < input.size() && input[pos] == u'0' && (input[pos + 1] == u'x' || input[pos + 1] == u'X')) {
        base = 16;
        pos += 2;
    }
    if (pos == input.size()) return Intermediate;  // nothing yet, or a sign or a prefix alone

    // Saturated far beyond any range, so that a long pasted number still counts as too large.
    constexpr std::int64_t ceiling = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (; pos < input.size(); ++pos) {
        const int digit = DigitValue(input[pos], base);
        if (digit < 0) return Invalid;
        // Capping after each digit keeps the next multiplication, at most by 16, far inside 64
        // bits.
        magnitude = std::min(magnitude * base + digit, ceiling);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // More digits only move a number further from zero.
    if (value > maximum && value > 0) {
        input = QString::number(maximum);
        return Acceptable;
    }
    if (value < minimum && value < 0) {
        input = QString::number(minimum);
        return Acceptable;
    }
    // In the range 10..127 a typed 5 stays Intermediate, as it can still grow to 50, while 128 has
    // already become 127 above.
    return value >= minimum && value <= maximum ? Acceptable : Intermediate;
}

}  // namespace nubi
