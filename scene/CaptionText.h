#pragma once

#include "scene/NoteNames.h"
#include "scene/SceneRecord.h"
#include "scene/Translatable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nubi {

// The display selector's items: which one setting the captions on the
// device picture show for every control of a scene.
constexpr std::array<std::string_view, 8> DisplayModeItems{
    NUBI_TRANSLATE_NOOP("nubi::Scene", "MIDI Channel"),      NUBI_TRANSLATE_NOOP("nubi::Scene", "Assign Type"),
    NUBI_TRANSLATE_NOOP("nubi::Scene", "CC/Note Number"),    NUBI_TRANSLATE_NOOP("nubi::Scene", "Lower/Left Value"),
    NUBI_TRANSLATE_NOOP("nubi::Scene", "Upper/Right Value"), NUBI_TRANSLATE_NOOP("nubi::Scene", "Button Behavior"),
    NUBI_TRANSLATE_NOOP("nubi::Scene", "Off Value"),         NUBI_TRANSLATE_NOOP("nubi::Scene", "On Value")};

constexpr int DisplayModeCount = static_cast<int>(DisplayModeItems.size());
constexpr int DefaultDisplayMode = 2;  // "CC/Note Number"

// A setting the control does not have in a mode, or a control switched off.
constexpr std::string_view CaptionDash = "---";

// What the caption of control-list entry `entry` shows in display mode
// `mode`, read from `record`. A prefixed caption is its prefix, a carriage
// return and the value ("CC#\r74"); a stored number that names no item of
// its list gives an empty text. Group captions show their channel in every
// mode. nullopt: the caption keeps what it shows (a mode outside the table,
// or an entry without a caption). A Note pad whose number has no note name
// shows the number. Texts are 8-bit, as the record and NoteNames are.
std::optional<std::string> CaptionText(const SceneRecord& record, int entry, int mode, const NoteNames& noteNames);

}  // namespace nubi
