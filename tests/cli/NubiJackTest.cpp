// The device commands of nubi as whole processes, over a private JACK server
// (run through scripts/with-jack.sh), against nubi-virtual-device.
#include "device/DeviceImage.h"
#include "device/DeviceLock.h"
#include "device/rtmidi/RtMidiSystem.h"
#include "scene/DefaultParams.h"
#include "tests/cli/RunNubi.h"
#include "tests/device/JackTestSupport.h"
#include "tests/device/LinkTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace nubi::clitest {
namespace {

using jacktest::WaitFor;
using linktest::AsRead;

// Only the start of a port name is compared with this, so whatever the MIDI system appends after
// it does not matter.
constexpr const char* DevicePorts = "Nubi Virtual Device";

// True once the device shows both an output and an input. One of them alone is not enough, because
// nubi needs a pair to talk over.
bool Listed(MidiSystem& midi) {
    // `name` is a template parameter because the two callers pass lambdas of different types. The
    // loop asks for names by index, so the count and the names come from the same direction.
    const auto has = [](int count, auto name) {
        for (int i = 0; i < count; ++i)
            if (name(i).rfind(DevicePorts, 0) == 0) return true;
        return false;
    };
    return has(midi.OutputCount(), [&](int i) { return midi.OutputName(i); }) &&
           has(midi.InputCount(), [&](int i) { return midi.InputName(i); });
}

// Every test gets a folder with a.nubi in it but no running device. Each test body starts its own,
// since the faults and the loaded scenes have to be chosen on the command line.
class NubiOverJack : public NubiFolder {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so no folder is made and the test body does not
        // run.
        if (!jacktest::UnderHarness()) GTEST_SKIP() << "run through scripts/with-jack.sh";
        NubiFolder::SetUp();
        // This has to follow the base SetUp, which sets the folder that Path() builds on.
        WriteBankToFile(TypicalBank(), Path("a.nubi"));
    }

    // The virtual device holding the scenes of a.nubi, saving what it is sent.
    void StartDevice(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments{NUBI_VIRTUAL_DEVICE,     "--api",  "jack",          "--load",
                                           Path("a.nubi").string(), "--save", Saved().string()};
        // Extra options go after the fixed ones, so a test can add faults but still gets the load
        // and save files.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        ASSERT_TRUE(device_.Start(arguments, Path("device.log")));
        RtMidiSystem midi(RtMidiSystem::Api::Jack, "Nubi Test Watcher");
        // The wait ends early if the device dies, and the second Running() then turns that into a
        // failure that shows the device's log. Without the first condition a crash at startup
        // would use up the whole timeout.
        ASSERT_TRUE(WaitFor([&] { return !device_.Running() || Listed(midi); }) && device_.Running())
            << Contents(Path("device.log"));
    }

    // The device writes this file after a transfer, so tests take its existence as the sign that a
    // send has arrived and been stored.
    fs::path Saved() const { return Path("saved-by-device.nubi"); }

    jacktest::ChildProcess device_;
};

TEST_F(NubiOverJack, ReadWritesTheDevicesScenesInEitherForm) {
    StartDevice();
    const Outcome run = Nubi({"read", "got.nubi"});
    ASSERT_EQ(run.status, 0) << run;
    // Messages go to standard error even when the scenes go to a file. That keeps standard output
    // free for the bank itself, as "read -" needs.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Read data OK."), std::string::npos) << run;
    SceneBank got;
    ReadBankFromFile(got, Path("got.nubi"));
    EXPECT_TRUE(got == AsRead(TypicalBank()));

    // A .json name alone asks for the JSON form.
    const Outcome json = Nubi({"--quiet", "read", "got.json"});
    ASSERT_EQ(json.status, 0) << json;
    EXPECT_EQ(json.err, "");
    // Importing the JSON brings both forms back to the same file format, so they can be compared
    // byte for byte. A setting that the JSON form dropped or altered would show up here.
    ASSERT_EQ(Nubi({"import", "got.json", "-o", "again.nubi"}).status, 0);
    EXPECT_EQ(Contents(Path("again.nubi")), Contents(Path("got.nubi")));
}

