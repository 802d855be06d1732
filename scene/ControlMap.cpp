/*
 * Resolves a flat list index to the range covering it, and from that to a kind, an element number,
 * a label or a pointer into a scene record. Lookups by index go through RangeOfEntry, so an index
 * outside the table yields a fallback: KindCommon, element 0, empty text or nullptr.
 */
#include "scene/ControlMap.h"

#include <algorithm>

namespace nubi {

const ControlRange* RangeOfEntry(int listIndex) {
    for (const ControlRange& range : ControlMap) {
        if (listIndex >= range.first && listIndex < range.first + range.count) return &range;
    }
    return nullptr;
}

ControlKind KindOfEntry(int listIndex) {
    const ControlRange* range = RangeOfEntry(listIndex);
    return range ? range->kind : KindCommon;
}

const ControlRange& RangeOfKind(ControlKind kind) {
    for (const ControlRange& range : ControlMap) {
        if (range.kind == kind) return range;
    }
    return ControlMap[0];
}

int ElementOfEntry(int listIndex) {
    const ControlRange* range = RangeOfEntry(listIndex);
    return range ? listIndex - range->first : 0;
}

std::string EntryText(int listIndex) {
    const ControlRange* range = RangeOfEntry(listIndex);
    if (!range) return {};
    if (range->kind == KindCommon) return NUBI_TRANSLATE_NOOP("nubi::Scene", "Common");
    // Labels count from 1: index 14 lies in the pad range that starts at 13, so it reads "Trigger
    // Pad-2".
    return std::string(range->entryPrefix) + std::to_string(listIndex - range->first + 1);
}

std::int32_t* ControlValue(SceneRecord& record, int listIndex, FieldId field) {
    const ControlRange* range = RangeOfEntry(listIndex);
    if (!range || std::find(range->fields.begin(), range->fields.end(), field) == range->fields.end()) return nullptr;
    auto elements = Elements(record, field);
    const int element = listIndex - range->first;
    // The range's count and the field's element count are defined separately, so the span's own
    // size decides.
    if (element >= static_cast<int>(elements.size())) return nullptr;
    return &elements[static_cast<std::size_t>(element)];
}

const std::int32_t* ControlValue(const SceneRecord& record, int listIndex, FieldId field) {
    return ControlValue(const_cast<SceneRecord&>(record), listIndex, field);
}

}  // namespace nubi
