/*
 * Works out what each control of a scene sends and reports two kinds of trouble: stored values
 * outside their setting's range, and controls whose messages coincide. CheckMappings walks the
 * control list twice per scene, first over the raw values and then over the messages MessageOf
 * derives from them. MessageOf leaves the channel to ResolveChannel and gives nullopt for whatever
 * cannot be compared, so a bad channel or number shows up as a range error and not as a clash. The
 * text functions at the end put the findings into words.
 */
#include "scene/MappingCheck.h"

#include "scene/ControlMap.h"
#include "scene/SettingTexts.h"

#include <algorithm>

namespace nubi {
namespace {

bool IsMidiNumber(std::int32_t value) { return value >= 0 && value <= 127; }

// Expects a control already known to be switched on. One bad part, channel or number, discards the
// whole message.
std::optional<ControlMessage> Message(const SceneRecord& record, MessageKind kind, std::int32_t channelIndex,
                                      std::int32_t number) {
    const std::optional<int> channel = ResolveChannel(record, channelIndex);
    if (!channel || !IsMidiNumber(number)) return std::nullopt;
    return ControlMessage{kind, *channel, number};
}

}  // namespace

std::optional<int> ResolveChannel(const SceneRecord& record, std::int32_t channelIndex) {
    // Resolved once only: if the scene's own channel is 16 as well, the value stays 16 and the
    // next test rejects it.
    if (channelIndex == GlobalChannel) channelIndex = record.SceneMIDICh;
    if (channelIndex < 0 || channelIndex >= GlobalChannel) return std::nullopt;
    return channelIndex;
}

std::optional<ControlMessage> MessageOf(const SceneRecord& record, int listIndex) {
    const int element = ElementOfEntry(listIndex);
    // The element index picks from whichever array the case below names, so a knob and a slider
    // with the same element read the same MIDICh entry.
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
        // A pad keeps its note number in the same field as its CC number; the assign type alone
        // decides how it is read.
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
        // The name's length is no FieldId, so it is reported under entry 0 with an empty Field,
        // which OutOfRangeText later recognises.
        if (record.NameLength > SceneNameCapacity)
            report.OutOfRangeValues.push_back({scene, 0, std::nullopt, record.NameLength, 0, SceneNameCapacity});
        for (int entry = 0; entry < ControlListCount; ++entry) {
            // The entry's own range supplies the fields, so a control is tested just for the
            // settings its kind has.
            for (const FieldId field : RangeOfEntry(entry)->fields) {
                const std::int32_t value = *ControlValue(record, entry, field);
                const SettingInfo& setting = SettingOf(field);
                if (!InRange(setting, value))
                    report.OutOfRangeValues.push_back({scene, entry, field, value, setting.Minimum, setting.Maximum});
            }
        }

        // Holds one item per distinct message, including those with a single sender so far. It
        // starts empty for each scene, so equal messages in different scenes do not clash.
        std::vector<Clash> clashes;
        for (int entry = 0; entry < ControlListCount; ++entry) {
            const std::optional<ControlMessage> message = MessageOf(record, entry);
            if (!message) continue;
            const auto same = std::find_if(clashes.begin(), clashes.end(),
                                           [&](const Clash& clash) { return clash.Message == *message; });
            if (same != clashes.end()) {
                // Entries are visited in ascending order, which keeps ListIndexes in control-list
                // order.
                same->ListIndexes.push_back(entry);
            } else {
                clashes.push_back({scene, *message, {entry}});
            }
        }
        // Messages with one sender are dropped here. If entries 5 and 9 both send CC 74 on channel
        // 0, one Clash with {5, 9} is kept.
        for (Clash& clash : clashes)
            if (clash.ListIndexes.size() > 1) report.Clashes.push_back(std::move(clash));
    }
    return report;
}

// Only the prefix is translated; the number is appended afterwards, counted from 1 within the
// range, so the range's first entry gets 1. "Common" has no number and is translated whole.
// Without `words`, or for an index in no range, EntryText decides.
std::string EntryName(int listIndex, SceneTranslator words) {
    const ControlRange* range = RangeOfEntry(listIndex);
    if (!words || !range) return EntryText(listIndex);
    if (range->kind == KindCommon) return words(EntryText(listIndex).c_str());
    return words(std::string(range->entryPrefix).c_str()) + std::to_string(listIndex - range->first + 1);
}

std::string MessageText(const ControlMessage& message, SceneTranslator words) {
    // Channels are stored from 0 and shown from 1, so channel 9 reads as 10. The CC or note number
    // is shown as stored.
    return FillIn(Translated(words, message.Kind == MessageKind::Note
                                        ? NUBI_TRANSLATE_NOOP("nubi::Scene", "note %1 on channel %2")
                                        : NUBI_TRANSLATE_NOOP("nubi::Scene", "CC %1 on channel %2")),
                  {std::to_string(message.Number), std::to_string(message.Channel + 1)});
}

std::string ClashText(const Clash& clash, SceneTranslator words) {
    std::string controls;
    for (const int entry : clash.ListIndexes) {
        if (!controls.empty()) controls += ", ";
        controls += EntryName(entry, words);
    }
    // The wording depends on the number of senders: "both" for exactly two, "all" for more.
    return FillIn(Translated(words, clash.ListIndexes.size() == 2
                                        ? NUBI_TRANSLATE_NOOP("nubi::Scene", "Scene %1: %2 both send %3")
                                        : NUBI_TRANSLATE_NOOP("nubi::Scene", "Scene %1: %2 all send %3")),
                  {std::to_string(clash.Scene), controls, MessageText(clash.Message, words)});
}

std::string OutOfRangeText(const OutOfRange& value, SceneTranslator words) {
    const std::string setting = value.Field ? Translated(words, std::string(SettingOf(*value.Field).Caption).c_str())
                                            : FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Scene", "%1 length")),
                                                     {Translated(words, std::string(SceneNameCaption).c_str())});
    // Numbers the panel shows with an offset are told as the user sees them.
    const std::int64_t offset = value.Field ? SettingOf(*value.Field).ShownOffset : 0;
    // The value and both limits are shifted alike, so the comparison stays true. With an offset of
    // 1, a stored 200 against 0..127 reads "201 is outside 1..128 (stored 200)". The 64-bit offset
    // keeps the sum from overflowing for extreme stored values.
    std::string text = FillIn(
        Translated(words, NUBI_TRANSLATE_NOOP("nubi::Scene", "Scene %1: %2 %3 %4 is outside %5..%6")),
        {std::to_string(value.Scene), EntryName(value.ListIndex, words), setting, std::to_string(value.Value + offset),
         std::to_string(value.Minimum + offset), std::to_string(value.Maximum + offset)});
    if (offset != 0)
        text += FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Scene", " (stored %1)")),
                       {std::to_string(value.Value)});
    return text;
}

}  // namespace nubi
