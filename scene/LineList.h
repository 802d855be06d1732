#pragma once

#include "scene/TextFile.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nubi {

// The lines of an 8-bit text file. CR, LF and CRLF end a line; a line end at
// the very end adds no empty line; no byte-order mark is recognised.
class LineList {
public:
    LineList() = default;
    explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    static LineList FromText(std::string_view text);

    static constexpr std::size_t FileSizeLimit = TextFileLimit;

    // Reads a regular file of at most FileSizeLimit bytes (ReadSmallTextFile).
    // Throws FileError with the system's reason and the path when it cannot
    // be read.
    static LineList FromFile(const std::filesystem::path& path);

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }

private:
    std::vector<std::string> lines_;
};

// Case-insensitive for the letters a..z only, as the files are 8-bit text.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace nubi
