#pragma once

#include "scene/Translatable.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace nubi {

// A failed file step. Reason() is the user's text ("File not found", "Read
// beyond end of file", ...); what() adds the file's path when there is one;
// Code() is the system error, or one of the codes below.
class FileError : public std::runtime_error {
public:
    FileError(std::string reason, int code, const std::filesystem::path& path = {});
    // The reason for a system error number (errno).
    FileError(int code, const std::filesystem::path& path);

    const std::string& Reason() const { return reason_; }
    int Code() const { return code_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::string reason_;
    int code_;
    std::filesystem::path path_;
};

constexpr int ReadBeyondEndCode = -1;   // not a system error: the file ended early
constexpr int TooLargeCode = -2;        // a start-up file beyond the size the editor reads
constexpr int NotRegularFileCode = -3;  // a FIFO, socket or device where a file was wanted

// The user's text for a system error number (errno) or one of the codes
// above; `words` is the window's lookup, the files and nubi keep English.
std::string FileErrorText(int code, SceneTranslator words = nullptr);

// The reason, its full stop, and the path in quotes on a line of its own, so
// the error report adds no full stop after the path. UTF-8.
std::string FileErrorMessage(const std::string& reason, const std::filesystem::path& path);

// A path as UTF-8 text, whatever the platform's narrow encoding is.
std::string Utf8Path(const std::filesystem::path& path);

}  // namespace nubi
