/*
 * Traces an incoming MIDI message back to the control that sends it and describes it for display.
 * ControlOfMessage turns the status byte and first data byte into a ControlMessage and compares it
 * with what MessageOf gives for each control. Its result is then handed to DescribeMessage, which
 * does no lookup of its own and relies on the caller to pass the matching scene and message.
 */
#include "scene/MessageLookup.h"

#include "scene/ControlMap.h"
#include "scene/MappingCheck.h"

#include <array>

namespace nubi {
namespace {

constexpr std::uint8_t NoteOff = 0x80;
constexpr std::uint8_t NoteOn = 0x90;
constexpr std::uint8_t ControlChange = 0xB0;

std::optional<MessageKind> KindOfStatus(std::uint8_t status) {
    // The high four bits hold the kind and the low four the channel, so 0x95 is a Note On for
    // channel index 5.
    switch (status & 0xF0) {
    case NoteOff:
    case NoteOn: return MessageKind::Note;
    case ControlChange: return MessageKind::ControlChange;
    default: return std::nullopt;
    }
}

// A Note On with velocity 0 ends the note, as a Note Off does.
bool IsNoteOn(MessageBytes message) { return (message.Status & 0xF0) == NoteOn && message.Data2 != 0; }

// The entries that send channel messages: knobs, sliders, pads and keys.
constexpr int FirstSendingEntry = 5;

}  // namespace

std::optional<int> ControlOfMessage(const SceneRecord& record, MessageBytes message) {
    const std::optional<MessageKind> kind = KindOfStatus(message.Status);
    if (!kind) return std::nullopt;
    // Data2 takes no part: B0 4A 3F looks for CC 74 on channel index 0, whatever the value 63
    // says.
    const ControlMessage wanted{*kind, message.Status & 0x0F, message.Data1};
    for (int entry = FirstSendingEntry; entry < ControlListCount; ++entry) {
        // A control that sends nothing yields nullopt, which never equals `wanted`. When several
        // controls clash, the first in the list wins.
        if (MessageOf(record, entry) == wanted) return entry;
    }
    return std::nullopt;
}

std::string ShortControlName(int listIndex, SceneTranslator words) {
    const ControlRange* range = RangeOfEntry(listIndex);
    // Only pads have a shorter name here; other entries, and an index in no range, go through
    // EntryName.
    if (!range || range->kind != KindPad) return EntryName(listIndex, words);
    return Translated(words, NUBI_TRANSLATE_NOOP("nubi::Scene", "Pad-")) + std::to_string(listIndex - range->first + 1);
}

std::string DescribeMessage(std::optional<int> listIndex, int scene, MessageBytes message, const NoteNames& notes,
                            SceneTranslator words) {
    if (!listIndex)
        return FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Scene", "not sent by any control of scene %1")),
                      {std::to_string(scene)});
    const std::string name = ShortControlName(*listIndex, words);
    if (KindOfStatus(message.Status) == MessageKind::Note) {
        const std::optional<std::string_view> note = notes.NameOf(message.Data1);
        // A note beyond the end of the name list is shown by its number.
        const std::string noteText = note ? std::string(*note) : std::to_string(message.Data1);
        return FillIn(
            Translated(words, IsNoteOn(message) ? NUBI_TRANSLATE_NOOP("nubi::Scene", "%1 · Note %2 on · velocity %3")
                                                : NUBI_TRANSLATE_NOOP("nubi::Scene", "%1 · Note %2 off · velocity %3")),
            {name, noteText, std::to_string(message.Data2)});
    }
    return FillIn(Translated(words, NUBI_TRANSLATE_NOOP("nubi::Scene", "%1 · CC %2 · value %3")),
                  {name, std::to_string(message.Data1), std::to_string(message.Data2)});
}

std::string MessageBytesText(MessageBytes message) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto hex = [](std::uint8_t byte) { return std::string{Digits[byte >> 4], Digits[byte & 0x0F]}; };
    // Program change and channel pressure carry one data byte.
    const std::uint8_t high = message.Status & 0xF0;
    const bool oneDataByte = high == 0xC0 || high == 0xD0;
    std::string text = hex(message.Status) + " " + hex(message.Data1);
    // The second data byte is left out for these kinds, whatever Data2 holds: status C5 with Data1
    // 07 gives "C5 07".
    if (!oneDataByte) text += " " + hex(message.Data2);
    return text;
}

}  // namespace nubi
