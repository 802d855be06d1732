// The device link through RtMidi and the kernel's ALSA sequencer, against
// nubi-virtual-device on the raw side of a VirMIDI card: the path of a USB
// device, with Midi Through (client 14) listed before it.
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"
#include "tests/alsa/AlsaTestSupport.h"
#include "tests/device/JackTestSupport.h"
#include "tests/device/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace nubi {
namespace {

namespace fs = std::filesystem;
using alsatest::WaitFor;
using namespace linktest;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The sequencer's client number at the end of an RtMidi ALSA port name
// ("Virtual Raw MIDI 0-0:VirMIDI 0-0 16:0"); -1 without one.
int ClientNumber(const std::string& name) {
    std::smatch match;
    static const std::regex numbers(R"( (\d+):(\d+)$)");
    return std::regex_search(name, match, numbers) ? std::stoi(match[1]) : -1;
}

std::vector<std::string> Outputs(RtMidiSystem& midi) {
    std::vector<std::string> names;
    for (int i = 0, count = midi.OutputCount(); i < count; ++i) names.push_back(midi.OutputName(i));
    return names;
}

std::vector<std::string> Inputs(RtMidiSystem& midi) {
    std::vector<std::string> names;
    for (int i = 0, count = midi.InputCount(); i < count; ++i) names.push_back(midi.InputName(i));
    return names;
}

std::string NamedLike(const std::vector<std::string>& names, const std::string& prefix) {
    const auto found =
        std::find_if(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    return found == names.end() ? std::string() : *found;
}

class AlsaLink : public testing::Test {
protected:
    void SetUp() override {
        // Every test starts with the card as the machine booted: card 0, plugged in.
        if (!fs::exists(alsatest::RawDevice(0))) {
            ASSERT_TRUE(alsatest::Control("reload 0"));
        }
        folder_ = fs::temp_directory_path() / ("nubi-alsa-link-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The device keeps the backup of a scene file it replaces in the
        // working directory, and the build tree is not ours to write.
        home_ = fs::current_path();
        fs::current_path(folder_);
        UnpackDeviceImage(Pattern(7, 3), startBank_);
        WriteBankToFile(startBank_, Start());
    }
    void TearDown() override {
        device_.Stop();
        if (!home_.empty()) fs::current_path(home_);
        if (!folder_.empty()) fs::remove_all(folder_);
        if (!fs::exists(alsatest::RawDevice(0))) alsatest::Control("reload 0");
    }

    fs::path Start() const { return folder_ / "start.nubi"; }
    fs::path Saved() const { return folder_ / "saved.nubi"; }
    fs::path Log() const { return folder_ / "device.log"; }

    // The device on card `card`'s raw side; it says so once it has the file open.
    void StartDevice(int card = 0) {
        ASSERT_TRUE(device_.Start({NUBI_VIRTUAL_DEVICE, "--rawmidi", alsatest::RawDevice(card), "--load",
                                   Start().string(), "--save", Saved().string()},
                                  Log()));
        ASSERT_TRUE(WaitFor([&] { return !device_.Running() || Contents(Log()).find("Waiting") != std::string::npos; }))
            << Contents(Log());
        ASSERT_TRUE(device_.Running()) << Contents(Log());
    }

    Image Expected() const { return ImageOf(startBank_); }

    fs::path folder_;
    fs::path home_;
    SceneBank startBank_;
    jacktest::ChildProcess device_;
};

TEST_F(AlsaLink, MidiThroughIsListedFirstAndTheDeviceIsFoundPastIt) {
    StartDevice();
    alsatest::PortListener through;
    ASSERT_TRUE(through.Connected());

    RtMidiSystem midi(RtMidiSystem::Api::Alsa);
    ASSERT_EQ(midi.CurrentApi(), RtMidiSystem::Api::Alsa);
    const auto outputs = Outputs(midi);
    ASSERT_GE(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].rfind("Midi Through:", 0), 0u) << outputs[0];
    EXPECT_EQ(ClientNumber(outputs[0]), 14);
    EXPECT_EQ(outputs[1].rfind("Virtual Raw MIDI 0-0:VirMIDI 0-0", 0), 0u) << outputs[1];
    EXPECT_EQ(ClientNumber(outputs[1]), 16);

    DeviceLink link(midi);
    std::optional<PortPair> saved;
    link.SavePair = [&](const PortPair& pair) { saved = pair; };
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0) << Contents(Log());
    const auto took = std::chrono::steady_clock::now() - began;
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Output, outputs[1]);
    EXPECT_EQ(saved->Input, outputs[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The figures of the first search; the benchmark over ALSA measures them properly.
    RecordProperty("search_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
    RecordProperty("messages_to_midi_through", through.Received());
    EXPECT_GT(through.Received(), 0) << "Midi Through, listed first, was not tried";
    std::cout << "First search: " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms, "
              << through.Received() << " messages to Midi Through.\n";

    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    EXPECT_EQ(FromBuffer(buffer), Expected());

    // Found once, Midi Through hears nothing more: not on the next command,
    // nor in a new link that starts from the remembered pair.
    through.Clear();
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    RtMidiSystem again(RtMidiSystem::Api::Alsa);
    DeviceLink restarted(again);
    restarted.LoadPair = [&] { return saved; };
    ASSERT_EQ(restarted.DetectDevice(IdentifyAnswer), 0);
    ASSERT_EQ(restarted.ReadDeviceData(DeviceImageSize, buffer), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(through.Received(), 0);
}

TEST_F(AlsaLink, ReadAndSendAreExact) {
    StartDevice();
    RtMidiSystem midi(RtMidiSystem::Api::Alsa);
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0) << Contents(Log());
    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    EXPECT_EQ(FromBuffer(buffer), Expected()) << "the image read is not the one the device loaded";

    // Every byte value, and the zero data bytes a sequencer might take for Note Offs.
    for (const Image& sent : {Pattern(1, 0), Pattern(0, 0), Pattern(13, 5)})
        ASSERT_NO_FATAL_FAILURE(WriteAndReadBack(link, sent, Log()));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Saved()); })) << Contents(Log());
    SceneBank savedBank;
    ReadBankFromFile(savedBank, Saved());
    SceneBank sentBank;
    UnpackDeviceImage(Pattern(13, 5), sentBank);
    ASSERT_TRUE(WaitFor([&] {
        ReadBankFromFile(savedBank, Saved());
        return savedBank == sentBank;
    })) << "the device did not save the last image written";
}

