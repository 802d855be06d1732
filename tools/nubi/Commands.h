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
constexpr int Differs = 1;  // a difference, a failed check, a device that does not answer `find`
constexpr int Failed = 2;   // a usage error or a failure

// A failure the user is told about in one line; the command ends with Failed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MidiApi { Automatic, Alsa, Jack };

// How a file read is taken: by its content, or as --format says.
enum class FileForm { ByContent, Scenes, Json };

struct Options {
    std::string port;                    // ports whose names contain this; empty: all
    std::optional<std::int32_t> length;  // overrides "SceneDataLen"
    bool quiet = false;
    MidiApi api = MidiApi::Automatic;
    FileForm form = FileForm::ByContent;
    bool backup = false;                             // NAME.BAK beside a replaced file
    std::vector<std::filesystem::path> dataFolders;  // where the start-up files are looked for
};

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal;
};

// The word that names the device instead of a file, and the one that names
// standard input (or output, for what a command writes).
constexpr const char* DeviceOperand = "device";
constexpr const char* StandardStream = "-";

// The JSON Schema of the JSON form, installed beside the start-up files.
constexpr const char* SchemaFileName = "nubi-scenes.schema.json";

int Ports(const Options& options, Streams streams, bool json);
int Find(const Options& options, Streams streams);
int Read(const Options& options, Streams streams, const std::string& file, bool json);
int Send(const Options& options, Streams streams, const std::string& file, bool verify);
int Show(const Options& options, Streams streams, const std::string& file);
int Export(const Options& options, Streams streams, const std::string& file, const std::optional<std::string>& output);
int Import(const Options& options, Streams streams, const std::string& file, const std::string& output);
int Diff(const Options& options, Streams streams, const std::string& a, const std::string& b);
int Check(const Options& options, Streams streams, const std::string& file, bool rangesOnly);
int New(const Options& options, Streams streams, const std::string& file, bool json);
int Schema(const Options& options, Streams streams, const std::string& output);

}  // namespace nubi::cli