// As a device out of its box holds factory scenes, the virtual device holds
// the default scenes unless told otherwise.
TEST_F(NubiOverJack, TheVirtualDeviceStartsWithTheDefaultScenes) {
    // StartDevice() is not used here because it always passes --load, which would replace the
    // default scenes.
    ASSERT_TRUE(device_.Start({NUBI_VIRTUAL_DEVICE, "--api", "jack"}, Path("device.log")));
    RtMidiSystem midi(RtMidiSystem::Api::Jack, "Nubi Test Watcher");
    ASSERT_TRUE(WaitFor([&] { return !device_.Running() || Listed(midi); }) && device_.Running());
    const Outcome run = Nubi({"read", "factory.nubi"});
    ASSERT_EQ(run.status, 0) << run;
    SceneBank defaults;
    // The expected scenes are built from the DefPara.ini next to the virtual device program, not
    // from values repeated in the test.
    LoadDefaultScenes(defaults,
                      DefaultParams(LineList::FromFile(fs::path(NUBI_VIRTUAL_DEVICE).parent_path() / "DefPara.ini")));
    SceneBank got;
    ReadBankFromFile(got, Path("factory.nubi"));
    EXPECT_TRUE(got == AsRead(defaults));
    // Two blank banks would also compare equal, so this makes sure that the defaults really hold
    // something.
    EXPECT_NE(NameOf(got[1]), "");
}

TEST_F(NubiOverJack, SendVerifiesAndDiffComparesWithTheDevice) {
    StartDevice();
    SceneBank changed = TypicalBank();
    // Scenes are indexed from 1 but knobs from 0, so this is Knob-3 of scene 2. TypicalBank()
    // gives it 20 + 2 = 22, which is the old value in the table below.
    changed[2].KonbCCNumber[2] = 74;
    SetName(changed[4], "ENCORE");
    WriteBankToFile(changed, Path("b.nubi"));

    const Outcome sent = Nubi({"send", "b.nubi"});
    ASSERT_EQ(sent.status, 0) << sent;
    EXPECT_EQ(sent.out, "");
    EXPECT_NE(sent.err.find("Send data OK."), std::string::npos) << sent;
    // The device saves in its own process, so the file may appear only after nubi has exited.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Saved()); })) << Contents(Path("device.log"));
    SceneBank saved;
    ReadBankFromFile(saved, Saved());
    EXPECT_TRUE(saved == AsRead(changed));

    // Diff answers through its exit status as well: 0 for no differences, 1 for some.
    const Outcome same = Nubi({"diff", "b.nubi", "device"});
    EXPECT_EQ(same.status, 0) << same;
    EXPECT_NE(same.err.find("No differences."), std::string::npos) << same;

    // The value columns follow the order of the arguments, so here the device's new values stand
    // on the left and those of a.nubi on the right.
    const Outcome differs = Nubi({"diff", "device", "a.nubi"});
    EXPECT_EQ(differs.status, 1) << differs;
    EXPECT_EQ(differs.out,
              "Scene  Control  Setting     device    a.nubi\n"
              "2      Knob-3   CC Number   74        22\n"
              "4      Common   Scene Name  \"ENCORE\"  \"LIVE4\"\n");
}

TEST_F(NubiOverJack, ADeviceThatStoresAByteWronglyFailsTheVerify) {
    StartDevice({"--fault", "corrupt-write"});
    const Outcome run = Nubi({"send", "a.nubi"});
    EXPECT_EQ(run.status, 1) << run;
    // TypicalBank() gives every key an ON value of 100, and the faulty device keeps 101 for the
    // sixth key of scene 1. Exactly one row proves that the other settings survived the transfer.
    EXPECT_EQ(run.out,
              "Scene  Control  Setting   sent  device\n"
              "1      Key-6    ON Value  100   101\n");
    EXPECT_NE(run.err.find("Send data failed: 1 setting differs on the device."), std::string::npos) << run;
    // The success message must wait for the read-back. Printed right after the write, it would
    // stand beside the failure.
    EXPECT_EQ(run.err.find("Send data OK."), std::string::npos) << run;

    // Without the read-back nobody notices, and nubi says so.
    const Outcome unverified = Nubi({"send", "--no-verify", "a.nubi"});
    EXPECT_EQ(unverified.status, 0) << unverified;
    EXPECT_NE(unverified.err.find("nubi: sent, not checked"), std::string::npos) << unverified;
    // This looks for a bare "OK", so no wording of success may slip into an unchecked send.
    EXPECT_EQ(unverified.err.find("OK"), std::string::npos) << unverified;
}

