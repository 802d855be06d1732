/*
 * Keeps one output and one input port name between runs as two key=value lines. SavePair writes
 * them to the path PairFile picks, and LoadPair gives a pair only when both names are there and
 * not empty. An empty path, PairFile's answer when neither environment variable helps, makes
 * saving do nothing and loading find nothing.
 */
#include "tools/nubi/PairStore.h"

#include "scene/LineList.h"
#include "tools/nubi/Output.h"

#include <cstdlib>
#include <string_view>

namespace nubi::cli {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view OutputKey = "output=";
constexpr std::string_view InputKey = "input=";
}  // namespace

fs::path PairFile() {
    fs::path base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".config";
    } else {
        return {};
    }
    return base / "pavox-nubi" / "nubi-ports";
}

std::optional<PortPair> LoadPair(const fs::path& file) {
    if (file.empty()) return std::nullopt;
    try {
        const LineList lines = LineList::FromFile(file);
        PortPair pair;
        for (const std::string& line : lines.Lines()) {
            // Other lines are skipped, and a key that comes twice keeps its last value.
            if (line.starts_with(OutputKey)) pair.Output = line.substr(OutputKey.size());
            if (line.starts_with(InputKey)) pair.Input = line.substr(InputKey.size());
        }
        if (pair.Output.empty() || pair.Input.empty()) return std::nullopt;
        return pair;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SavePair(const fs::path& file, const PortPair& pair) {
    if (file.empty()) return;
    try {
        // A folder that cannot be made is not reported here; the write below then throws and is
        // swallowed too.
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        WriteTextFile(std::string(OutputKey) + pair.Output + "\n" + std::string(InputKey) + pair.Input + "\n", file,
                      false);
    } catch (const std::exception&) {}
}

}  // namespace nubi::cli
