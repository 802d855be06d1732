#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"
#include "scene/Translatable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nubi {

// The texts the property panels show, in one place for the window, the
// command-line tool and the comparison.

constexpr std::string_view GlobalChannelText = NUBI_TRANSLATE_NOOP("nubi::Scene", "Global");
constexpr int GlobalChannel = 16;  // list position of "Global"

constexpr std::array<std::string_view, 4> VelocityCurveItems{
    NUBI_TRANSLATE_NOOP("nubi::Scene", "Light"), NUBI_TRANSLATE_NOOP("nubi::Scene", "Normal"),
    NUBI_TRANSLATE_NOOP("nubi::Scene", "Heavy"), NUBI_TRANSLATE_NOOP("nubi::Scene", "Const")};
constexpr std::array<std::string_view, 2> EnableItems{NUBI_TRANSLATE_NOOP("nubi::Scene", "Disable"),
                                                      NUBI_TRANSLATE_NOOP("nubi::Scene", "Enable")};
constexpr std::array<std::string_view, 3> PadAssignItems{NUBI_TRANSLATE_NOOP("nubi::Scene", "No Assign"),
                                                         NUBI_TRANSLATE_NOOP("nubi::Scene", "Control Change"),
                                                         NUBI_TRANSLATE_NOOP("nubi::Scene", "Note")};
constexpr std::array<std::string_view, 2> BehaviorItems{NUBI_TRANSLATE_NOOP("nubi::Scene", "Momentary"),
                                                        NUBI_TRANSLATE_NOOP("nubi::Scene", "Toggle")};

// The velocity curve that plays every note at the scene's const velocity.
constexpr int ConstVelocityCurve = 3;
static_assert(VelocityCurveItems[ConstVelocityCurve] == "Const");

constexpr int PadTypeNoAssign = 0;
constexpr int PadTypeControlChange = 1;
constexpr int PadTypeNote = 2;

constexpr std::string_view SceneNameCaption = NUBI_TRANSLATE_NOOP("nubi::Scene", "Scene Name");

// How an editor shows a stored value.
enum class SettingEditor {
    Channel,        // list "1" .. "16"
    ChannelGlobal,  // list "1" .. "16", "Global"
    VelocityCurve,
    Enable,
    PadAssign,
    Behavior,
    Level,      // list "0" .. "127"
    Number,     // number field: shown = stored + ShownOffset
    PadNumber,  // the pad number entry: a number, or a note name for type Note
};

struct SettingInfo {
    FieldId Field;
    std::string_view Caption;  // the panel's label
    SettingEditor Editor;
    std::int32_t Minimum;  // the stored range the editor offers
    std::int32_t Maximum;
    std::int32_t ShownOffset;  // number fields only
};

