/*
 * Turns the bytes of a raw MIDI device file into packed short messages and writes packed messages
 * back as bytes. Run reads and feeds each byte to a MidiByteParser, while Send may write from
 * another thread; they share the descriptor under fdMutex_, where -1 means the device is away.
 * Open must succeed first if the caller wants a reason for failure, since Run retries silently. On
 * Windows opening and sending just report failure.
 */
#include "tools/virtual-device/RawMidiPort.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

namespace nubi {
namespace {

// Data bytes that follow a status byte; -1 for system exclusive.
int DataBytes(std::uint8_t status) {
    // 0xC0 to 0xDF carry one data byte, the other channel messages two: 0xC5 & 0xE0 is 0xC0, so 1,
    // while 0x90 & 0xE0 is 0x80, so 2. Data bytes below 0x80 also give 2, so callers must rule
    // them out themselves.
    if (status < 0xF0) return (status & 0xE0) == 0xC0 ? 1 : 2;
    switch (status) {
    case 0xF0: return -1;
    case 0xF1:
    case 0xF3: return 1;
    case 0xF2: return 2;
    default: return 0;
    }
}

// How often a device that went away is looked for again.
constexpr auto ReopenInterval = std::chrono::milliseconds(20);

}  // namespace

std::optional<PackedMessage> MidiByteParser::Take(std::uint8_t byte) {
    if (byte >= 0xF8) return Pack(byte, 0, 0);  // real time: anywhere, alone
    if (byte & 0x80) {
        // A status byte below F8 ends system exclusive and drops a half-collected message.
        sysex_ = false;
        have_ = 0;
        if (byte == 0xF7) {
            status_ = 0;
            return std::nullopt;
        }
        const int needs = DataBytes(byte);
        if (needs < 0) {
            sysex_ = true;
            status_ = 0;
            return std::nullopt;
        }
        if (needs == 0) {
            status_ = 0;
            return Pack(byte, 0, 0);
        }
        status_ = byte;
        return std::nullopt;
    }
    if (sysex_ || status_ == 0) return std::nullopt;  // stray data byte
    data_[have_++] = byte;
    // The status survives a completed channel message, so 90 3C 40 3E 40 gives two messages, the
    // second without a status byte of its own.
    if (have_ < DataBytes(status_)) return std::nullopt;
    const PackedMessage message = Pack(status_, data_[0], have_ > 1 ? data_[1] : 0);
    have_ = 0;
    // Running status holds for channel messages only.
    if (status_ >= 0xF0) status_ = 0;
    return message;
}

#if defined(_WIN32)

// Windows has no raw MIDI device files.
RawMidiPort::~RawMidiPort() = default;

bool RawMidiPort::Open(std::string& error) {
    error = "raw MIDI devices are a Linux feature";
    return false;
}

void RawMidiPort::Run(const std::atomic<bool>&, const std::function<void(PackedMessage)>&,
                      const std::function<void(bool)>&) {}

bool RawMidiPort::Send(PackedMessage) { return false; }

#else

RawMidiPort::~RawMidiPort() {
    const std::lock_guard lock(fdMutex_);
    if (fd_ >= 0) close(fd_);
}

bool RawMidiPort::Open(std::string& error) {
    // Non-blocking, so a full or empty kernel buffer shows up as EAGAIN and the waiting is left to
    // poll with its time limit.
    const int fd = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const std::lock_guard lock(fdMutex_);
    fd_ = fd;
    return true;
}

void RawMidiPort::Run(const std::atomic<bool>& stop, const std::function<void(PackedMessage)>& received,
                      const std::function<void(bool)>& connected) {
    MidiByteParser parser;
    while (!stop) {
        int fd = -1;
        {
            const std::lock_guard lock(fdMutex_);
            // The copy lets poll and read work without the lock, so Send is not held up. It stays
            // valid because only this loop closes the descriptor while running.
            fd = fd_;
        }
        if (fd < 0) {
            std::this_thread::sleep_for(ReopenInterval);
            const int again = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (again < 0) continue;
            {
                const std::lock_guard lock(fdMutex_);
                fd_ = again;
            }
            // A message cut off when the device went away must not be completed by bytes that
            // arrive after its return.
            parser = MidiByteParser();
            connected(true);
            continue;
        }
        pollfd watch{fd, POLLIN, 0};
        // The 100 ms limit bounds how long a set `stop` goes unnoticed on a silent device.
        const int ready = poll(&watch, 1, 100);
        if (ready < 0 && errno == EINTR) continue;
        std::uint8_t bytes[256];
        static_assert(sizeof bytes == 256, "readChunk_ is its size");
        ssize_t count = 0;
        bool gone = ready < 0;
        if (ready > 0) {
            count = read(fd, bytes, readChunk_);
            if (count < 0) {
                gone = errno != EAGAIN && errno != EINTR;
            } else if (count == 0) {
                // A read of nothing counts as a loss only if poll flagged an error or hang-up too.
                gone = (watch.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
            }
        }
        if (gone) {
            // Closed at once: the card cannot go away while the file is open.
            {
                // Closing and resetting under one lock keeps Send from writing to a closed or
                // reused descriptor number.
                const std::lock_guard lock(fdMutex_);
                close(fd_);
                fd_ = -1;
            }
            connected(false);
            continue;
        }
        for (ssize_t i = 0; i < count; ++i)
            if (const auto message = parser.Take(bytes[i])) received(*message);
    }
}

bool RawMidiPort::Send(PackedMessage message) {
    const std::uint8_t status = static_cast<std::uint8_t>(message);
    const int needs = DataBytes(status);
    // System exclusive does not fit a packed message, and a data byte cannot start one.
    if (status < 0x80 || needs < 0) return false;
    const std::uint8_t bytes[3] = {status, static_cast<std::uint8_t>(message >> 8),
                                   static_cast<std::uint8_t>(message >> 16)};
    const auto length = static_cast<std::size_t>(1 + needs);
    // Held for the whole message, so that the bytes of two senders cannot mix, even when a write
    // takes only part of them.
    const std::lock_guard lock(fdMutex_);
    if (fd_ < 0) return false;
    std::size_t done = 0;
    while (done < length) {
        const ssize_t wrote = write(fd_, bytes + done, length - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno == EAGAIN) {
            // The kernel's buffer is full: wait for room, briefly.
            pollfd watch{fd_, POLLOUT, 0};
            if (poll(&watch, 1, 100) <= 0) return false;
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

#endif

}  // namespace nubi
