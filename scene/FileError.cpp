#include "scene/FileError.h"

#include <cerrno>
#include <system_error>

namespace nubi {

namespace fs = std::filesystem;

namespace {

fs::path Absolute(const fs::path& path) {
    if (path.empty()) return path;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

}  // namespace

FileError::FileError(std::string reason, int code, const fs::path& path)
    : std::runtime_error(path.empty() ? reason : FileErrorMessage(reason, Absolute(path))),
      reason_(std::move(reason)),
      code_(code),
      path_(Absolute(path)) {}

FileError::FileError(int code, const fs::path& path) : FileError(FileErrorText(code), code, path) {}

std::string FileErrorText(int code) {
    switch (code) {
    case ReadBeyondEndCode: return "Read beyond end of file";
    case TooLargeCode: return "File too large (more than 4 MB)";
    // Named for what they are: "access denied" would send the user after permissions.
    case EISDIR: return "Is a folder, not a file";
    case NotRegularFileCode: return "Not a regular file";
    case ENOENT: return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
    case EILSEQ: return "Invalid filename";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY: return "File access denied";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return "Disk full";
    default: return "I/O error " + std::to_string(code);
    }
}

std::string Utf8Path(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string FileErrorMessage(const std::string& reason, const fs::path& path) {
    return reason + ".\n\"" + Utf8Path(path) + "\"";
}

}  // namespace nubi
