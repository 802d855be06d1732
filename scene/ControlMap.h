#pragma once

#include "scene/SceneRecord.h"
#include "scene/Translatable.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace nubi {

// Kinds of control-list entries; Common also stands for "no entry".
enum ControlKind : int {
    KindCommon = 0,
    KindGroup = 1,
    KindKnob = 2,
    KindSlider = 3,
    KindPad = 4,
    KindKey = 5,
};

constexpr int ControlListCount = 46;

// One run of control-list entries of one kind and the record fields that
// hold their settings, in record order (which is also clipboard order).
struct ControlRange {
    ControlKind kind;
    int first;  // list index of element 0
    int count;
    std::span<const FieldId> fields;
    std::string_view entryPrefix;  // "Knob-" ...; empty for "Common"
};

namespace detail {
constexpr std::array<FieldId, 8> CommonFields{
    FieldId::SceneMIDICh,      FieldId::PianoKeyCh,       FieldId::BendSpeed,        FieldId::KeyTrans,
    FieldId::KeyVelocityCurve, FieldId::KeyConstVelocity, FieldId::PadVelocityCurve, FieldId::PadConstVelocity};
constexpr std::array<FieldId, 1> GroupFields{FieldId::MIDICh};
constexpr std::array<FieldId, 4> KnobFields{FieldId::KonbEnable, FieldId::KonbCCNumber, FieldId::KonbURValue,
                                            FieldId::KonbLLValue};
constexpr std::array<FieldId, 4> SliderFields{FieldId::SliderEnable, FieldId::SliderCCNumber, FieldId::SliderURValue,
                                              FieldId::SliderLLValue};
constexpr std::array<FieldId, 9> PadFields{FieldId::PadAssignType, FieldId::PadCCNumber, FieldId::PadONValue,
                                           FieldId::PadOFFValue,   FieldId::PadBehavior, FieldId::PadMIDICh,
                                           FieldId::PadCR,         FieldId::PadCG,       FieldId::PadCB};
constexpr std::array<FieldId, 5> KeyFields{FieldId::KeyAssignType, FieldId::KeyCCNumber, FieldId::KeyONValue,
                                           FieldId::KeyOFFValue, FieldId::KeyBehavior};
}  // namespace detail

// The control map: every list entry 0..45 falls in exactly one range.
// The Common entry's fields are scene-wide singles (plus the scene name).
constexpr std::array<ControlRange, 6> ControlMap{{
    {KindCommon, 0, 1, detail::CommonFields, ""},
    {KindGroup, 1, 4, detail::GroupFields, NUBI_TRANSLATE_NOOP("nubi::Scene", "Group Common-")},
    {KindKnob, 5, 4, detail::KnobFields, NUBI_TRANSLATE_NOOP("nubi::Scene", "Knob-")},
    {KindSlider, 9, 4, detail::SliderFields, NUBI_TRANSLATE_NOOP("nubi::Scene", "Slider-")},
    {KindPad, 13, 8, detail::PadFields, NUBI_TRANSLATE_NOOP("nubi::Scene", "Trigger Pad-")},
    {KindKey, 21, 25, detail::KeyFields, NUBI_TRANSLATE_NOOP("nubi::Scene", "Key-")},
}};

// The range of a list index, or nullptr outside 0..45.
const ControlRange* RangeOfEntry(int listIndex);

// Kind of a list entry; any index outside 0..45 is KindCommon.
ControlKind KindOfEntry(int listIndex);

// The range of a kind (KindCommon gives the Common entry).
const ControlRange& RangeOfKind(ControlKind kind);

// Element of an entry within its kind, counted from 0 (0 for Common).
int ElementOfEntry(int listIndex);

// The list entry's text: "Common", "Group Common-1" .. "Key-25".
std::string EntryText(int listIndex);

// The setting `field` of the control at `listIndex`, for reading and writing
// in place; nullptr when that control has no such field.
std::int32_t* ControlValue(SceneRecord& record, int listIndex, FieldId field);
const std::int32_t* ControlValue(const SceneRecord& record, int listIndex, FieldId field);

}  // namespace nubi
