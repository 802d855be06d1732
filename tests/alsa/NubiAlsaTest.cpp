// nubi's device commands as whole processes with --api alsa, against
// nubi-virtual-device behind the VirMIDI card, Midi Through listed first.
#include "device/DeviceImage.h"
#include "tests/alsa/AlsaTestSupport.h"
#include "tests/cli/RunNubi.h"
#include "tests/device/JackTestSupport.h"
#include "tests/device/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace nubi::clitest {
namespace {

using alsatest::WaitFor;
using linktest::AsRead;

// Runs nubi as separate processes against a virtual device process that sits on the raw side of
// the VirMIDI card. SetUp makes sure the card is there, moves into the test's folder, writes the
// bank the device starts with and waits until the device is ready. The tests then judge nubi by
// exit status, output and files, and the device by its log and the bank it saves. The card
// outlives a test, so TearDown has to leave it plugged in for the next one.
class NubiOverAlsa : public NubiFolder {
protected:
    void SetUp() override {
        NubiFolder::SetUp();
        if (!fs::exists(alsatest::RawDevice(0))) {
            ASSERT_TRUE(alsatest::Control("reload 0"));
        }
        // The device keeps its backups in its working directory.
        home_ = fs::current_path();
        fs::current_path(folder_);
        WriteBankToFile(TypicalBank(), Path("a.nubi"));
        ASSERT_TRUE(device_.Start({NUBI_VIRTUAL_DEVICE, "--rawmidi", alsatest::RawDevice(0), "--load",
                                   Path("a.nubi").string(), "--save", Saved().string()},
                                  Path("device.log")));
        // The wait also ends when the process exits, so a device that dies at start fails here at
        // once; the second Running() tells the two endings apart.
        ASSERT_TRUE(WaitFor([&] {
                        return !device_.Running() || Contents(Path("device.log")).find("Waiting") != std::string::npos;
                    }) &&
                    device_.Running())
            << Contents(Path("device.log"));
    }
    void TearDown() override {
        device_.Stop();
        // home_ is still empty if SetUp gave up before storing it, since TearDown runs even then.
        if (!home_.empty()) fs::current_path(home_);
        NubiFolder::TearDown();
        // A test that stopped between unplug and plug leaves the card without its raw device.
        if (!fs::exists(alsatest::RawDevice(0))) alsatest::Control("plug");
    }

    fs::path Saved() const { return Path("saved-by-device.nubi"); }

    fs::path home_;
    jacktest::ChildProcess device_;
};

// `ports` only lists, Midi Through first; `find` probes and finds the card's client.
TEST_F(NubiOverAlsa, PortsListsMidiThroughFirstAndFindFindsTheCardsClient) {
    const Outcome ports = Nubi({"--api", "alsa", "ports"});
    ASSERT_EQ(ports.status, 0) << ports;
    EXPECT_NE(ports.out.find("MIDI system: ALSA"), std::string::npos) << ports;
    const auto through = ports.out.find("Midi Through:Midi Through Port-0 14:0");
    const auto card = ports.out.find("Virtual Raw MIDI 0-0:VirMIDI 0-0 16:0");
    ASSERT_NE(through, std::string::npos) << ports;
    EXPECT_LT(through, card) << ports;

    const Outcome found = Nubi({"--api", "alsa", "find"});
    ASSERT_EQ(found.status, 0) << found;
    // The whole output is compared, so an extra line, such as one for Midi Through, fails the
    // test.
    EXPECT_EQ(found.out,
              "output  Virtual Raw MIDI 0-0:VirMIDI 0-0 16:0\ninput   Virtual Raw MIDI 0-0:VirMIDI 0-0 16:0\n")
        << found;
}

TEST_F(NubiOverAlsa, ReadAndSendAreExactAndTheSecondRunLeavesMidiThroughAlone) {
    const Outcome read = Nubi({"--api", "alsa", "read", "got.nubi"});
    ASSERT_EQ(read.status, 0) << read;
    EXPECT_NE(read.err.find("Read data OK."), std::string::npos) << read;
    SceneBank got;
    ReadBankFromFile(got, Path("got.nubi"));
    EXPECT_TRUE(got == AsRead(TypicalBank()));

    // The pair is remembered: from now on Midi Through hears nothing.
    alsatest::PortListener through;
    // A listener that never connected would also count 0 messages, and the last check would prove
    // nothing.
    ASSERT_TRUE(through.Connected());
    SceneBank changed = TypicalBank();
    changed[2].KonbCCNumber[2] = 74;
    SetName(changed[4], "ENCORE");
    WriteBankToFile(changed, Path("b.nubi"));
    const Outcome sent = Nubi({"--api", "alsa", "send", "b.nubi"});
    ASSERT_EQ(sent.status, 0) << sent;
    EXPECT_NE(sent.err.find("Send data OK."), std::string::npos) << sent;
    // nubi and the device are separate processes, so the file may not be there yet when nubi
    // exits.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Saved()); })) << Contents(Path("device.log"));
    SceneBank saved;
    ReadBankFromFile(saved, Saved());
    EXPECT_TRUE(saved == AsRead(changed));
    // Silence cannot be waited for with a condition; the pause gives a late message time to be
    // counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(through.Received(), 0);
}

TEST_F(NubiOverAlsa, AnUnpluggedDeviceDoesNotExistAndIsFoundWhenBack) {
    ASSERT_EQ(Nubi({"--api", "alsa", "read", "first.nubi"}).status, 0);
    ASSERT_TRUE(alsatest::Control("unplug"));
    const Outcome away = Nubi({"--api", "alsa", "read", "away.nubi"});
    EXPECT_EQ(away.status, 2) << away;
    EXPECT_NE(away.err.find("Pavox Nubi Device is not exist."), std::string::npos) << away;
    EXPECT_FALSE(fs::exists(Path("away.nubi")));

    ASSERT_TRUE(alsatest::Control("plug"));
    // The device process ran on through the unplugging and has to notice the port again before
    // nubi can reach it.
    ASSERT_TRUE(WaitFor([&] { return Contents(Path("device.log")).find("is back") != std::string::npos; }));
    const Outcome back = Nubi({"--api", "alsa", "read", "back.nubi"});
    ASSERT_EQ(back.status, 0) << back;
    EXPECT_EQ(Contents(Path("back.nubi")), Contents(Path("first.nubi")));
}

}  // namespace
}  // namespace nubi::clitest
