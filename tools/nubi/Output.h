#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace nubi::cli {

// Columns aligned by their widest cell, two spaces apart.
void PrintTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, std::string_view indent = "");

// The transfer's progress on one terminal line, redrawn in place; nothing at
// all when `enabled` is false (stderr is no terminal, or --quiet).
class ProgressBar {
public:
    ProgressBar(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}
    void SetLabel(std::string label) { label_ = std::move(label); }
    void Show(bool visible, int percent);

private:
    std::ostream& out_;
    bool enabled_;
    std::string label_;
    int shown_ = -1;
};

// Replaces `file` with `text` exactly as a scene file is replaced (backup
// only when `backup` is set). Throws FileError.
void WriteTextFile(const std::string& text, const std::filesystem::path& file, bool backup = true);

// The whole content of a file, also of a pipe or FIFO (process
// substitution), up to 4 MB. Throws FileError.
std::string ReadTextFile(const std::filesystem::path& file);

// The reason of a file error, with the folder that is missing when a path
// names a folder that does not exist: "File not found; there is no folder
// "backups"".
std::string FileReason(int code, const std::string& reason, const std::filesystem::path& file);

// Throws FileError when `file` cannot be written: its folder is missing or
// not writable, or it exists and is no regular file that may be written.
void CheckOutputPath(const std::filesystem::path& file);

}  // namespace nubi::cli
