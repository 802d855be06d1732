/*
 * Turns a line of text into a checked control move, and a move into at most one packed MIDI
 * message. ParseControlMove checks the word, then the number, then the arguments, and stops at the
 * first failure. Play takes such a move, asks MessageOf for what the scene record assigns to that
 * control, and works out the value to send. It indexes arrays by the move's number without
 * checking it, so it relies on the ranges the parser enforces. The toggle latches are the only
 * state kept between calls, and ReleaseToggles clears them.
 */
#include "device/sim/ControlPlayer.h"

#include "scene/MappingCheck.h"
#include "scene/SettingTexts.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace nubi {
namespace {

// Entry numbers passed to MessageOf, running on without gaps: knobs 5..8, sliders 9..12, pads
// 13..20, keys from 21. A control's zero-based index is added to its start, so pad 3 is entry 15.
constexpr int FirstKnobEntry = 5, FirstSliderEntry = 9, FirstPadEntry = 13, FirstKeyEntry = 21;

struct ControlWord {
    std::string_view word;
    ControlMove::Control control;
    int count;
};
// The count is the highest number the parser accepts. For pads and keys it must not exceed the
// sizes of padLatched_ and keyLatched_, which Play indexes with it.
constexpr std::array<ControlWord, 5> ControlWords{{
    {"knob", ControlMove::Control::Knob, 4},
    {"slider", ControlMove::Control::Slider, 4},
    {"pad", ControlMove::Control::Pad, 8},
    {"key", ControlMove::Control::Key, 25},
    {"scene", ControlMove::Control::Scene, SceneCount},
}};

// Accepts plain digits only, so "+5" and "-1" are refused while "007" gives 7.
std::optional<int> Number(const std::string& text, int minimum, int maximum) {
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // With at most three digits left, std::stoi can neither throw nor overflow.
    if (text.empty() || text.size() > 3) return std::nullopt;
    const int value = std::stoi(text);
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

// Clamps to the range of a MIDI data byte, since a higher value would set the top bit that marks a
// status byte.
std::uint8_t Byte(std::int64_t value) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, 127)); }

// The channel is ORed into the low four bits of the status, so it has to be 0..15 or it would
// alter the message kind.
PackedMessage ChannelMessage(std::uint8_t kind, const ControlMessage& message, std::int64_t value) {
    return Pack(static_cast<std::uint8_t>(kind | message.Channel), static_cast<std::uint8_t>(message.Number),
                Byte(value));
}

// Position 0 gives the lower/left value and 127 the upper/right one.
std::int64_t AlongTravel(std::int32_t lowerLeft, std::int32_t upperRight, int position) {
    // The ends may be in either order: from 127 down to 0, position 32 gives 127 - 32 = 95. From
    // 20 to 100, position 64 gives 20 + 40.3, rounded to 60.
    return lowerLeft + std::lround((upperRight - lowerLeft) * (position / 127.0));
}

}  // namespace

std::optional<ControlMove> ParseControlMove(std::string_view line, std::string& error) {
    std::istringstream words{std::string(line)};
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    error.clear();
    if (parts.empty()) {
        error = "an empty line";
        return std::nullopt;
    }
    const auto known = std::find_if(ControlWords.begin(), ControlWords.end(),
                                    [&](const ControlWord& c) { return c.word == parts[0]; });
    if (known == ControlWords.end()) {
        error = "\"" + parts[0] + "\" is none of knob, slider, pad, key, scene";
        return std::nullopt;
    }
    ControlMove move;
    move.What = known->control;
    const std::string count = std::to_string(known->count);
    // A missing number and one out of range both end up as nullopt and share one error text.
    const std::optional<int> number = parts.size() > 1 ? Number(parts[1], 1, known->count) : std::nullopt;
    if (!number) {
        error = parts[0] + " needs a number 1.." + count;
        return std::nullopt;
    }
    move.Number = *number;

    switch (move.What) {
    case ControlMove::Control::Scene:
        if (parts.size() == 2) return move;
        error = "scene takes only its number";
        return std::nullopt;
    case ControlMove::Control::Knob:
    case ControlMove::Control::Slider: {
        const std::optional<int> position = parts.size() == 3 ? Number(parts[2], 0, 127) : std::nullopt;
        if (!position) {
            error = parts[0] + " " + parts[1] + " needs one position 0..127";
            return std::nullopt;
        }
        move.Position = *position;
        return move;
    }
    case ControlMove::Control::Pad:
    case ControlMove::Control::Key: break;
    }

    const bool isPad = move.What == ControlMove::Control::Pad;
    const std::size_t most = isPad ? 4 : 3;
    // A velocity is allowed only for a pad that goes on: four words are too many for a key, and
    // "off" must be the last word.
    if (parts.size() < 3 || parts.size() > most || (parts[2] != "on" && parts[2] != "off") ||
        (parts.size() == 4 && parts[2] == "off")) {
        error = parts[0] + " " + parts[1] + (isPad ? " needs on [velocity 1..127] or off" : " needs on or off");
        return std::nullopt;
    }
    move.On = parts[2] == "on";
    // Without a fourth word the move keeps its default velocity of 100, which is also what a key
    // always carries.
    if (parts.size() == 4) {
        const std::optional<int> velocity = Number(parts[3], 1, 127);
        if (!velocity) {
            error = "a velocity is 1..127, not " + parts[3];
            return std::nullopt;
        }
        move.Velocity = *velocity;
    }
    return move;
}

