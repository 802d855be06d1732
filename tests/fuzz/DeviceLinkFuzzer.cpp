#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/sim/InProcessMidi.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

// A read or a write against the simulated device while arbitrary messages
// and events (truncated ones too) come in among its replies, the device
// answers with any status, and may lose a reply with anything in its place:
// the link may fail, but it must never report success with data that differ
// from what the device holds or was sent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nubi;
    FuzzedDataProvider input(data, size);
    const bool writing = input.ConsumeBool();
    const auto length = input.ConsumeIntegralInRange<std::int32_t>(1, static_cast<std::int32_t>(TransferBufferSize));

    InProcessMidi midi;
    DeviceLink link(midi);
    link.Sleep = [](int) {};
    // A clock that moves on at every look, so that the waits for a quiet
    // input end at once.
    DeviceLink::Clock::time_point now{};
    link.Now = [&now] { return now += std::chrono::milliseconds(1); };
    // Replies come at once; a wait that saw none at its poll limit never will.
    link.ReplyWait = std::chrono::milliseconds(0);
    link.ReadBackEchoWait = std::chrono::milliseconds(0);
    if (link.DetectDevice(static_cast<std::int32_t>(IdentifyAnswer)) != 0) std::abort();

    DeviceModel::Faults& faults = midi.Model().Fault();
    faults.DecoratedReplies = input.ConsumeBool();
    // Each fault only when asked for, so that a short input is a working device.
    if (input.ConsumeBool()) faults.ReplyStatus = input.ConsumeIntegral<std::uint8_t>();
    if (input.ConsumeBool()) faults.ReadExtra = input.ConsumeIntegral<std::uint32_t>() & 0x00FFFFFFu;
    if (input.ConsumeBool()) {
        faults.LostReplyAtByte = input.ConsumeIntegralInRange(0, 1011);
        std::vector<std::uint8_t> standIn = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 4));
        // A stand-in exactly in the form of the device's own replies (its
        // status, and no bits above the nibble where the device sets none)
        // cannot be told from one; every other is the fault looked for.
        const std::uint8_t status = faults.DecoratedReplies ? faults.ReplyStatus | 0x0C : faults.ReplyStatus;
        const std::uint8_t upper = faults.DecoratedReplies ? 0x70 : 0x00;
        if (standIn.size() == 3 && standIn[0] == status && (standIn[1] & 0x70) == upper) standIn[1] ^= 0x10;
        faults.LostReplyStandIn = std::move(standIn);
    }
    const int events = input.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < events && input.remaining_bytes() > 0; ++i) {
        const int before = input.ConsumeIntegralInRange(3, writing ? 6 : 1017);
        faults.EventsBeforeReply.emplace_back(before,
                                              input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 4)));
    }
    if (writing && input.ConsumeBool()) {
        faults.StrayEveryWriteMessages = {input.ConsumeIntegralInRange(1, 600),
                                          input.ConsumeIntegral<std::uint32_t>() & 0x00FFFFFFu};
    }
    const int strays = input.ConsumeIntegralInRange(0, 48);
    for (int i = 0; i < strays && input.remaining_bytes() > 0; ++i) {
        // Replies 1 and 2 answered the detection; a read has 1014 more, a write 2 or 3.
        const int before = input.ConsumeIntegralInRange(3, writing ? 6 : 1017);
        const auto message = input.ConsumeIntegral<std::uint32_t>() & 0x00FFFFFFu;
        faults.StraysBeforeReply.emplace_back(before, message);
    }

    TransferBuffer buffer{};
    for (std::size_t i = 0; i < DeviceImageSize; ++i) midi.Model().Image()[i] = input.ConsumeIntegral<std::uint8_t>();
    for (auto& byte : buffer) byte = input.ConsumeIntegral<std::uint8_t>();
    const TransferBuffer before = buffer;
    const auto image = midi.Model().Image();
    const auto stored = static_cast<std::size_t>(std::min<std::int32_t>(length, DeviceImageSize));

    if (writing) {
        if (link.WriteDeviceData(length, buffer) != 0) return 0;
        if (!std::equal(buffer.begin(), buffer.begin() + stored, midi.Model().Image().begin())) std::abort();
    } else {
        if (link.ReadDeviceData(length, buffer) != 0) return 0;
        if (!std::equal(image.begin(), image.begin() + stored, buffer.begin())) std::abort();
        if (!std::equal(before.begin() + stored, before.end(), buffer.begin() + stored)) std::abort();
    }
    return 0;
}
