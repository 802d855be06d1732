// RtMidiSystem on a real JACK server (run through scripts/with-jack.sh).
#include "device/rtmidi/RtMidiSystem.h"
#include "tests/device/JackTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace nubi {
namespace {

using jacktest::RawListener;
using jacktest::WaitFor;

class RtMidiJack : public testing::Test {
protected:
    // Without the harness the test is skipped, but under it a server that does not answer is a
    // failure, so a broken setup cannot pass unnoticed.
    void SetUp() override {
        if (!jacktest::UnderHarness()) GTEST_SKIP() << "run through scripts/with-jack.sh";
        ASSERT_TRUE(RtMidiSystem::JackAnswers());
    }
};

// A peer with a virtual port pair that answers every message with `answer`.
struct AnsweringPeer {
    // The callback keeps a pointer to this object and sends through its midi member, so a peer
    // must stay at its address while its ports are open.
    AnsweringPeer(const std::string& client, PackedMessage answer) : midi(RtMidiSystem::Api::Jack, client) {
        opened = midi.OpenVirtualPorts("Out", "In", [this, answer](PackedMessage) { midi.Send(answer); });
    }
    RtMidiSystem midi;
    bool opened = false;
};

// Port names begin with the client's name, so a prefix picks out a client's port. The first match
// wins, and -1 means that none is listed.
int IndexOf(const std::vector<std::string>& names, const std::string& prefix) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

// A name's position in the result is the number that OpenOutput takes; Inputs does the same for
// OpenInput.
std::vector<std::string> Outputs(RtMidiSystem& midi) {
    std::vector<std::string> names;
    for (int i = 0, n = midi.OutputCount(); i < n; ++i) names.push_back(midi.OutputName(i));
    return names;
}

std::vector<std::string> Inputs(RtMidiSystem& midi) {
    std::vector<std::string> names;
    for (int i = 0, n = midi.InputCount(); i < n; ++i) names.push_back(midi.InputName(i));
    return names;
}

// Opens the peer's pair and returns the first reply to one message, 0 if none.
PackedMessage RoundTrip(RtMidiSystem& editor, int output, int input) {
    // Zero can mean "no reply" because the peers' answers carry a status byte and are never 0. The
    // value is atomic since the callback may run on another thread.
    std::atomic<PackedMessage> reply{0};
    if (!editor.OpenOutput(output) || !editor.OpenInput(input, [&](PackedMessage m) { reply = m; })) return 0;
    editor.Send(Pack(0x90, 0x3C, 0x40));
    WaitFor([&] { return reply.load() != 0; });
    // The callback refers to the local reply, so the input must be closed before this function
    // returns.
    editor.CloseInput();
    return reply.load();
}

TEST_F(RtMidiJack, LeavesOwnPortsOutOfItsLists) {
    AnsweringPeer peer("Nubi Test Peer", Pack(0x90, 1, 0));
    ASSERT_TRUE(peer.opened);
    RtMidiSystem editor(RtMidiSystem::Api::Jack);
    ASSERT_EQ(editor.CurrentApi(), RtMidiSystem::Api::Jack);
    ASSERT_GE(IndexOf(Outputs(editor), "Nubi Test Peer"), 0);
    ASSERT_TRUE(editor.OpenOutput(IndexOf(Outputs(editor), "Nubi Test Peer")));
    ASSERT_TRUE(editor.OpenInput(IndexOf(Inputs(editor), "Nubi Test Peer"), [](PackedMessage) {}));

    // Someone else sees the editor's open ports ...
    RtMidiSystem observer(RtMidiSystem::Api::Jack, "Observer");
    EXPECT_GE(IndexOf(Outputs(observer), "Nubi Editor"), 0);
    EXPECT_GE(IndexOf(Inputs(observer), "Nubi Editor"), 0);
    // ... the editor itself does not.
    EXPECT_EQ(IndexOf(Outputs(editor), "Nubi Editor"), -1);
    EXPECT_EQ(IndexOf(Inputs(editor), "Nubi Editor"), -1);
    // The observer has opened no ports of its own, so the two lists differ by exactly the editor's
    // one port in each direction.
    EXPECT_EQ(editor.OutputCount(), observer.OutputCount() - 1);
    EXPECT_EQ(editor.InputCount(), observer.InputCount() - 1);
}

TEST_F(RtMidiJack, OpensTheListedPortAfterAnotherClientLeft) {
    // Held by pointer so that this peer can leave in the middle of the test while the second one
    // stays.
    auto first = std::make_unique<AnsweringPeer>("Nubi Test First", Pack(0x90, 1, 0));
    AnsweringPeer second("Nubi Test Second", Pack(0x90, 2, 0));
    ASSERT_TRUE(first->opened && second.opened);
    RtMidiSystem editor(RtMidiSystem::Api::Jack);
    const int firstOut = IndexOf(Outputs(editor), "Nubi Test First");
    const int firstIn = IndexOf(Inputs(editor), "Nubi Test First");
    const int secondOut = IndexOf(Outputs(editor), "Nubi Test Second");
    const int secondIn = IndexOf(Inputs(editor), "Nubi Test Second");
    // The peer that leaves must be listed ahead of the other. Otherwise its going would not shift
    // the later ports, and stale numbers would work by luck.
    ASSERT_LT(firstOut, secondOut);
    ASSERT_LT(firstIn, secondIn);

    // The numbers were handed out before the first peer left; they must
    // still mean the ports they named then.
    first.reset();
    // The answer's data byte 2 proves that the second peer replied. The first peer's numbers must
    // now fail instead of opening whatever port took their place.
    EXPECT_EQ(RoundTrip(editor, secondOut, secondIn), Pack(0x90, 2, 0));
    EXPECT_FALSE(editor.OpenOutput(firstOut));
    EXPECT_FALSE(editor.OpenInput(firstIn, [](PackedMessage) {}));
}

struct Outgoing {
    PackedMessage message;
    std::vector<unsigned char> bytes;  // empty: Send refuses it
};

void PrintTo(const Outgoing& outgoing, std::ostream* out) { *out << std::hex << "message 0x" << outgoing.message; }

class RtMidiJackSend : public RtMidiJack, public testing::WithParamInterface<Outgoing> {};

// A packed message always has room for two data bytes, so the length must follow from the status
// byte: Pack(0xC5, 0x07, 0x00) has to arrive as the two bytes C5 07, with no trailing zero.
TEST_P(RtMidiJackSend, SendsAShortMessageWithItsOwnLength) {
    RawListener listener("Nubi Test Listener");
    listener.Port().openVirtualPort("In");
    RtMidiSystem editor(RtMidiSystem::Api::Jack);
    ASSERT_TRUE(editor.OpenOutput(IndexOf(Outputs(editor), "Nubi Test Listener")));

    const Outgoing& outgoing = GetParam();
    EXPECT_EQ(editor.Send(outgoing.message), !outgoing.bytes.empty());
    // A note after it shows that everything before it has arrived.
    ASSERT_TRUE(editor.Send(Pack(0x80, 0x7F, 0x7F)));
    // For a refused message only the closing note is expected, which shows that nothing of it
    // reached the wire.
    std::vector<std::vector<unsigned char>> expected;
    if (!outgoing.bytes.empty()) expected.push_back(outgoing.bytes);
    expected.push_back({0x80, 0x7F, 0x7F});
    EXPECT_EQ(listener.WaitForCount(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RtMidiJackSend,
    testing::Values(Outgoing{Pack(0x90, 0x00, 0x00), {0x90, 0x00, 0x00}},
                    Outgoing{Pack(0x9C, 0x01, 0x02), {0x9C, 0x01, 0x02}},
                    Outgoing{Pack(0xC5, 0x07, 0x00), {0xC5, 0x07}}, Outgoing{Pack(0xD0, 0x40, 0x00), {0xD0, 0x40}},
                    Outgoing{Pack(0xE0, 0x00, 0x40), {0xE0, 0x00, 0x40}},
                    Outgoing{Pack(0xF2, 0x01, 0x02), {0xF2, 0x01, 0x02}},
                    Outgoing{Pack(0xF3, 0x05, 0x00), {0xF3, 0x05}}, Outgoing{Pack(0xF8, 0x00, 0x00), {0xF8}},
                    Outgoing{Pack(0xF0, 0x7E, 0x00), {}},  // sysex needs a long message
                    Outgoing{Pack(0xF7, 0x00, 0x00), {}}, Outgoing{Pack(0x3C, 0x40, 0x00), {}}));  // no status byte

TEST_F(RtMidiJack, DeliversShortMessagesPackedAndIgnoresSysexClockAndSensing) {
    // The source is a bare RtMidi output because RtMidiSystem's Send refuses sysex, which this
    // test needs to put on the wire.
    RtMidiOut source(RtMidi::UNIX_JACK, "Nubi Test Source");
    jacktest::QuietRtMidi(source);
    source.openVirtualPort("Out");
    RtMidiSystem editor(RtMidiSystem::Api::Jack);
    // The callback adds to the vector while the test thread polls it, so both take this lock.
    std::mutex mutex;
    std::vector<PackedMessage> received;
    ASSERT_TRUE(editor.OpenInput(IndexOf(Inputs(editor), "Nubi Test Source"), [&](PackedMessage m) {
        std::lock_guard lock(mutex);
        received.push_back(m);
    }));

    const std::vector<std::vector<unsigned char>> sent = {
        {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7},  // sysex
        {0xF8},                                // clock
        {0x90, 0x00, 0x00},
        {0xFE},  // active sensing
        {0xC3, 0x11},
        {0xFA},  // start: not a clock tick, kept
        {0x9C, 0x01, 0x05},
    };
    for (const auto& bytes : sent) source.sendMessage(&bytes);
    // Data bytes that a message lacks are packed as 0, so C3 11 becomes Pack(0xC3, 0x11, 0x00),
    // and the start message is just its status byte.
    const std::vector<PackedMessage> expected = {Pack(0x90, 0x00, 0x00), Pack(0xC3, 0x11, 0x00), 0xFA,
                                                 Pack(0x9C, 0x01, 0x05)};
    // Waiting for the last message sent is enough: messages keep their order, so anything let
    // through by mistake would already be in the vector ahead of it.
    WaitFor([&] {
        std::lock_guard lock(mutex);
        return !received.empty() && received.back() == expected.back();
    });
    // Closing the input first ends the callbacks, so the comparison can read the vector without
    // the lock.
    editor.CloseInput();
    EXPECT_EQ(received, expected);
    jacktest::CloseAndSettle(source);
}

}  // namespace
}  // namespace nubi
