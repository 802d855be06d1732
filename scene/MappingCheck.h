#pragma once

#include "scene/SceneRecord.h"
#include "scene/Translatable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nubi {

enum class MessageKind { ControlChange, Note };

// The message a control sends: kind, MIDI channel 0..15 and CC or note number.
struct ControlMessage {
    MessageKind Kind;
    int Channel;
    int Number;
    bool operator==(const ControlMessage&) const = default;
};

// The channel a list position stands for: "Global" (16) is the scene's own
// channel; nullopt when either is no channel at all.
std::optional<int> ResolveChannel(const SceneRecord& record, std::int32_t channelIndex);

// What the control at `listIndex` sends, or nullopt when it sends nothing we
// can compare: switched off ("Disable", "No Assign"), a group or "Common",
// or a channel or number out of range. A knob and the slider below it use
// their group's channel, the keys the piano-key channel, a pad its own.
std::optional<ControlMessage> MessageOf(const SceneRecord& record, int listIndex);

// Two or more controls of one scene that send the same message.
struct Clash {
    int Scene;
    ControlMessage Message;
    std::vector<int> ListIndexes;  // in control-list order
};

// A stored value outside what its editor offers.
struct OutOfRange {
    int Scene;
    int ListIndex;
    std::optional<FieldId> Field;  // nullopt: the scene name's length
    std::int32_t Value;
    std::int32_t Minimum;
    std::int32_t Maximum;
};

struct MappingReport {
    std::vector<Clash> Clashes;
    std::vector<OutOfRange> OutOfRangeValues;
    bool Clean() const { return Clashes.empty() && OutOfRangeValues.empty(); }
};

MappingReport CheckMappings(const SceneBank& bank);

// "CC 74 on channel 1", "note 60 on channel 10". With `words` the texts are
// those of the user's language.
std::string MessageText(const ControlMessage& message, SceneTranslator words = nullptr);
// "Scene 1: Knob-1, Trigger Pad-3 all send CC 74 on channel 1"
std::string ClashText(const Clash& clash, SceneTranslator words = nullptr);
// "Scene 2: Knob-3 CC Number 200 is outside 0..127"
std::string OutOfRangeText(const OutOfRange& value, SceneTranslator words = nullptr);

// Control-list entry `listIndex` as `words` name it ("Knob-1").
std::string EntryName(int listIndex, SceneTranslator words);

}  // namespace nubi