// The card comes back as another card number: its clients get other
// numbers, and VirMIDI names carry the card number as well, so the pair
// remembered no longer exists. The search finds the device anew, remembers
// the new pair, and from then on Midi Through hears nothing.
TEST_F(AlsaLink, FindsTheDeviceWhenItsCardComesBackUnderAnotherNumber) {
    StartDevice();
    RtMidiSystem midi(RtMidiSystem::Api::Alsa);
    DeviceLink link(midi);
    std::optional<PortPair> saved;
    link.LoadPair = [&] { return saved; };
    link.SavePair = [&](const PortPair& pair) { saved = pair; };
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    ASSERT_TRUE(saved.has_value());
    const PortPair before = *saved;

    device_.Stop();
    ASSERT_TRUE(alsatest::Control("reload 1"));
    StartDevice(1);
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0) << Contents(Log());
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->Output, before.Output);
    EXPECT_EQ(saved->Output.rfind("Virtual Raw MIDI 1-0:VirMIDI 1-0", 0), 0u) << saved->Output;
    EXPECT_NE(ClientNumber(saved->Output), ClientNumber(before.Output));
    EXPECT_EQ(saved->Input, saved->Output);
    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    EXPECT_EQ(FromBuffer(buffer), Expected());

    alsatest::PortListener through;
    ASSERT_TRUE(through.Connected());
    RtMidiSystem again(RtMidiSystem::Api::Alsa);
    DeviceLink restarted(again);
    restarted.LoadPair = [&] { return saved; };
    ASSERT_EQ(restarted.DetectDevice(IdentifyAnswer), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(through.Received(), 0);
}

