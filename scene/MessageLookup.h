#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"
#include "scene/Translatable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace nubi {

// The three bytes of a short message as they came in.
struct MessageBytes {
    std::uint8_t Status = 0;
    std::uint8_t Data1 = 0;
    std::uint8_t Data2 = 0;
};

// The control-list entry of the first control of `record` (in list order)
// that sends a message of this kind, channel and number, or nullopt. Control
// Change matches knobs, sliders, keys and pads of type Control Change; Note On
// and Note Off match pads of type Note. Disabled controls send nothing.
std::optional<int> ControlOfMessage(const SceneRecord& record, MessageBytes message);

// "Knob-1", "Slider-2", "Pad-3", "Key-12": the short names the monitor uses.
std::string ShortControlName(int listIndex, SceneTranslator words = nullptr);

// What a message means for scene `scene`, given the control that sends it
// (from ControlOfMessage): "Knob-1 · CC 74 · value 63",
// "Pad-3 · Note D2 on · velocity 100", "not sent by any control of scene 1".
// With `words` in the user's language.
std::string DescribeMessage(std::optional<int> listIndex, int scene, MessageBytes message, const NoteNames& notes,
                            SceneTranslator words = nullptr);

// "B0 4A 3F"; two bytes for the messages that have one data byte.
std::string MessageBytesText(MessageBytes message);

}  // namespace nubi
