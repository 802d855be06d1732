/*
 * Checks that RtMidiSystem stays quiet and usable on a machine where no MIDI system answers. The
 * environment is pointed at a JACK server name that nobody serves before anything is constructed,
 * and the output streams are captured around the calls. One test drives a whole object's life for
 * each requested API, the other asks the static probes alone. Where an ALSA sequencer exists, the
 * cases that would reach it are skipped.
 */
#include "device/rtmidi/RtMidiSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

namespace nubi {
namespace {

using Api = RtMidiSystem::Api;

}  // namespace

// This stands outside the unnamed namespace because GoogleTest finds it by argument-dependent
// lookup, which searches the namespace of the enum's class.
void PrintTo(RtMidiSystem::Api api, std::ostream* out) { *out << RtMidiSystem::ApiName(api); }

namespace {

// No sequencer device and a JACK server name that nobody serves: the state of
// a machine without MIDI. The test process must not start a server either.
class NoMidi : public testing::TestWithParam<Api> {
protected:
    void SetUp() override {
        if (std::filesystem::exists("/dev/snd/seq") && GetParam() != Api::Jack)
            GTEST_SKIP() << "this machine has an ALSA sequencer";
        setenv("JACK_DEFAULT_SERVER", "nubi-no-such-server", 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
    }
};

TEST_P(NoMidi, HasNoPortsPrintsNothingAndDoesNotThrow) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::unique_ptr<RtMidiSystem> midi;
    // These starting values are all wrong answers, so a call that never ran cannot pass the checks
    // below.
    Api api = Api::Automatic;
    int outputs = -1;
    int inputs = -1;
    bool anything = true;
    // The chain of calls goes on only while each one returns false, so a single success stops it
    // and leaves anything true. The reset is inside so that the destructor, too, is covered by the
    // capture and the no-throw check.
    EXPECT_NO_THROW({
        midi = std::make_unique<RtMidiSystem>(GetParam());
        api = midi->CurrentApi();
        outputs = midi->OutputCount();
        inputs = midi->InputCount();
        anything = midi->OpenOutput(0) || midi->OpenInput(0, [](PackedMessage) {}) || midi->IsOutputOpen() ||
                   midi->IsInputOpen() || midi->Send(Pack(0x9C, 0x01, 0x02)) ||
                   midi->OpenVirtualPorts("Nubi Out", "Nubi In", [](PackedMessage) {});
        midi->CloseOutput();
        midi->CloseInput();
        midi.reset();
    });
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(api, Api::None);
    EXPECT_EQ(outputs, 0);
    EXPECT_EQ(inputs, 0);
    EXPECT_FALSE(anything);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

INSTANTIATE_TEST_SUITE_P(EveryApi, NoMidi, testing::Values(Api::Automatic, Api::Alsa, Api::Jack),
                         [](const testing::TestParamInfo<Api>& info) {
                             return std::string(info.param == Api::Automatic ? "Automatic"
                                                : info.param == Api::Alsa    ? "Alsa"
                                                                             : "Jack");
                         });

TEST(NoMidiProbe, NeitherAlsaNorJackAnswers) {
    if (std::filesystem::exists("/dev/snd/seq")) GTEST_SKIP() << "this machine has an ALSA sequencer";
    setenv("JACK_DEFAULT_SERVER", "nubi-no-such-server", 1);
    setenv("JACK_NO_START_SERVER", "1", 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RtMidiSystem::AlsaAnswers());
    EXPECT_FALSE(RtMidiSystem::JackAnswers());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace nubi
