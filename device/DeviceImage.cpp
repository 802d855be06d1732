/*
 * Converts between a bank and the flat byte image of its scenes. Both directions walk
 * SceneImageLayout in the same order with a running position, so a change to that table moves the
 * bytes for packing and unpacking alike.
 */
#include "device/DeviceImage.h"

#include <algorithm>

namespace nubi {

void PackDeviceImage(const SceneBank& bank, std::span<std::uint8_t, DeviceImageSize> image) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const SceneRecord& record = bank[scene];
        // Scenes count from 1 but blocks from 0: scene 2 takes bytes 253 to 505.
        std::span<std::uint8_t> block = image.subspan((scene - 1) * SceneImageSize, SceneImageSize);
        std::transform(record.SceneName.begin(), record.SceneName.end(), block.begin(),
                       [](char c) { return static_cast<std::uint8_t>(c); });
        std::size_t position = SceneImageNameBytes;
        for (const ImageRange& range : SceneImageLayout) {
            for (std::int32_t value : Elements(record, range.Field)) {
                // Values outside 0..255 do not survive a round trip: 300 is stored as 44, and -1
                // as 255, which unpacks as 255.
                block[position++] = static_cast<std::uint8_t>(value & 0xFF);
            }
        }
    }
}

void UnpackDeviceImage(std::span<const std::uint8_t, DeviceImageSize> image, SceneBank& bank) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& record = bank[scene];
        std::span<const std::uint8_t> block = image.subspan((scene - 1) * SceneImageSize, SceneImageSize);
        std::transform(block.begin(), block.begin() + SceneNameCapacity, record.SceneName.begin(),
                       [](std::uint8_t byte) { return static_cast<char>(byte); });
        // The device pads a name with zero bytes; they are kept, but are no part of the name.
        record.NameLength = static_cast<std::uint8_t>(NameLengthOf(record.SceneName));
        // Fields start at byte 12, right behind the name.
        std::size_t position = SceneImageNameBytes;
        for (const ImageRange& range : SceneImageLayout) {
            for (std::int32_t& value : Elements(record, range.Field)) value = block[position++];
        }
    }
}

}  // namespace nubi
