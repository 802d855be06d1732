#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nubi::cli {

// Exit statuses.
constexpr int Success = 0;
constexpr int Differs = 1;  // a difference, a failed check, a device that does not answer
constexpr int Failed = 2;   // a usage error or a failure

// A failure the user is told about in one line; the command ends with Failed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MidiApi { Automatic, Alsa, Jack };

struct Options {
    std::string port;                    // ports whose names contain this; empty: all
    std::optional<std::int32_t> length;  // overrides "SceneDataLen"
    bool quiet = false;
    MidiApi api = MidiApi::Automatic;
    std::vector<std::filesystem::path> dataFolders;  // where the start-up files are looked for
};

struct Streams {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;
};

// The word that names the device instead of a file.
constexpr const char* DeviceOperand = "device";

int Ports(const Options& options, Streams streams);
int Read(const Options& options, Streams streams, const std::filesystem::path& file, bool json);
int Send(const Options& options, Streams streams, const std::filesystem::path& file, bool verify);
int Show(const Options& options, Streams streams, const std::filesystem::path& file);
int Export(const Options& options, Streams streams, const std::filesystem::path& file,
           const std::optional<std::filesystem::path>& output);
int Import(const Options& options, Streams streams, const std::filesystem::path& file,
           const std::filesystem::path& output);
int Diff(const Options& options, Streams streams, const std::string& a, const std::string& b);
int Check(const Options& options, Streams streams, const std::filesystem::path& file);

}  // namespace nubi::cli
