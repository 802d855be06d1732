#include "scene/MappingCheck.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <algorithm>

namespace nubi {
namespace {

bool IsMidiNumber(std::int32_t value) { return value >= 0 && value <= 127; }

std::optional<ControlMessage> Message(const SceneRecord& record, MessageKind kind, std::int32_t channelIndex,
                                      std::int32_t number) {
    const std::optional<int> channel = ResolveChannel(record, channelIndex);
    if (!channel || !IsMidiNumber(number)) return std::nullopt;
    return ControlMessage{kind, *channel, number};
}

}  // namespace

std::optional<int> ResolveChannel(const SceneRecord& record, std::int32_t channelIndex) {
    if (channelIndex == GlobalChannel) channelIndex = record.SceneMIDICh;
    if (channelIndex < 0 || channelIndex >= GlobalChannel) return std::nullopt;
    return channelIndex;
}

std::optional<ControlMessage> MessageOf(const SceneRecord& record, int listIndex) {
    const int element = ElementOfEntry(listIndex);
    const auto at = [element](const auto& array) { return array[static_cast<std::size_t>(element)]; };
    switch (KindOfEntry(listIndex)) {
    case KindKnob:
        if (at(record.KonbEnable) == 0) return std::nullopt;
        return Message(record, MessageKind::ControlChange, at(record.MIDICh), at(record.KonbCCNumber));
    case KindSlider:
        if (at(record.SliderEnable) == 0) return std::nullopt;
        return Message(record, MessageKind::ControlChange, at(record.MIDICh), at(record.SliderCCNumber));
    case KindKey:
        if (at(record.KeyAssignType) == 0) return std::nullopt;
        return Message(record, MessageKind::ControlChange, record.PianoKeyCh, at(record.KeyCCNumber));
    case KindPad:
        switch (at(record.PadAssignType)) {
        case PadTypeControlChange:
            return Message(record, MessageKind::ControlChange, at(record.PadMIDICh), at(record.PadCCNumber));
        case PadTypeNote: return Message(record, MessageKind::Note, at(record.PadMIDICh), at(record.PadCCNumber));
        default: return std::nullopt;
        }
    case KindCommon:
    case KindGroup: return std::nullopt;
    }
    return std::nullopt;
}

MappingReport CheckMappings(const SceneBank& bank) {
    MappingReport report;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const SceneRecord& record = bank[scene];
        if (record.NameLength > SceneNameCapacity)
            report.OutOfRangeValues.push_back({scene, 0, std::nullopt, record.NameLength, 0, SceneNameCapacity});
        for (int entry = 0; entry < ControlListCount; ++entry) {
            for (const FieldId field : RangeOfEntry(entry)->fields) {
                const std::int32_t value = *ControlValue(record, entry, field);
                const SettingInfo& setting = SettingOf(field);
                if (!InRange(setting, value))
                    report.OutOfRangeValues.push_back({scene, entry, field, value, setting.Minimum, setting.Maximum});
            }
        }

        std::vector<Clash> clashes;
        for (int entry = 0; entry < ControlListCount; ++entry) {
            const std::optional<ControlMessage> message = MessageOf(record, entry);
            if (!message) continue;
            const auto same = std::find_if(clashes.begin(), clashes.end(),
                                           [&](const Clash& clash) { return clash.Message == *message; });
            if (same != clashes.end()) {
                same->ListIndexes.push_back(entry);
            } else {
                clashes.push_back({scene, *message, {entry}});
            }
        }
        for (Clash& clash : clashes)
            if (clash.ListIndexes.size() > 1) report.Clashes.push_back(std::move(clash));
    }
    return report;
}

std::string MessageText(const ControlMessage& message) {
    return std::string(message.Kind == MessageKind::Note ? "note " : "CC ") + std::to_string(message.Number) +
           " on channel " + std::to_string(message.Channel + 1);
}

std::string ClashText(const Clash& clash) {
    std::string controls;
    for (const int entry : clash.ListIndexes) {
        if (!controls.empty()) controls += ", ";
        controls += EntryText(entry);
    }
    return "Scene " + std::to_string(clash.Scene) + ": " + controls +
           (clash.ListIndexes.size() == 2 ? " both send " : " all send ") + MessageText(clash.Message);
}

std::string OutOfRangeText(const OutOfRange& value) {
    const std::string setting =
        value.Field ? std::string(SettingOf(*value.Field).Caption) : std::string(SceneNameCaption) + " length";
    // Numbers the panel shows with an offset are told as the user sees them.
    const std::int64_t offset = value.Field ? SettingOf(*value.Field).ShownOffset : 0;
    std::string text = "Scene " + std::to_string(value.Scene) + ": " + EntryText(value.ListIndex) + " " + setting +
                       " " + std::to_string(value.Value + offset) + " is outside " +
                       std::to_string(value.Minimum + offset) + ".." + std::to_string(value.Maximum + offset);
    if (offset != 0) text += " (stored " + std::to_string(value.Value) + ")";
    return text;
}

}  // namespace nubi
