#include "tools/nubi/Output.h"

#include "scene/FileError.h"
#include "scene/SceneFile.h"
#include "scene/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace nubi::cli {

namespace fs = std::filesystem;

void PrintTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, std::string_view indent) {
    std::vector<std::size_t> widths(header.size(), 0);
    const auto measure = [&](const std::vector<std::string>& row) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    };
    measure(header);
    for (const auto& row : rows) measure(row);
    const auto print = [&](const std::vector<std::string>& row) {
        std::string line(indent);
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line.append(widths[i] - row[i].size() + 2, ' ');
        }
        out << line << '\n';
    };
    print(header);
    for (const auto& row : rows) print(row);
}

void ProgressBar::Show(bool visible, int percent) {
    if (!enabled_) return;
    if (!visible) {
        if (shown_ >= 0) out_ << '\r' << std::string(label_.size() + 30, ' ') << '\r' << std::flush;
        shown_ = -1;
        return;
    }
    if (percent == shown_) return;
    shown_ = percent;
    constexpr int Width = 20;
    const int filled = std::clamp(percent, 0, 100) * Width / 100;
    out_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(Width - filled), '.') << "] " << percent << "%" << std::flush;
}

void WriteTextFile(const std::string& text, const fs::path& file, bool backup) {
    ReplaceFileContent({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, file, backup);
}

// The scene files' checks: a regular file (a FIFO is refused, not waited
// on) of at most 4 MB.
std::string ReadTextFile(const fs::path& file) { return ReadSmallTextFile(file); }

}  // namespace nubi::cli
