#pragma once

// What the device link's tests over a real MIDI system (JACK, the kernel's
// ALSA sequencer) share: images to send, and transfers checked byte for byte.
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace nubi::linktest {

using Image = std::array<std::uint8_t, DeviceImageSize>;

// Byte i is i * step + offset (mod 256).
inline Image Pattern(int step, int offset) {
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * step + offset);
    return image;
}

inline TransferBuffer ToBuffer(const Image& image) {
    TransferBuffer buffer{};
    std::copy(image.begin(), image.end(), buffer.begin());
    return buffer;
}

inline Image FromBuffer(const TransferBuffer& buffer) {
    Image image{};
    std::copy_n(buffer.begin(), image.size(), image.begin());
    return image;
}

inline Image ImageOf(const SceneBank& bank) {
    Image image{};
    PackDeviceImage(bank, image);
    return image;
}

// What a read of a device holding `bank` gives back.
inline SceneBank AsRead(const SceneBank& bank) {
    SceneBank read;
    UnpackDeviceImage(ImageOf(bank), read);
    return read;
}

inline std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Finds the device, writes `sent`, finds it again (as the next command
// does) and reads back exactly `sent`; a failure shows the device's `log`.
inline void WriteAndReadBack(DeviceLink& link, const Image& sent, const std::filesystem::path& log) {
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0) << Contents(log);
    ASSERT_EQ(link.WriteDeviceData(DeviceImageSize, ToBuffer(sent)), 0) << Contents(log);
    TransferBuffer readBack{};
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0) << Contents(log);
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, readBack), 0) << Contents(log);
    EXPECT_EQ(FromBuffer(readBack), sent) << "the image read back is not the one written";
}

}  // namespace nubi::linktest
