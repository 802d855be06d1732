/*
 * Turns stored setting values into the texts shown for them. The editor kind from SettingTable
 * picks the way: list editors look the value up as a position, number fields add an offset, and a
 * pad number depends on the pad's assign type. ItemCount is the bound that guards each ItemText
 * lookup, so the two switches must agree for every editor kind.
 */
#include "scene/SettingTexts.h"

#include "scene/ControlMap.h"

#include <cstdio>

namespace nubi {
namespace {

std::size_t ItemCount(SettingEditor editor) {
    switch (editor) {
    case SettingEditor::Channel: return 16;
    case SettingEditor::ChannelGlobal: return 17;
    case SettingEditor::VelocityCurve: return VelocityCurveItems.size();
    case SettingEditor::Enable: return EnableItems.size();
    case SettingEditor::PadAssign: return PadAssignItems.size();
    case SettingEditor::Behavior: return BehaviorItems.size();
    case SettingEditor::Level: return 128;
    // Zero marks an editor without a list: ListItems then comes back empty and ListItem refuses
    // every index.
    case SettingEditor::Number:
    case SettingEditor::PadNumber: return 0;
    }
    return 0;
}

// Item `index` of a list, which must be below ItemCount.
std::string ItemText(SettingEditor editor, std::size_t index) {
    // The index is not checked here, and the arrays are read directly, so callers compare it with
    // ItemCount first.
    switch (editor) {
    case SettingEditor::Channel:
    case SettingEditor::ChannelGlobal: return ChannelText(static_cast<std::int32_t>(index));
    case SettingEditor::VelocityCurve: return std::string(VelocityCurveItems[index]);
    case SettingEditor::Enable: return std::string(EnableItems[index]);
    case SettingEditor::PadAssign: return std::string(PadAssignItems[index]);
    case SettingEditor::Behavior: return std::string(BehaviorItems[index]);
    case SettingEditor::Level: return std::to_string(index);
    case SettingEditor::Number:
    case SettingEditor::PadNumber: break;
    }
    return {};
}

std::string Stored(std::int32_t value) { return "(stored " + std::to_string(value) + ")"; }

}  // namespace

std::vector<std::string> ListItems(SettingEditor editor) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < ItemCount(editor); ++i) items.push_back(ItemText(editor, i));
    return items;
}

std::string ListItem(SettingEditor editor, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ItemCount(editor)) return {};
    return ItemText(editor, static_cast<std::size_t>(index));
}

std::string ChannelText(std::int32_t index) {
    // Positions count from 0 and channels from 1: 0 gives "1", 15 gives "16", and 16 is "Global".
    if (index >= 0 && index < GlobalChannel) return std::to_string(index + 1);
    if (index == GlobalChannel) return std::string(GlobalChannelText);
    return {};
}

std::string ShownValue(const SettingInfo& setting, std::int32_t value, const NoteNames& notes, std::int32_t padType) {
    switch (setting.Editor) {
    // Widened to 64 bits so that adding the offset cannot overflow, whatever the stored integer
    // is. A KeyTrans of 1 shows as 1 - 13 = -12, a BendSpeed of 0 as 1. Values outside the
    // editor's range are still shown as numbers.
    case SettingEditor::Number: return std::to_string(static_cast<std::int64_t>(value) + setting.ShownOffset);
    case SettingEditor::PadNumber:
        if (padType == PadTypeNote) {
            const auto name = notes.NameOf(value);
            return name ? std::string(*name) : "(note " + std::to_string(value) + ")";
        }
        return std::to_string(value);
    default:
        // The negative test comes before the cast, which would turn -1 into a huge position.
        if (value >= 0 && static_cast<std::size_t>(value) < ItemCount(setting.Editor))
            return ItemText(setting.Editor, static_cast<std::size_t>(value));
        return Stored(value);
    }
}

std::string ShownValue(const SceneRecord& record, int listIndex, FieldId field, const NoteNames& notes) {
    const std::int32_t* value = ControlValue(record, listIndex, field);
    // A null pointer means there is no value for this field at this list position, and the text
    // stays empty.
    if (!value) return {};
    std::int32_t padType = PadTypeControlChange;
    // The same number reads as a note or a controller depending on the pad's type, so that is
    // fetched from the same control. It is used unchecked: a control with a PadCCNumber must also
    // have a PadAssignType.
    if (field == FieldId::PadCCNumber) padType = *ControlValue(record, listIndex, FieldId::PadAssignType);
    return ShownValue(SettingOf(field), *value, notes, padType);
}

std::string QuotedName(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) {
        // Through unsigned char, a byte such as 0xE9 prints as \xE9 even where char is signed; a
        // negative value would print eight hex digits.
        const auto byte = static_cast<unsigned char>(c);
        // Quote and backslash are escaped too, as \x22 and \x5C, so neither can be mistaken for
        // the closing quote or the start of an escape.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            text += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text + "\"";
}

}  // namespace nubi
