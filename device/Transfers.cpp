#include "device/Transfers.h"

#include <span>

namespace nubi {
namespace {

// A failure that a second try could mend: not a length outside the buffer
// or a MIDI system that refuses to send.
bool WorthAnotherTry(DeviceLink::Failure failure) {
    return failure != DeviceLink::Failure::BadLength && failure != DeviceLink::Failure::SendFailed;
}

SceneBank Unpacked(const TransferBuffer& buffer) {
    SceneBank bank;
    UnpackDeviceImage(std::span<const std::uint8_t, DeviceImageSize>(buffer.data(), DeviceImageSize), bank);
    return bank;
}

}  // namespace

int ReadImage(DeviceLink& link, std::int32_t length, TransferBuffer& buffer) {
    link.Starting(DeviceLink::Step::Read);
    if (link.ReadDeviceData(length, buffer) == 0) return 0;
    if (!WorthAnotherTry(link.LastFailure())) return 1;
    link.LetArrivalsGoBy();
    link.Starting(DeviceLink::Step::ReadAgain);
    return link.ReadDeviceData(length, buffer);
}

SendCheck CheckSend(DeviceLink& link, std::int32_t length, const TransferBuffer& sent, const NoteNames& notes,
                    DeviceLink::Clock::duration patience) {
    SendCheck check;
    TransferBuffer back = sent;
    link.Starting(DeviceLink::Step::ReadBack);
    int result = link.ReadDeviceDataWhenListening(length, back, patience);
    // A device that never listened again has had its patience; one that
    // answered and then failed gets the second try any read gets.
    if (result != 0 && link.LastReadEchoed() && WorthAnotherTry(link.LastFailure())) {
        link.LetArrivalsGoBy();
        link.Starting(DeviceLink::Step::ReadBackAgain);
        result = link.ReadDeviceData(length, back);
    }
    if (result != 0) return check;
    check.Held = Unpacked(back);
    check.Differences = CompareBanks(Unpacked(sent), check.Held, notes);
    check.Result = check.Differences.empty() ? SendCheck::Outcome::Holds : SendCheck::Outcome::Differs;
    return check;
}

}  // namespace nubi
