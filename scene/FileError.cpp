/*
 * Builds the exception and the user-facing text for a failed file operation. A FileError made from
 * a code alone takes its reason from FileErrorText and then delegates to the constructor that
 * accepts a reason. That one joins reason and absolute path for what(), and also keeps reason,
 * code and path separately.
 */
#include "scene/FileError.h"

#include <cerrno>
#include <system_error>

namespace nubi {

namespace fs = std::filesystem;

namespace {

fs::path Absolute(const fs::path& path) {
    // An empty path stays empty, which tells the constructor to leave the path out of the message.
    if (path.empty()) return path;
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // If the path cannot be made absolute, the name as given is reported, so the original error is
    // not replaced by a second one.
    return error ? path : absolute;
}

}  // namespace

// The base class is initialised before the members, so the message is built from reason before
// reason_ moves it away.
FileError::FileError(std::string reason, int code, const fs::path& path)
    : std::runtime_error(path.empty() ? reason : FileErrorMessage(reason, Absolute(path))),
      reason_(std::move(reason)),
      code_(code),
      path_(Absolute(path)) {}

FileError::FileError(int code, const fs::path& path) : FileError(FileErrorText(code), code, path) {}

std::string FileErrorText(int code, SceneTranslator words) {
    const auto text = [words](const char* english) { return Translated(words, english); };
    switch (code) {
    case ReadBeyondEndCode: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "Read beyond end of file"));
    case TooLargeCode: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "File too large (more than 4 MB)"));
    // Named for what they are: "access denied" would send the user after permissions.
    case EISDIR: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "Is a folder, not a file"));
    case NotRegularFileCode: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "Not a regular file"));
    case ENOENT: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "File not found"));
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
    case EILSEQ: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "Invalid filename"));
    case EMFILE:
    case ENFILE: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "Too many open files"));
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "File access denied"));
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return text(NUBI_TRANSLATE_NOOP("nubi::Scene", "Disk full"));
    // Codes without a wording of their own keep their number, so 5 reads "I/O error 5" in English.
    default: return FillIn(text(NUBI_TRANSLATE_NOOP("nubi::Scene", "I/O error %1")), {std::to_string(code)});
    }
}

std::string Utf8Path(const fs::path& path) {
    // u8string gives UTF-8 on every platform, but in char8_t units, hence the copy into a plain
    // string.
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string FileErrorMessage(const std::string& reason, const fs::path& path) {
    return reason + ".\n\"" + Utf8Path(path) + "\"";
}

}  // namespace nubi
