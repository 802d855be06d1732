#include "scene/SettingTexts.h"

#include "scene/ControlMap.h"

#include <cstdio>

namespace nubi {
namespace {

template <std::size_t N>
std::vector<std::string> Strings(const std::array<std::string_view, N>& items) {
    return {items.begin(), items.end()};
}

std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

std::string Stored(std::int32_t value) { return "(stored " + std::to_string(value) + ")"; }

}  // namespace

std::vector<std::string> ListItems(SettingEditor editor) {
    switch (editor) {
    case SettingEditor::Channel: return Numbers(1, 16);
    case SettingEditor::ChannelGlobal: {
        std::vector<std::string> items = Numbers(1, 16);
        items.emplace_back(GlobalChannelText);
        return items;
    }
    case SettingEditor::VelocityCurve: return Strings(VelocityCurveItems);
    case SettingEditor::Enable: return Strings(EnableItems);
    case SettingEditor::PadAssign: return Strings(PadAssignItems);
    case SettingEditor::Behavior: return Strings(BehaviorItems);
    case SettingEditor::Level: return Numbers(0, 127);
    case SettingEditor::Number:
    case SettingEditor::PadNumber: return {};
    }
    return {};
}

std::string ChannelText(std::int32_t index) {
    if (index >= 0 && index < GlobalChannel) return std::to_string(index + 1);
    if (index == GlobalChannel) return std::string(GlobalChannelText);
    return {};
}

std::string ShownValue(const SettingInfo& setting, std::int32_t value, const NoteNames& notes, std::int32_t padType) {
    switch (setting.Editor) {
    case SettingEditor::Number: return std::to_string(static_cast<std::int64_t>(value) + setting.ShownOffset);
    case SettingEditor::PadNumber:
        if (padType == PadTypeNote) {
            const auto name = notes.NameOf(value);
            return name ? std::string(*name) : "(note " + std::to_string(value) + ")";
        }
        return std::to_string(value);
    default: {
        const std::vector<std::string> items = ListItems(setting.Editor);
        if (value >= 0 && static_cast<std::size_t>(value) < items.size()) return items[static_cast<std::size_t>(value)];
        return Stored(value);
    }
    }
}

std::string ShownValue(const SceneRecord& record, int listIndex, FieldId field, const NoteNames& notes) {
    const std::int32_t* value = ControlValue(record, listIndex, field);
    if (!value) return {};
    std::int32_t padType = PadTypeControlChange;
    if (field == FieldId::PadCCNumber) padType = *ControlValue(record, listIndex, FieldId::PadAssignType);
    return ShownValue(SettingOf(field), *value, notes, padType);
}

std::string QuotedName(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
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
