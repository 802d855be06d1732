#pragma once

#include <stdexcept>
#include <string>

namespace nubi {

// A failed file step. The message is what the user sees ("File not found",
// "Read beyond end of file", ...); `code` is the system error, 0 if none.
class FileError : public std::runtime_error {
public:
    FileError(std::string message, int code) : std::runtime_error(std::move(message)), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

constexpr int ReadBeyondEndCode = -1;  // not a system error: the file ended early

// The user's text for a system error number (errno).
std::string FileErrorText(int code);

}  // namespace nubi