void ControlPlayer::ReleaseToggles() {
    padLatched_.fill(false);
    keyLatched_.fill(false);
}

std::optional<PackedMessage> ControlPlayer::Play(const SceneRecord& record, const ControlMove& move) {
    const auto at = [](const auto& array, int index) { return array[static_cast<std::size_t>(index)]; };
    const int index = move.Number - 1;
    switch (move.What) {
    case ControlMove::Control::Scene: return std::nullopt;
    case ControlMove::Control::Knob: {
        const std::optional<ControlMessage> sent = MessageOf(record, FirstKnobEntry + index);
        if (!sent) return std::nullopt;
        return ChannelMessage(0xB0, *sent,
                              AlongTravel(at(record.KonbLLValue, index), at(record.KonbURValue, index), move.Position));
    }
    case ControlMove::Control::Slider: {
        const std::optional<ControlMessage> sent = MessageOf(record, FirstSliderEntry + index);
        if (!sent) return std::nullopt;
        return ChannelMessage(
            0xB0, *sent, AlongTravel(at(record.SliderLLValue, index), at(record.SliderURValue, index), move.Position));
    }
    case ControlMove::Control::Pad:
    case ControlMove::Control::Key: break;
    }

    const bool isPad = move.What == ControlMove::Control::Pad;
    const std::optional<ControlMessage> sent = MessageOf(record, (isPad ? FirstPadEntry : FirstKeyEntry) + index);
    if (!sent) return std::nullopt;
    const bool toggle = (isPad ? at(record.PadBehavior, index) : at(record.KeyBehavior, index)) != 0;
    // A reference, so that flipping it below changes the stored latch of this pad or key.
    bool& latched = isPad ? padLatched_[static_cast<std::size_t>(index)] : keyLatched_[static_cast<std::size_t>(index)];
    // A toggle changes on each press and ignores the release.
    bool sendsOn = move.On;
    // The first press sends the on message, the second the off message, the third on again.
    if (toggle) {
        if (!move.On) return std::nullopt;
        latched = !latched;
        sendsOn = latched;
    }
    if (sent->Kind == MessageKind::Note) {
        // Note off goes out as its own status with velocity 0.
        if (!sendsOn) return ChannelMessage(0x80, *sent, 0);
        // At least 1, because a note on with velocity 0 counts as a note off in MIDI. The constant
        // curve applies to pads and keys alike and overrides the move's velocity.
        const std::int64_t velocity = record.PadVelocityCurve == ConstVelocityCurve
                                          ? std::max<std::int64_t>(1, record.PadConstVelocity)
                                          : move.Velocity;
        return ChannelMessage(0x90, *sent, velocity);
    }
    // Anything that is not a note goes out as a control change, with the record's on or off value
    // in place of a velocity.
    const std::int32_t value = isPad ? (sendsOn ? at(record.PadONValue, index) : at(record.PadOFFValue, index))
                                     : (sendsOn ? at(record.KeyONValue, index) : at(record.KeyOFFValue, index));
    return ChannelMessage(0xB0, *sent, value);
}

}  // namespace nubi
