#pragma once

#include "SceneRecord.h"

#include <filesystem>
#include <optional>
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

    // Throws FileError with the system's reason when the file cannot be read.
    static LineList FromFile(const std::filesystem::path& path);

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }

private:
    std::vector<std::string> lines_;
};

// DefPara.ini: key=value lines.
class DefaultParams : public LineList {
public:
    using LineList::LineList;
    DefaultParams(LineList lines) : LineList(std::move(lines)) {}

    // The text after the first "=" of the first line whose text before that
    // "=" equals `key` ignoring case; empty when no line matches.
    std::string_view Value(std::string_view key) const;

    // "SceneDataLen", trimmed of blanks and control characters; 1012 otherwise.
    std::int32_t SceneDataLen() const;
};

constexpr std::int32_t DefaultSceneDataLen = 1012;

// NotePara.ini: line n names note n.
class NoteNames : public LineList {
public:
    using LineList::LineList;
    NoteNames(LineList lines) : LineList(std::move(lines)) {}

    // Line `number`, or nullopt beyond the list.
    std::optional<std::string_view> NameOf(int number) const;

    // The first line equal to `name` ignoring case, or -1. Not trimmed.
    int NumberOf(std::string_view name) const;
};

// Fills all four scenes from the defaults, as the key table says.
void LoadDefaultScenes(SceneBank& bank, const DefaultParams& params);

// Case-insensitive for the letters a..z only, as the files are 8-bit text.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace nubi
