#pragma once

#include "scene/ControlMap.h"
#include "scene/SceneRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace nubi {

// The number of integers a snapshot of one kind holds: every field of the
// kind, all controls of the kind, back to back in record order.
constexpr std::size_t SnapshotSize(ControlKind kind) {
    std::size_t size = 0;
    if (kind == KindCommon) return size;
    for (FieldId field : ControlMap[static_cast<std::size_t>(kind)].fields) size += InfoOf(field).count;
    return size;
}

// The editor's own clipboard for the settings of one control. The system
// clipboard is never read nor written. A Copy takes every control of the
// selected kind, so a Paste works from the values at the time of the Copy.
class ControlClipboard {
public:
    std::int32_t ClipboardKind = KindCommon;
    std::int32_t ClipboardIndex = 0;  // the copied control within its kind, from 1
    std::array<std::int32_t, SnapshotSize(KindGroup)> ClipGroups{};
    std::array<std::int32_t, SnapshotSize(KindKnob)> ClipKnobs{};
    std::array<std::int32_t, SnapshotSize(KindSlider)> ClipSliders{};
    std::array<std::int32_t, SnapshotSize(KindPad)> ClipPads{};
    std::array<std::int32_t, SnapshotSize(KindKey)> ClipKeys{};

    // `selectedKind` and `listIndex` are the window's SelectedKind and the
    // control list's selected index; `record` is the scene being edited.
    void Copy(ControlKind selectedKind, int listIndex, const SceneRecord& record);

    // Writes the copied control's settings into the selected control of
    // `record`. Returns false when the kinds differ: then nothing was written
    // and the panel is not to be reloaded.
    bool Paste(ControlKind selectedKind, int listIndex, SceneRecord& record) const;

    // The snapshot area of a kind; empty for Common.
    std::span<std::int32_t> Area(ControlKind kind);
    std::span<const std::int32_t> Area(ControlKind kind) const;
};

static_assert(SnapshotSize(KindGroup) == 4);
static_assert(SnapshotSize(KindKnob) == 16);
static_assert(SnapshotSize(KindSlider) == 16);
static_assert(SnapshotSize(KindPad) == 72);
static_assert(SnapshotSize(KindKey) == 125);

}  // namespace nubi
