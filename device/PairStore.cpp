/*
 * Keeps the names of one output and one input port in a small text file. Load tries that file
 * first; only when it holds no whole pair does it turn to the older places, and what it finds
 * there it writes back through Save.
 */
#include "device/PairStore.h"

#include "scene/SceneFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace nubi {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view OutputKey = "output=";
constexpr std::string_view InputKey = "input=";
// nubi kept the pair here before the editor and nubi shared one.
constexpr const char* NubiOldFile = "nubi-ports";

std::optional<PortPair> Read(const fs::path& file) {
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    PortPair pair;
    std::string line;
    while (std::getline(in, line)) {
        // The file is read in binary mode, so a line ending in CR LF still carries its CR, which
        // would become part of the port name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with(OutputKey)) pair.Output = line.substr(OutputKey.size());
        if (line.starts_with(InputKey)) pair.Input = line.substr(InputKey.size());
    }
    // Half a pair is no pair; Save refuses the same case.
    if (pair.Output.empty() || pair.Input.empty()) return std::nullopt;
    return pair;
}

}  // namespace

fs::path PairStore::DefaultFile() {
    fs::path base;
#if defined(_WIN32)
    if (const char* appData = std::getenv("APPDATA"); appData && *appData) base = appData;
#else
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".config";
    }
#endif
    if (base.empty()) return {};
    return base / "pavox-nubi" / "device-ports";
}

PairStore::PairStore(fs::path file) : file_(std::move(file)) {}

std::optional<PortPair> PairStore::Load(const Older& older, const std::function<void()>& forget) const {
    if (std::optional<PortPair> pair = Read(file_)) return pair;
    // With no file to save to, the older pair is used but `forget` is not called, or the pair
    // would be lost.
    if (file_.empty()) return older ? older() : std::nullopt;
    const fs::path nubiFile = file_.parent_path() / NubiOldFile;
    std::optional<PortPair> taken = Read(nubiFile);
    std::error_code ignored;
    if (taken) fs::remove(nubiFile, ignored);
    if (older) {
        if (std::optional<PortPair> pair = older()) {
            // nubi's own old file wins when both places hold a pair; the other place is told to
            // forget its pair all the same.
            taken = taken ? taken : pair;
            if (forget) forget();
        }
    }
    if (taken) Save(*taken);
    return taken;
}

void PairStore::Save(const PortPair& pair) const {
    if (file_.empty() || pair.Output.empty() || pair.Input.empty()) return;
    try {
        std::error_code ignored;
        fs::create_directories(file_.parent_path(), ignored);
        const std::string text =
            std::string(OutputKey) + pair.Output + "\n" + std::string(InputKey) + pair.Input + "\n";
        ReplaceFileContent({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, file_, false);
    } catch (const std::exception&) {}
}

}  // namespace nubi
