// The device link through RtMidi and a real JACK server (run through
// scripts/with-jack.sh), against nubi-virtual-device in its own process.
#include "device/DeviceImage.h"
#include "device/DeviceLink.h"
#include "device/ProtocolMessages.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/SceneFile.h"
#include "tests/device/JackBystander.h"
#include "tests/device/JackTestSupport.h"
#include "tests/device/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace nubi {
namespace {

namespace fs = std::filesystem;
using jacktest::WaitFor;

using namespace linktest;

bool HasPort(int count, const std::function<std::string(int)>& name, const std::string& prefix) {
    for (int i = 0; i < count; ++i)
        if (name(i).rfind(prefix, 0) == 0) return true;
    return false;
}

class JackLink : public testing::Test {
protected:
    void SetUp() override {
        if (!jacktest::UnderHarness()) GTEST_SKIP() << "run through scripts/with-jack.sh";
        folder_ = fs::temp_directory_path() / ("nubi-jack-link-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Starts the virtual device and waits until the editor's side lists its ports.
    void StartDevice(RtMidiSystem& midi, const fs::path& load, const fs::path& save) {
        ASSERT_TRUE(device_.Start(
            {NUBI_VIRTUAL_DEVICE, "--api", "jack", "--load", load.string(), "--save", save.string()}, Log()));
        const bool listed = WaitFor([&] {
            return !device_.Running() ||
                   (HasPort(
                        midi.OutputCount(), [&](int i) { return midi.OutputName(i); }, "Nubi Virtual Device") &&
                    HasPort(
                        midi.InputCount(), [&](int i) { return midi.InputName(i); }, "Nubi Virtual Device"));
        });
        ASSERT_TRUE(listed && device_.Running()) << Contents(Log());
    }

    fs::path Log() const { return folder_ / "device.log"; }

    fs::path folder_;
    jacktest::ChildProcess device_;
};

TEST_F(JackLink, FindsTheDeviceAmongOtherPortsThenWritesAndReadsBack) {
    SceneBank startBank;
    UnpackDeviceImage(Pattern(7, 3), startBank);
    const fs::path start = folder_ / "start.nubi";
    const fs::path saved = folder_ / "saved.nubi";
    WriteBankToFile(startBank, start);

    // Ports that never answer, listed before the device's: the search must
    // go past them.
    auto bystander = std::make_unique<RtMidiSystem>(RtMidiSystem::Api::Jack, "Nubi Test Bystander");
    ASSERT_TRUE(bystander->OpenVirtualPorts("Out", "In", [](PackedMessage) {}));

    RtMidiSystem midi(RtMidiSystem::Api::Jack);
    ASSERT_EQ(midi.CurrentApi(), RtMidiSystem::Api::Jack);
    StartDevice(midi, start, saved);
    ASSERT_EQ(midi.OutputCount(), 2);
    ASSERT_EQ(midi.InputCount(), 2);
    ASSERT_EQ(midi.OutputName(0).rfind("Nubi Test Bystander", 0), 0u);

    DeviceLink link(midi);
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    EXPECT_EQ(FromBuffer(buffer), ImageOf(startBank)) << "the image read is not the one the device loaded";

    // Between commands the bystander leaves and the port numbers shift.
    bystander.reset();
    const Image sent = Pattern(13, 5);
    ASSERT_NO_FATAL_FAILURE(WriteAndReadBack(link, sent, Log()));

    // The device saves what it received once it has acknowledged the write.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(saved); })) << Contents(Log());
    SceneBank savedBank;
    ReadBankFromFile(savedBank, saved);
    SceneBank sentBank;
    UnpackDeviceImage(sent, sentBank);
    EXPECT_TRUE(savedBank == sentBank) << "the saved scene file does not hold the image written";

    const int status = device_.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << Contents(Log());
    const std::string log = Contents(Log());
    for (const char* line : {"Answered an identify request.", "Read: the editor has read the image.",
                             "Written: the editor has sent a new image.", "Saved the scenes to", "Stopped."})
        EXPECT_NE(log.find(line), std::string::npos) << "missing \"" << line << "\" in:\n" << log;
}

// A through port that echoes and a program that stays silent, both listed
// before the device: the first search goes past them; once the pair is
// known, a new link (as after a restart) sends them nothing at all.
TEST_F(JackLink, BystandersGetNothingOnceTheDeviceIsKnown) {
    const fs::path start = folder_ / "start.nubi";
    WriteBankToFile(SceneBank{}, start);
    jacktest::Bystander echo("Nubi Test Echo", true);
    jacktest::Bystander silent("Nubi Test Silent", false);
    ASSERT_TRUE(echo.Opened() && silent.Opened());

    std::optional<PortPair> remembered;
    {
        RtMidiSystem midi(RtMidiSystem::Api::Jack);
        StartDevice(midi, start, folder_ / "saved.nubi");
        ASSERT_EQ(midi.OutputCount(), 3);
        DeviceLink link(midi);
        link.SavePair = [&](const PortPair& pair) { remembered = pair; };
        ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
        ASSERT_TRUE(remembered.has_value());
        EXPECT_EQ(remembered->Output.rfind("Nubi Virtual Device", 0), 0u) << remembered->Output;
        TransferBuffer buffer{};
        EXPECT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
        EXPECT_GT(echo.Received() + silent.Received(), 0);  // the first search went past them
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    echo.Clear();
    silent.Clear();
    RtMidiSystem midi(RtMidiSystem::Api::Jack);
    DeviceLink link(midi);
    link.LoadPair = [&] { return remembered; };
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    TransferBuffer buffer{};
    ASSERT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    ASSERT_EQ(link.WriteDeviceData(DeviceImageSize, buffer), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(echo.Received(), 0);
    EXPECT_EQ(silent.Received(), 0);
}

// A JACK server of the test's own, which it can stop and start again.
class RestartableServer {
public:
    explicit RestartableServer(std::string name, fs::path log) : name_(std::move(name)), log_(std::move(log)) {}

    bool Start() {
        if (!server_.Start({"/usr/bin/jackd", "-n", name_, "-S", "-d", "dummy", "-r", "48000", "-p", "32"}, log_))
            return false;
        return WaitFor([] { return RtMidiSystem::JackAnswers(); });
    }
    void Stop() {
        server_.Stop();
        WaitFor([] { return !RtMidiSystem::JackAnswers(); });
    }

private:
    std::string name_;
    fs::path log_;
    jacktest::ChildProcess server_;
};

// After the MIDI server was restarted the old connection has no ports: the
// link opens the MIDI system afresh and finds the device again.
TEST_F(JackLink, FindsTheDeviceAgainAfterTheServerRestarted) {
    const std::string harness = std::getenv("JACK_DEFAULT_SERVER");
    const std::string name = "nubi-restart-" + std::to_string(getpid());
    setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    RestartableServer server(name, folder_ / "server.log");
    if (!server.Start()) {
        setenv("JACK_DEFAULT_SERVER", harness.c_str(), 1);
        // JACK allows a handful of servers per machine, all programs together.
        if (Contents(folder_ / "server.log").find("Too many servers") != std::string::npos)
            GTEST_SKIP() << "no room for a second JACK server on this machine";
        FAIL() << Contents(folder_ / "server.log");
    }
    const fs::path start = folder_ / "start.nubi";
    SceneBank bank;
    UnpackDeviceImage(Pattern(5, 1), bank);
    WriteBankToFile(bank, start);

    RtMidiSystem midi(RtMidiSystem::Api::Jack);
    DeviceLink link(midi);
    {
        RtMidiSystem watcher(RtMidiSystem::Api::Jack, "Nubi Watcher");
        StartDevice(watcher, start, folder_ / "saved.nubi");
    }
    ASSERT_EQ(link.DetectDevice(IdentifyAnswer), 0);

    device_.Stop();
    server.Stop();
    ASSERT_TRUE(server.Start()) << Contents(folder_ / "server.log");
    {
        RtMidiSystem watcher(RtMidiSystem::Api::Jack, "Nubi Watcher");
        StartDevice(watcher, start, folder_ / "saved.nubi");
    }
    EXPECT_EQ(link.DetectDevice(IdentifyAnswer), 0);
    TransferBuffer buffer{};
    EXPECT_EQ(link.ReadDeviceData(DeviceImageSize, buffer), 0);
    EXPECT_EQ(FromBuffer(buffer), ImageOf(bank));

    device_.Stop();
    server.Stop();
    setenv("JACK_DEFAULT_SERVER", harness.c_str(), 1);
}

}  // namespace
}  // namespace nubi
