/*
 * Copies the settings of one control to another of the same kind. Copy stores the fields of the
 * whole kind plus the position of the chosen control; Paste picks that control's value out of each
 * field and writes it to the target's position. Both rely on the same field order in the control's
 * range.
 */
#include "app/commands/ControlClipboard.h"

#include <algorithm>

namespace nubi {

// Kinds serve as array indexes here and in SnapshotSize; a reordered map would pair a kind with
// another's fields.
static_assert(
    [] {
        for (std::size_t kind = 0; kind < ControlMap.size(); ++kind) {
            if (ControlMap[kind].kind != static_cast<ControlKind>(kind)) return false;
        }
        return true;
    }(),
    "ControlMap must be indexed by ControlKind");

std::span<std::int32_t> ControlClipboard::Area(ControlKind kind) {
    // The order must follow ControlKind; the first, empty entry stands for KindCommon.
    const std::array<std::span<std::int32_t>, ControlMap.size()> areas{
        std::span<std::int32_t>{}, ClipGroups, ClipKnobs, ClipSliders, ClipPads, ClipKeys};
    return kind >= KindCommon && kind <= KindKey ? areas[static_cast<std::size_t>(kind)] : std::span<std::int32_t>{};
}

std::span<const std::int32_t> ControlClipboard::Area(ControlKind kind) const {
    return const_cast<ControlClipboard*>(this)->Area(kind);
}

void ControlClipboard::Copy(ControlKind selectedKind, int listIndex, const SceneRecord& record) {
    ClipboardKind = selectedKind;
    if (selectedKind == KindCommon) return;
    const ControlRange& range = RangeOfKind(selectedKind);
    auto area = Area(selectedKind).begin();
    for (FieldId field : range.fields) area = std::ranges::copy(Elements(record, field), area).out;
    // Counted from 1: with a range starting at 5, list index 7 is stored as 3, and Paste takes 1
    // off again.
    ClipboardIndex = listIndex - range.first + 1;
}

bool ControlClipboard::Paste(ControlKind selectedKind, int listIndex, SceneRecord& record) const {
    if (selectedKind != ClipboardKind) return false;
    if (selectedKind == KindCommon) return true;
    const ControlRange& range = RangeOfKind(selectedKind);
    const int target = listIndex - range.first;
    const int source = ClipboardIndex - 1;
    // Both come from the control list, so they lie within the kind; anything
    // else would index beyond the arrays.
    if (target < 0 || target >= range.count || source < 0 || source >= range.count) return true;
    auto area = Area(selectedKind);
    std::size_t offset = 0;
    for (FieldId field : range.fields) {
        auto elements = Elements(record, field);
        // With fields of 8 elements and source 2, the first field reads area[2] and the second
        // area[10].
        elements[static_cast<std::size_t>(target)] = area[offset + static_cast<std::size_t>(source)];
        offset += elements.size();
    }
    return true;
}

}  // namespace nubi
