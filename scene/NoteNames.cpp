/*
 * Maps note numbers to names by line position, and back by linear search, so the first of
 * duplicate names wins.
 */
#include "scene/NoteNames.h"

namespace nubi {

std::optional<std::string_view> NoteNames::NameOf(int number) const {
    if (number < 0 || number >= Count()) return std::nullopt;
    // The view refers to the list's own string.
    return Lines()[static_cast<std::size_t>(number)];
}

int NoteNames::NumberOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (EqualsIgnoringCase(Lines()[static_cast<std::size_t>(i)], name)) return i;
    }
    return -1;
}

}  // namespace nubi
