#pragma once

#include "scene/SceneRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace nubi {

constexpr std::size_t DeviceImageSize = 1012;
constexpr std::size_t SceneImageSize = 253;
constexpr std::size_t TransferBufferSize = 1024;

static_assert(DeviceImageSize == SceneImageSize * SceneCount);

// The one buffer that reads fill and writes send; the image lies in its
// first 1012 bytes, the rest stays zero.
using TransferBuffer = std::array<std::uint8_t, TransferBufferSize>;

// The bytes a transfer may move ("SceneDataLen"): lengths beyond the buffer
// would send or store bytes that are not there, and a length below 1 leaves
// a write no block to send.
constexpr std::int32_t MinimumTransferLength = 1;
constexpr std::int32_t MaximumTransferLength = static_cast<std::int32_t>(TransferBufferSize);
constexpr bool TransferLengthFits(std::int32_t length) {
    return length >= MinimumTransferLength && length <= MaximumTransferLength;
}

// A scene image starts with the 12 name bytes (no length byte), then one byte
// per field element, in this order, which is not the record's.
constexpr std::size_t SceneImageNameBytes = SceneNameCapacity;

struct ImageRange {
    FieldId Field;
    int Count;
};

constexpr std::array<ImageRange, 31> SceneImageLayout{{
    {FieldId::SceneMIDICh, 1},
    {FieldId::PianoKeyCh, 1},
    {FieldId::BendSpeed, 1},
    {FieldId::KeyTrans, 1},
    {FieldId::KeyVelocityCurve, 1},
    {FieldId::KeyConstVelocity, 1},
    {FieldId::PadVelocityCurve, 1},
    {FieldId::PadConstVelocity, 1},
    {FieldId::KeyAssignType, 25},
    {FieldId::KeyBehavior, 25},
    {FieldId::KeyCCNumber, 25},
    {FieldId::KeyONValue, 25},
    {FieldId::KeyOFFValue, 25},
    {FieldId::MIDICh, 4},
    {FieldId::KonbEnable, 4},
    {FieldId::KonbCCNumber, 4},
    {FieldId::KonbURValue, 4},
    {FieldId::KonbLLValue, 4},
    {FieldId::SliderEnable, 4},
    {FieldId::SliderCCNumber, 4},
    {FieldId::SliderURValue, 4},
    {FieldId::SliderLLValue, 4},
    {FieldId::PadAssignType, 8},
    {FieldId::PadCCNumber, 8},
    {FieldId::PadMIDICh, 8},
    {FieldId::PadBehavior, 8},
    {FieldId::PadONValue, 8},
    {FieldId::PadOFFValue, 8},
    {FieldId::PadCR, 8},
    {FieldId::PadCG, 8},
    {FieldId::PadCB, 8},
}};

// The byte of a scene image that holds element 0 of `field`.
constexpr std::size_t ImageOffsetOf(FieldId field) {
    std::size_t offset = SceneImageNameBytes;
    for (const ImageRange& range : SceneImageLayout) {
        if (range.Field == field) return offset;
        offset += static_cast<std::size_t>(range.Count);
    }
    return SceneImageSize;
}

namespace detail {
constexpr bool LayoutCarriesEveryFieldOnce() {
    std::size_t total = SceneImageNameBytes;
    for (const FieldInfo& info : SceneFields) {
        int rows = 0;
        for (const ImageRange& range : SceneImageLayout) {
            if (range.Field != info.id) continue;
            ++rows;
            if (range.Count != info.count) return false;
        }
        if (rows != 1) return false;
        total += static_cast<std::size_t>(info.count);
    }
    return total == SceneImageSize;
}
}  // namespace detail

static_assert(detail::LayoutCarriesEveryFieldOnce());
static_assert(ImageOffsetOf(FieldId::KeyBehavior) == 45);
static_assert(ImageOffsetOf(FieldId::MIDICh) == 145);
static_assert(ImageOffsetOf(FieldId::PadCB) == 245);

// Writes all 1012 bytes of the image from scenes 1..4. Each field element is
// reduced to its low 8 bits; the name bytes go as the record holds them.
void PackDeviceImage(const SceneBank& bank, std::span<std::uint8_t, DeviceImageSize> image);

// Overwrites every field of scenes 1..4 with its byte (0..255); each name
// area takes the 12 name bytes verbatim, and the name is the bytes before
// the first zero byte.
void UnpackDeviceImage(std::span<const std::uint8_t, DeviceImageSize> image, SceneBank& bank);

}  // namespace nubi
