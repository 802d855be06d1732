#include "scene/CaptionText.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"
#include "scene/Translatable.h"

namespace nubi {
namespace {

// Which pads a caption form applies to, by assign type.
enum class Pads { Any, ControlChange, Note, Assigned };

enum class Form {
    Dash,      // CaptionDash
    Fixed,     // the text itself
    Item,      // the list item the stored number names, cut to `length` characters (0: whole)
    Prefixed,  // the text, CR, the stored number
    NoteName,  // the text, CR, the note name of the stored number
};

struct CaptionForm {
    Form form = Form::Dash;
    std::string_view text{};
    FieldId field = FieldId::SceneMIDICh;
    std::size_t length = 0;
    Pads pads = Pads::Any;
};

constexpr CaptionForm Dash{};
constexpr CaptionForm Fixed(std::string_view text) { return {Form::Fixed, text}; }
// The items are those of the field's own editor.
constexpr CaptionForm Item(FieldId field, std::size_t length = 0, Pads pads = Pads::Any) {
    return {Form::Item, {}, field, length, pads};
}
constexpr CaptionForm Prefixed(std::string_view prefix, FieldId field, Pads pads = Pads::Any) {
    return {Form::Prefixed, prefix, field, 0, pads};
}
constexpr CaptionForm NoteName(FieldId field) {
    return {Form::NoteName, NUBI_TRANSLATE_NOOP("nubi::Scene", "Note"), field, 0, Pads::Note};
}

// One display mode: the caption of a knob, a slider, a pad (the first form
// whose pads match; none: the dash) and a key. Knobs, sliders and keys that
// are switched off show the dash in every mode.
struct ModeRow {
    CaptionForm knob;
    CaptionForm slider;
    std::array<CaptionForm, 2> pad;
    CaptionForm key;
};

constexpr std::array<ModeRow, DisplayModeCount> ModeTable{{
    // 0 "MIDI Channel"
    {Dash, Dash, {Item(FieldId::PadMIDICh)}, Dash},
    // 1 "Assign Type"
    {Item(FieldId::KonbEnable),
     Item(FieldId::SliderEnable),
     {Item(FieldId::PadAssignType)},
     Fixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "CC"))},
    // 2 "CC/Note Number"
    {Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "CC#"), FieldId::KonbCCNumber),
     Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "CC#"), FieldId::SliderCCNumber),
     {Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "CC#"), FieldId::PadCCNumber, Pads::ControlChange),
      NoteName(FieldId::PadCCNumber)},
     Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "CC#"), FieldId::KeyCCNumber)},
    // 3 "Lower/Left Value"
    //: Lower/Left: the first line of a knob's or slider's caption on the picture, 46 pixels wide
    {Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "L/L"), FieldId::KonbLLValue),
     Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "L/L"), FieldId::SliderLLValue),
     {Dash},
     Dash},
    // 4 "Upper/Right Value"
    //: Upper/Right: the first line of a knob's or slider's caption on the picture, 46 pixels wide
    {Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "U/R"), FieldId::KonbURValue),
     Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "U/R"), FieldId::SliderURValue),
     {Dash},
     Dash},
    // 5 "Button Behavior"
    {Dash, Dash, {Item(FieldId::PadBehavior, 6, Pads::Assigned)}, Item(FieldId::KeyBehavior, 4)},
    // 6 "Off Value"
    {Dash,
     Dash,
     {Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "OFF"), FieldId::PadOFFValue, Pads::ControlChange)},
     Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "OFF"), FieldId::KeyOFFValue)},
    // 7 "On Value"
    {Dash,
     Dash,
     {Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "ON"), FieldId::PadONValue, Pads::ControlChange)},
     Prefixed(NUBI_TRANSLATE_NOOP("nubi::Scene", "ON"), FieldId::KeyONValue)},
}};

// The field that switches a control off, per kind; pads have none.
constexpr std::array<std::optional<FieldId>, 6> SwitchOf{std::nullopt,          std::nullopt, FieldId::KonbEnable,
                                                         FieldId::SliderEnable, std::nullopt, FieldId::KeyAssignType};

bool PadsMatch(Pads pads, std::int32_t type) {
    switch (pads) {
    case Pads::Any: return true;
    case Pads::ControlChange: return type == PadTypeControlChange;
    case Pads::Note: return type == PadTypeNote;
    case Pads::Assigned: return type != PadTypeNoAssign;
    }
    return false;
}

std::string FormText(const CaptionForm& form, const SceneRecord& record, int entry, const NoteNames& noteNames) {
    const std::int32_t* stored = ControlValue(record, entry, form.field);
    const std::int32_t value = stored ? *stored : 0;
    switch (form.form) {
    case Form::Dash: break;
    case Form::Fixed: return std::string(form.text);
    case Form::Item: {
        std::string item = ListItem(SettingOf(form.field).Editor, stored ? *stored : -1);
        if (form.length > 0 && item.size() > form.length) item.resize(form.length);
        return item;
    }
    case Form::Prefixed: return std::string(form.text) + '\r' + std::to_string(value);
    case Form::NoteName: {
        const auto name = noteNames.NameOf(value);
        return std::string(form.text) + '\r' + (name ? std::string(*name) : std::to_string(value));
    }
    }
    return std::string(CaptionDash);
}

}  // namespace

std::optional<std::string> CaptionText(const SceneRecord& record, int entry, int mode, const NoteNames& noteNames) {
    const ControlKind kind = KindOfEntry(entry);
    if (kind == KindCommon) return std::nullopt;
    if (kind == KindGroup) return ChannelText(*ControlValue(record, entry, FieldId::MIDICh));
    if (mode < 0 || mode >= DisplayModeCount) return std::nullopt;

    const ModeRow& row = ModeTable[static_cast<std::size_t>(mode)];
    if (const std::optional<FieldId> onOff = SwitchOf[kind]; onOff && *ControlValue(record, entry, *onOff) == 0)
        return std::string(CaptionDash);
    switch (kind) {
    case KindKnob: return FormText(row.knob, record, entry, noteNames);
    case KindSlider: return FormText(row.slider, record, entry, noteNames);
    case KindKey: return FormText(row.key, record, entry, noteNames);
    case KindPad: {
        const std::int32_t type = *ControlValue(record, entry, FieldId::PadAssignType);
        for (const CaptionForm& form : row.pad) {
            if (form.form != Form::Dash && PadsMatch(form.pads, type)) return FormText(form, record, entry, noteNames);
        }
        return std::string(CaptionDash);
    }
    case KindCommon:
    case KindGroup: break;
    }
    return std::nullopt;
}

}  // namespace nubi
