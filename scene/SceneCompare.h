#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"
#include "scene/Translatable.h"

#include <optional>
#include <string>
#include <vector>

namespace nubi {

// One setting that differs between two banks, as the panels show it.
struct Difference {
    int Scene;                     // 1..4
    int ListIndex;                 // control-list entry 0..45
    std::optional<FieldId> Field;  // nullopt: the scene name
    std::string Control;           // "Knob-3", "Common" ...
    std::string Setting;           // "CC Number", "Scene Name" ...
    std::string ValueA;
    std::string ValueB;
};

constexpr std::string_view NameBytesCaption = NUBI_TRANSLATE_NOOP("nubi::Scene", "Scene Name bytes");

// Every difference between `a` and `b`, scene by scene in control-list order
// and, within a control, in record order. The scene name counts as one
// setting of "Common": a row "Scene Name" when the names differ, else a row
// "Scene Name bytes" (the 12 bytes in hex) when only the bytes after the name
// differ, since those reach the device too. The alignment bytes are not
// compared. A pad's number is shown in each bank's own form (number or note).
std::vector<Difference> CompareBanks(const SceneBank& a, const SceneBank& b, const NoteNames& notes);

// The record as the device gives it back: each name up to its first zero
// byte, all 12 bytes kept, every field reduced to its low 8 bits.
SceneBank AsDeviceHoldsIt(const SceneBank& bank);

}  // namespace nubi
