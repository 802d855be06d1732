#pragma once

#include "device/DeviceLink.h"
#include "scene/NoteNames.h"
#include "scene/SceneCompare.h"
#include "scene/SceneRecord.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nubi {

// How long a read back waits for a device that is still storing what it was
// sent (flash memory) before it gives up on checking.
constexpr std::chrono::milliseconds ReadBackPatience{3000};

// The image bytes a read of `length` takes from the device; the rest of the
// buffer keeps what it held.
constexpr std::size_t BytesRead(std::int32_t length) {
    return length < 1                                            ? 0
           : length > static_cast<std::int32_t>(DeviceImageSize) ? DeviceImageSize
                                                                 : static_cast<std::size_t>(length);
}

// Reads the image; a read that fails is tried once more by itself (a read
// changes nothing on the device), once the input has gone quiet.
int ReadImage(DeviceLink& link, std::int32_t length, TransferBuffer& buffer);

// What the device gave back after a send.
struct SendCheck {
    enum class Outcome { Holds, Differs, NotReadBack };
    Outcome Result = Outcome::NotReadBack;
    SceneBank Held;                       // the device's scenes, as read back
    std::vector<Difference> Differences;  // what was sent (A) against Held (B)
};

// Verify after send: reads the scenes back over the ports the write used,
// waiting for the device to listen again, and compares them with `sent`.
// Bytes beyond `length` are neither sent nor read, and count as equal.
SendCheck CheckSend(DeviceLink& link, std::int32_t length, const TransferBuffer& sent, const NoteNames& notes,
                    DeviceLink::Clock::duration patience = ReadBackPatience);

}  // namespace nubi