// A device storing what it got hears nothing for a while: the check waits
// for it. One that never listens again within the check's patience took the
// write all the same, so the send succeeds with a warning.
TEST_F(NubiOverJack, SendWaitsForADeviceThatStoresWhatItGot) {
    StartDevice({"--fault", "deaf-after-write"});
    const Outcome run = Nubi({"send", "a.nubi"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_NE(run.err.find("Send data OK."), std::string::npos) << run;
    // The absence of a warning shows that the read-back did take place after the wait and was not
    // given up.
    EXPECT_EQ(run.err.find("warning"), std::string::npos) << run;
}

TEST_F(NubiOverJack, SendToADeviceThatIsDeafForLongSucceedsWithAWarning) {
    // Naming the fault twice makes the deaf time outlast the check's patience; once, as in the
    // test above, does not.
    StartDevice({"--fault", "deaf-after-write", "--fault", "deaf-after-write"});
    const Outcome run = Nubi({"send", "a.nubi"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_NE(run.err.find("Send data OK."), std::string::npos) << run;
    EXPECT_NE(run.err.find("warning: The scenes could not be read back for checking."), std::string::npos) << run;
}

// With a length below the image, only what was read is the device's: the
// settings past it are not compared, and nubi says how much was.
TEST_F(NubiOverJack, DiffWithAShortLengthComparesOnlyWhatWasRead) {
    StartDevice();
    // One change lies within the first 300 image bytes and two lie beyond them, so exactly one
    // difference may be reported. Each scene takes 1012 / 4 = 253 bytes, which puts the start of
    // scene 4 at 3 * 253 = 759.
    SceneBank changed = TypicalBank();
    changed[1].SceneMIDICh = 9;       // image byte 12
    changed[2].KonbCCNumber[2] = 74;  // image byte 408
    SetName(changed[4], "ENCORE");    // image bytes 759..770
    WriteBankToFile(changed, Path("b.nubi"));
    // The device may stand on either side of a diff, and the limit has to apply to the file on the
    // other side in both cases.
    for (const auto& order : {std::vector<std::string>{"b.nubi", "device"}, {"device", "b.nubi"}}) {
        const Outcome run = Nubi({"--length", "300", "diff", order[0], order[1]});
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_NE(run.out.find("Global MIDI Ch"), std::string::npos) << run;
        EXPECT_EQ(run.out.find("Knob-3"), std::string::npos) << run;
        EXPECT_EQ(run.out.find("ENCORE"), std::string::npos) << run;
        EXPECT_NE(run.err.find("only the first 300 of the device's 1012 bytes were read"), std::string::npos) << run;
        EXPECT_NE(run.err.find("1 difference."), std::string::npos) << run;
    }
}

// The first `length` image bytes of a read of TypicalBank(); the rest of the
// transfer buffer stays zero.
SceneBank ReadOfLength(std::size_t length) {
    // The cut is made in the packed image and not in the record's fields, because it can fall
    // inside a scene: 300 bytes are all 253 of scene 1 and the first 47 of scene 2.
    std::array<std::uint8_t, DeviceImageSize> image{};
    PackDeviceImage(TypicalBank(), image);
    // For a length of 50 this clears bytes 50 to 1011. `length` must not exceed DeviceImageSize,
    // or the range would begin past its end.
    std::fill(image.begin() + static_cast<std::ptrdiff_t>(length), image.end(), 0);
    SceneBank read;
    UnpackDeviceImage(image, read);
    return read;
}

TEST_F(NubiOverJack, TheLengthComesFromDefParaInTheWorkingFolderUnlessGiven) {
    StartDevice();
    // Nubi() runs the program in the test's folder, so this is the DefPara.ini it finds. The
    // blanks around 50 and the unrelated key before it check that the value is still picked out.
    WriteText(Path("DefPara.ini"), "SceneName1=X\nSceneDataLen= 50 \n");
    SceneBank got;
    const Outcome read = Nubi({"read", "short.nubi"});
    ASSERT_EQ(read.status, 0) << read;
    ReadBankFromFile(got, Path("short.nubi"));
    EXPECT_TRUE(got == ReadOfLength(50));
    EXPECT_NE(read.err.find("nubi: reading only 50 of the 1012 bytes of the device image (SceneDataLen in " +
                            Path("DefPara.ini").string() + ")"),
              std::string::npos)
        << read;

    // DefPara.ini still says 50 here, so getting 300 bytes shows that the option wins over the
    // file.
    const Outcome longer = Nubi({"--length", "300", "read", "longer.nubi"});
    ASSERT_EQ(longer.status, 0) << longer;
    ReadBankFromFile(got, Path("longer.nubi"));
    EXPECT_TRUE(got == ReadOfLength(300));
    EXPECT_NE(longer.err.find("nubi: reading only 300 of the 1012 bytes of the device image (--length)"),
              std::string::npos)
        << longer;
    // The same limit applies to sending, with a notice worded for that direction.
    const Outcome sent = Nubi({"--length", "300", "send", "--no-verify", "a.nubi"});
    EXPECT_EQ(sent.status, 0) << sent;
    EXPECT_NE(sent.err.find("nubi: sending only 300 of the 1012 bytes of the device image (--length)"),
              std::string::npos)
        << sent;
    // The whole image says nothing about its length.
    const Outcome whole = Nubi({"--length", "1012", "read", "whole.nubi"});
    EXPECT_EQ(whole.err.find("only"), std::string::npos) << whole;
}

// Its identify replies come after detection has sent more requests; those
// come late too and must not be taken for the transfer's replies.
TEST_F(NubiOverJack, ADeviceThatAnswersLateStillGivesExactTransfers) {
    StartDevice({"--fault", "late-identify"});
    const Outcome read = Nubi({"read", "got.nubi"});
    ASSERT_EQ(read.status, 0) << read;
    SceneBank got;
    ReadBankFromFile(got, Path("got.nubi"));
    EXPECT_TRUE(got == AsRead(TypicalBank()));

    SceneBank changed = TypicalBank();
    // This was 16 * 4 = 64 in the scenes the device was loaded with. A read-back of the old scenes
    // would therefore fail the verify.
    changed[3].PadCR[4] = 99;
    WriteBankToFile(changed, Path("b.nubi"));
    const Outcome sent = Nubi({"send", "b.nubi"});
    EXPECT_EQ(sent.status, 0) << sent;
    EXPECT_NE(sent.err.find("Send data OK."), std::string::npos) << sent;
}

TEST_F(NubiOverJack, PortsOnlyListsAndFindLooksAndRemembers) {
    StartDevice();
    // The fixture points XDG_CONFIG_HOME at "config" in the test's folder, so nubi's memory of the
    // ports starts out empty for each test.
    const fs::path pairFile = Path("config/pavox-nubi/device-ports");
    const Outcome ports = Nubi({"ports"});
    ASSERT_EQ(ports.status, 0) << ports;
    EXPECT_NE(ports.out.find("MIDI system: JACK"), std::string::npos) << ports;
    EXPECT_NE(ports.out.find("  0  Nubi Virtual Device"), std::string::npos) << ports;
    const Outcome listed = Nubi({"ports", "--json"});
    ASSERT_EQ(listed.status, 0) << listed;
    const auto doc = nlohmann::json::parse(listed.out);
    EXPECT_EQ(doc["api"], "JACK");
    EXPECT_EQ(doc["outputs"][0]["number"], 0);
    EXPECT_EQ(doc["outputs"][0]["name"].get<std::string>().rfind(DevicePorts, 0), 0u) << listed.out;
    EXPECT_TRUE(doc["remembered"].is_null());
    // Listing sent the device nothing and remembered nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Contents(Path("device.log")).find("Answered an identify request."), std::string::npos);
    EXPECT_FALSE(fs::exists(pairFile));

    const Outcome found = Nubi({"find"});
    ASSERT_EQ(found.status, 0) << found;
    // Output comes first and input on a line of its own. The file of remembered ports keeps the
    // same order.
    EXPECT_EQ(found.out.rfind("output  Nubi Virtual Device", 0), 0u) << found;
    EXPECT_NE(found.out.find("\ninput   Nubi Virtual Device"), std::string::npos) << found;
    EXPECT_NE(found.err.find("nubi: remembered in " + pairFile.string()), std::string::npos) << found;
    const std::string remembered = Contents(pairFile);
    EXPECT_EQ(remembered.rfind("output=Nubi Virtual Device", 0), 0u) << remembered;
    EXPECT_NE(remembered.find("\ninput=Nubi Virtual Device"), std::string::npos) << remembered;
    EXPECT_NE(Nubi({"ports"}).out.find("Remembered: output \"Nubi Virtual Device"), std::string::npos);

    // A name that matches no pair ends the command with status 2 before the target file is
    // created.
    const Outcome none = Nubi({"--port", "No Such Port", "read", "x.nubi"});
    EXPECT_EQ(none.status, 2) << none;
    EXPECT_NE(none.err.find("no MIDI output and input pair has \"No Such Port\""), std::string::npos) << none;
    EXPECT_FALSE(fs::exists(Path("x.nubi")));

    // Part of a port name is enough for --port, and the option may also follow the command.
    const Outcome named = Nubi({"read", "x.nubi", "--port", "Virtual Device"});
    EXPECT_EQ(named.status, 0) << named;
}

TEST_F(NubiOverJack, ARenameInTheJsonIsWhatTheDeviceShows) {
    StartDevice();
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    std::string text = Contents(Path("a.json"));
    // The searched text, quotes included, is 15 characters long: 6 for the quoted key, 2 for the
    // colon and blank, 7 for the quoted value. Only its first occurrence is replaced. If the
    // export ever wrote it differently, find() would give npos and replace() would throw.
    text.replace(text.find("\"name\": \"LIVE1\""), 15, "\"name\": \"X\"");
    WriteText(Path("live.json"), text);
    const Outcome sent = Nubi({"send", "live.json"});
    ASSERT_EQ(sent.status, 0) << sent;
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Saved()); })) << Contents(Path("device.log"));
    SceneBank saved;
    ReadBankFromFile(saved, Saved());
    // The explicit length keeps the zero bytes in the comparison. In a.nubi bytes 8 to 11 of this
    // name hold "TAIL", so a rename that wrote only the new letters would leave them on the
    // device.
    EXPECT_EQ(std::string(saved[1].SceneName.data(), 12), std::string("X\0\0\0\0\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(NameOf(saved[1]), "X");

    const Outcome same = Nubi({"diff", "live.json", "device"});
    EXPECT_EQ(same.status, 0) << same;
    const Outcome old = Nubi({"diff", "device", "a.nubi"});
    EXPECT_EQ(old.status, 1) << old;
    EXPECT_NE(old.out.find("1      Common   Scene Name  \"X\"     \"LIVE1\""), std::string::npos) << old;

    // A file with an older editor's rename: the device shows the bytes
    // behind the name too, and nubi says so.
    SceneBank renamed = TypicalBank();
    // Seven bytes go over "LIVE2" while the length says 4, so the name reads "LIVE" but the bytes
    // go on to "LIVEE 1".
    std::copy_n("LIVEE 1", 7, renamed[2].SceneName.begin());
    renamed[2].NameLength = 4;
    WriteBankToFile(renamed, Path("old-rename.nubi"));
    const Outcome warned = Nubi({"send", "--no-verify", "old-rename.nubi"});
    EXPECT_EQ(warned.status, 0) << warned;
    EXPECT_NE(warned.err.find("nubi: warning: old-rename.nubi: scene 2 is named \"LIVE\", but the device shows "
                              "\"LIVEE 1\""),
              std::string::npos)
        << warned;
    // The warning about the name is repeated here but does not count as a difference, so the
    // status stays 0.
    const Outcome compared = Nubi({"diff", "old-rename.nubi", "device"});
    EXPECT_EQ(compared.status, 0) << compared;
    EXPECT_NE(compared.err.find("scene 2 is named \"LIVE\", but the device shows \"LIVEE 1\""), std::string::npos)
        << compared;

    // To standard output, as a pipe would take it: what the last send left there.
    const Outcome read = Nubi({"read", "-"});
    ASSERT_EQ(read.status, 0) << read;
    SceneBank got;
    // ReadBankFromFile() takes a path, so the captured bytes go through a file. A single message
    // mixed into standard output would spoil the bank.
    WriteText(Path("read.nubi"), read.out);
    ReadBankFromFile(got, Path("read.nubi"));
    EXPECT_TRUE(got == AsRead(renamed));
}

// Two nubis at once: the second waits a moment, says the device is in use
// and sends nothing into the first one's transfer, which succeeds.
TEST_F(NubiOverJack, ASecondNubiSaysTheDeviceIsInUseAndLeavesTheFirstAlone) {
    StartDevice();
    WriteBankToFile(AsRead(TypicalBank()), Path("sent.nubi"));
    jacktest::ChildProcess first;
    // Nubi() would wait for the program to end, so the first one is started as a child process
    // that runs beside the test.
    ASSERT_TRUE(first.Start({NUBI_PROGRAM, "send", "--no-verify", Path("sent.nubi").string()}, Path("first.log")));
    // Held once the first nubi searches; its send lasts some three seconds.
    ASSERT_TRUE(WaitFor([&] {
        DeviceLock probe;
        return !first.Running() || !probe.Acquire(std::chrono::milliseconds(0));
    })) << Contents(Path("first.log"));
    // The wait also ends when the first nubi exits. In that case nobody would hold the device and
    // the second run would prove nothing.
    ASSERT_TRUE(first.Running()) << Contents(Path("first.log"));

    const Outcome second = Nubi({"read", "x.nubi"});
    EXPECT_EQ(second.status, 2) << second;
    EXPECT_NE(second.err.find("nubi: Pavox Nubi Device is not exist. The device is in use by another program."),
              std::string::npos)
        << second;
    EXPECT_FALSE(fs::exists(Path("x.nubi")));

    // The first nubi has to end by itself before Stop(), so that the status collected is that of a
    // finished send.
    ASSERT_TRUE(WaitFor([&] { return !first.Running(); }));
    const int status = first.Stop();
    // Stop() gives a raw wait status. WIFEXITED has to be checked first, since WEXITSTATUS means
    // nothing for a process ended by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Contents(Path("first.log"));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Saved()); }));
    SceneBank saved;
    ReadBankFromFile(saved, Saved());
    EXPECT_TRUE(saved == AsRead(TypicalBank()));

    // Once it is done the device is free again.
    const Outcome after = Nubi({"read", "x.nubi"});
    EXPECT_EQ(after.status, 0) << after;
}

// No StartDevice() here: the JACK server runs without a nubi device on it.
TEST_F(NubiOverJack, NoDeviceIsAFailureAndWritesNothing) {
    const Outcome read = Nubi({"read", "x.nubi"});
    EXPECT_EQ(read.status, 2) << read;
    EXPECT_NE(read.err.find("nubi: Pavox Nubi Device is not exist. No port answered: "), std::string::npos) << read;
    EXPECT_FALSE(fs::exists(Path("x.nubi")));

    const Outcome find = Nubi({"find"});
    // The same missing device gives status 1 from find but 2 from read. For find it is the answer
    // to the question, for read it is trouble.
    EXPECT_EQ(find.status, 1) << find;
    EXPECT_EQ(find.out, "");
    EXPECT_EQ(find.err.rfind("nubi: Pavox Nubi Device is not exist. No port answered: ", 0), 0u) << find;
}

}  // namespace
}  // namespace nubi::clitest