constexpr std::array<SettingInfo, 31> SettingTable{{
    {FieldId::SceneMIDICh, NUBI_TRANSLATE_NOOP("nubi::Scene", "Global MIDI Ch"), SettingEditor::Channel, 0, 15, 0},
    {FieldId::PianoKeyCh, NUBI_TRANSLATE_NOOP("nubi::Scene", "Piano Key CC# Ch"), SettingEditor::ChannelGlobal, 0, 16,
     0},
    {FieldId::BendSpeed, NUBI_TRANSLATE_NOOP("nubi::Scene", "Pitch Bend Speed"), SettingEditor::Number, 0, 3, 1},
    {FieldId::KeyTrans, NUBI_TRANSLATE_NOOP("nubi::Scene", "Key Transpose"), SettingEditor::Number, 1, 25, -13},
    {FieldId::KeyVelocityCurve, NUBI_TRANSLATE_NOOP("nubi::Scene", "Key Velocity Curve"), SettingEditor::VelocityCurve,
     0, 3, 0},
    {FieldId::KeyConstVelocity, NUBI_TRANSLATE_NOOP("nubi::Scene", "Key Const Velocity"), SettingEditor::Number, 0, 127,
     0},
    {FieldId::PadVelocityCurve, NUBI_TRANSLATE_NOOP("nubi::Scene", "Pad Velocity Curve"), SettingEditor::VelocityCurve,
     0, 3, 0},
    {FieldId::PadConstVelocity, NUBI_TRANSLATE_NOOP("nubi::Scene", "Pad Const Velocity"), SettingEditor::Number, 0, 127,
     0},
    {FieldId::MIDICh, NUBI_TRANSLATE_NOOP("nubi::Scene", "MIDI Channel"), SettingEditor::ChannelGlobal, 0, 16, 0},
    {FieldId::KonbEnable, NUBI_TRANSLATE_NOOP("nubi::Scene", "Enable"), SettingEditor::Enable, 0, 1, 0},
    {FieldId::KonbCCNumber, NUBI_TRANSLATE_NOOP("nubi::Scene", "CC Number"), SettingEditor::Number, 0, 127, 0},
    {FieldId::KonbURValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "Upper/Right Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::KonbLLValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "Lower/Left Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::SliderEnable, NUBI_TRANSLATE_NOOP("nubi::Scene", "Enable"), SettingEditor::Enable, 0, 1, 0},
    {FieldId::SliderCCNumber, NUBI_TRANSLATE_NOOP("nubi::Scene", "CC Number"), SettingEditor::Number, 0, 127, 0},
    {FieldId::SliderURValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "Upper/Right Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::SliderLLValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "Lower/Left Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::KeyAssignType, NUBI_TRANSLATE_NOOP("nubi::Scene", "Assign Type"), SettingEditor::Enable, 0, 1, 0},
    {FieldId::KeyCCNumber, NUBI_TRANSLATE_NOOP("nubi::Scene", "CC/Note Number"), SettingEditor::Number, 0, 127, 0},
    {FieldId::KeyONValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "ON Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::KeyOFFValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "OFF Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::KeyBehavior, NUBI_TRANSLATE_NOOP("nubi::Scene", "Key Behavior"), SettingEditor::Behavior, 0, 1, 0},
    {FieldId::PadAssignType, NUBI_TRANSLATE_NOOP("nubi::Scene", "Assign Type"), SettingEditor::PadAssign, 0, 2, 0},
    {FieldId::PadCCNumber, NUBI_TRANSLATE_NOOP("nubi::Scene", "CC/Note Number"), SettingEditor::PadNumber, 0, 127, 0},
    {FieldId::PadONValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "ON Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::PadOFFValue, NUBI_TRANSLATE_NOOP("nubi::Scene", "OFF Value"), SettingEditor::Number, 0, 127, 0},
    {FieldId::PadBehavior, NUBI_TRANSLATE_NOOP("nubi::Scene", "Pad Behavior"), SettingEditor::Behavior, 0, 1, 0},
    {FieldId::PadMIDICh, NUBI_TRANSLATE_NOOP("nubi::Scene", "MIDI Channel"), SettingEditor::ChannelGlobal, 0, 16, 0},
    //: The red level of a pad's light: one or two letters beside its list
    {FieldId::PadCR, NUBI_TRANSLATE_NOOP("nubi::Scene", "CR"), SettingEditor::Level, 0, 127, 0},
    //: The green level of a pad's light
    {FieldId::PadCG, NUBI_TRANSLATE_NOOP("nubi::Scene", "CG"), SettingEditor::Level, 0, 127, 0},
    //: The blue level of a pad's light
    {FieldId::PadCB, NUBI_TRANSLATE_NOOP("nubi::Scene", "CB"), SettingEditor::Level, 0, 127, 0},
}};

namespace detail {
constexpr bool SettingTableInRecordOrder() {
    for (std::size_t i = 0; i < SettingTable.size(); ++i)
        if (SettingTable[i].Field != SceneFields[i].id) return false;
    return true;
}
}  // namespace detail
static_assert(detail::SettingTableInRecordOrder());

constexpr const SettingInfo& SettingOf(FieldId field) { return SettingTable[static_cast<std::size_t>(field)]; }

constexpr bool InRange(const SettingInfo& setting, std::int32_t value) {
    return value >= setting.Minimum && value <= setting.Maximum;
}

// The items of a drop-down list, in list order; empty for the number fields.
std::vector<std::string> ListItems(SettingEditor editor);

// Item `index` of an editor's list; empty when the list has no such item.
std::string ListItem(SettingEditor editor, std::int32_t index);

// "1" .. "16" for 0..15, "Global" for 16; empty for anything else.
std::string ChannelText(std::int32_t index);

// What the panel shows for `value` of `setting`: the item text, the shown
// number, or for the pad number the note name when `padType` is Note. A
// value the editor cannot show (no such item, no such note name) is written
// "(stored N)" so that it never reads as an empty setting.
std::string ShownValue(const SettingInfo& setting, std::int32_t value, const NoteNames& notes,
                       std::int32_t padType = PadTypeControlChange);

// The setting of one control as its panel shows it (listIndex 0..45).
std::string ShownValue(const SceneRecord& record, int listIndex, FieldId field, const NoteNames& notes);

// A scene name as readable text in double quotes; bytes outside the
// printable ASCII range appear as \xNN.
std::string QuotedName(std::string_view name);

}  // namespace nubi
