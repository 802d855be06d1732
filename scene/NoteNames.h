#pragma once

#include "scene/LineList.h"

#include <optional>
#include <string_view>

namespace nubi {

// NotePara.ini: line n names note n.
class NoteNames : public LineList {
public:
    using LineList::LineList;
    NoteNames(LineList lines) : LineList(std::move(lines)) {}

    // Line `number`, or nullopt beyond the list.
    std::optional<std::string_view> NameOf(int number) const;

    // The first line equal to `name` ignoring case, or -1. Not trimmed.
    int NumberOf(std::string_view name) const;
};

}  // namespace nubi
