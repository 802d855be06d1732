#pragma once

#include "device/MidiSystem.h"
#include "scene/SceneRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nubi {

// One move of the simulated device's controls, as a line of text:
//   knob N POSITION, slider N POSITION   (N 1..4, POSITION 0..127 along the travel)
//   pad N on [VELOCITY], pad N off       (N 1..8, VELOCITY 1..127, 100 when left out)
//   key N on, key N off                  (N 1..25)
//   scene N                              (N 1..4: the scene the controls play)
struct ControlMove {
    enum class Control { Knob, Slider, Pad, Key, Scene };
    Control What = Control::Knob;
    int Number = 1;  // counted from 1
    int Position = 0;
    bool On = false;
    int Velocity = 100;
};

// The move a line asks for, or nullopt with `error` saying what is wrong.
std::optional<ControlMove> ParseControlMove(std::string_view line, std::string& error);

// What the device's controls send when they are moved, by the settings of
// the scene they play. Keeps the state of the toggle buttons.
class ControlPlayer {
public:
    // The message `move` sends with `record` in force; nullopt when the
    // control sends nothing (switched off, a toggle's release, a scene move).
    std::optional<PackedMessage> Play(const SceneRecord& record, const ControlMove& move);

    // The toggles start released again, as when the scene changes.
    void ReleaseToggles();

private:
    std::array<bool, 8> padLatched_{};
    std::array<bool, 25> keyLatched_{};
};

}  // namespace nubi
