/*
 * Turns typed text into a 32-bit number in one left-to-right pass: spaces, sign, base prefix, then
 * digits, each judged by DigitValue. TrimBlanks is separate, and ParseInteger does not call it, so
 * a trailing space makes the parse fail.
 */
#include "scene/IntegerText.h"

#include <limits>

namespace nubi {
namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A digit too large for the base counts as no digit: 'a' is 10, so base 10 gives -1 and base
    // 16 gives 10.
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    int base = 10;
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }

    // A bare sign or prefix such as "-" or "0x" ends here, as does empty text.
    if (pos == text.size()) return std::nullopt;

    // Accumulate as a magnitude so that the most negative value still fits.
    constexpr std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the next multiplication by 16 cannot overflow 64 bits.
        if (magnitude > limit) return std::nullopt;
    }
    // 2147483648 fits only with a minus sign, so "-$80000000" passes and "$80000000" does not.
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string_view TrimBlanks(std::string_view text) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace nubi