// A program's client (the virtual device on sequencer ports of its own)
// starts again under another client number with the same names: the
// remembered pair is found by name and nobody else hears a thing.
TEST_F(AlsaLink, TheRememberedPairIsFoundByNameUnderANewClientNumber) {
    const auto virtualDevice = [&](jacktest::ChildProcess& process, RtMidiSystem& watcher) {
        ASSERT_TRUE(process.Start({NUBI_VIRTUAL_DEVICE, "--api", "alsa", "--load", Start().string()}, Log()));
        ASSERT_TRUE(WaitFor([&] {
            return !NamedLike(Outputs(watcher), "Nubi Virtual Device In:").empty() &&
                   !NamedLike(Inputs(watcher), "Nubi Virtual Device Out:").empty();
        })) << Contents(Log());
    };
    RtMidiSystem watcher(RtMidiSystem::Api::Alsa, "Nubi Test Watcher");
    auto first = std::make_unique<RtMidiSystem>(RtMidiSystem::Api::Alsa, "Nubi Test Early Client");
    ASSERT_TRUE(first->OpenVirtualPorts("Out", "In", [](PackedMessage) {}));

    // The pair as a search stores it: the device's input client takes what
    // the editor sends, its output client sends the replies.
    std::optional<PortPair> saved;
    {
        jacktest::ChildProcess process;
        virtualDevice(process, watcher);
        saved = PortPair{NamedLike(Outputs(watcher), "Nubi Virtual Device In:"),
                         NamedLike(Inputs(watcher), "Nubi Virtual Device Out:")};
        process.Stop();
    }
    ASSERT_FALSE(saved->Output.empty() || saved->Input.empty());
    first.reset();  // its client number goes free

    jacktest::ChildProcess process;
    virtualDevice(process, watcher);
    alsatest::PortListener through;
    ASSERT_TRUE(through.Connected());
    RtMidiSystem midi(RtMidiSystem::Api::Alsa);
    const std::string now = NamedLike(Outputs(midi), "Nubi Virtual Device In:");
    ASSERT_FALSE(now.empty());
    EXPECT_NE(ClientNumber(now), ClientNumber(saved->Output)) << now << " / " << saved->Output;

    DeviceLink link(midi);
    link.LoadPair = [&] { return saved; };
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    EXPECT_EQ(FromBuffer(buffer), Expected());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(through.Received(), 0);
    EXPECT_EQ(Count(Contents(Log()), "Answered an identify request."), 1) << Contents(Log());
}

// Between commands: away, the device does not exist; back, the same link
// finds it and transfers exactly.
TEST_F(AlsaLink, TheDeviceUnpluggedBetweenCommandsIsFoundWhenBack) {
    StartDevice();
    RtMidiSystem midi(RtMidiSystem::Api::Alsa);
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);

    ASSERT_TRUE(alsatest::Control("unplug"));
    EXPECT_EQ(link.DetectDevice(IdentifyAnswer), 1);
    ASSERT_TRUE(alsatest::Control("plug"));
    ASSERT_TRUE(WaitFor([&] { return Contents(Log()).find("is back") != std::string::npos; })) << Contents(Log());
    WriteAndReadBack(link, Pattern(11, 2), Log());
}

// Pulled out in the middle of a read or a write: the transfer fails, and
// once the device is back the same link, with no restart, finds it and
// transfers exactly.
class AlsaUnplugDuring : public AlsaLink, public testing::WithParamInterface<bool> {};

TEST_P(AlsaUnplugDuring, ATransferFailsAndTheNextOneSucceeds) {
    const bool writing = GetParam();
    StartDevice();
    RtMidiSystem midi(RtMidiSystem::Api::Alsa);
    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);

    // The read takes about half a second here, the write three: pull the
    // cable a little way in, once the transfer has moved some bytes.
    std::atomic<int> percent{0};
    link.Progress = [&](bool, int now) { percent = now; };
    std::atomic<bool> unplugged{false};
    std::thread cable([&] {
        WaitFor([&] { return percent.load() >= 20; });
        unplugged = alsatest::Control("unplug");
    });
    TransferBuffer buffer{};
    const int result = writing ? link.WriteDeviceData(DeviceImageSize, ToBuffer(Pattern(3, 1)))
                               : link.ReadDeviceData(DeviceImageSize, buffer);
    cable.join();
    ASSERT_TRUE(unplugged);
    EXPECT_EQ(result, 1) << "the transfer went on without the device";
    link.Progress = [](bool, int) {};

    ASSERT_TRUE(alsatest::Control("plug"));
    ASSERT_TRUE(WaitFor([&] { return Contents(Log()).find("is back") != std::string::npos; })) << Contents(Log());
    WriteAndReadBack(link, Pattern(5, 9), Log());
}

INSTANTIATE_TEST_SUITE_P(ReadOrWrite, AlsaUnplugDuring, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Write" : "Read"; });

}  // namespace
}  // namespace nubi
