/*
 * Turns note numbers into the text the pad entry shows, and that text back into numbers, using the
 * note list. Text is narrowed to 8 bits before a lookup, and a name is tried before digits.
 * Stepping reads the text afresh and returns new text; nothing is stored here.
 */
#include "app/PadNumberText.h"

#include "scene/IntegerText.h"
#include "scene/SettingTexts.h"

#include <QByteArray>

#include <algorithm>
#include <string_view>

namespace nubi {
namespace {

// NotePara.ini and the record hold 8-bit text.
QByteArray Bytes(const QString& text) { return text.toLatin1(); }

// Borrows the bytes, so the callers keep the array in a local for as long as the view is used.
std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

constexpr int HighestSteppedNote = 119;

}  // namespace

QString PadNumberText::NoteText(std::int32_t number) const {
    if (const auto name = notes_.NameOf(number))
        return QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size()));
    return QString::number(number);
}

std::int32_t PadNumberText::NoteNumberOf(const QString& text) const {
    const QByteArray bytes = Bytes(text);
    const int number = notes_.NumberOf(View(bytes));
    if (number >= 0) return number;
    // A note without a name is shown as its number; reading that back keeps it.
    const auto shown = ParseInteger(View(bytes));
    // Digits count only for a note without a name: "60" gives 60 if note 60 has none, otherwise 0.
    if (shown && !notes_.NameOf(*shown)) return *shown;
    return 0;
}

QString PadNumberText::Step(const QString& text, int assignType, int step) const {
    const QByteArray bytes = Bytes(text);
    if (assignType == PadTypeControlChange) {
        const std::int64_t number = std::int64_t{ParseInteger(View(bytes), 0)} + step;
        return QString::number(std::clamp<std::int64_t>(number, 0, 127));
    }
    if (assignType == PadTypeNote) {
        // Digits are not parsed here: text that names no note starts below zero, so stepping down
        // gives note 0. At the top, 119 + 1 is clamped back to 119.
        const std::int64_t number = std::int64_t{notes_.NumberOf(View(bytes))} + step;
        const auto name = notes_.NameOf(static_cast<int>(std::clamp<std::int64_t>(number, 0, HighestSteppedNote)));
        // A name beyond the list steps to nothing.
        if (name) return QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size()));
    }
    return QString();
}

}  // namespace nubi
