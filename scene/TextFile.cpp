/*
 * Both readers gather pieces into a string, stop one byte past TextFileLimit and report failure as
 * FileError, testing for a read error before the size.
 */
#include "scene/TextFile.h"

#include "scene/FileCalls.h"
#include "scene/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace nubi {

static_assert(TextFileLimit == 4 * 1024 * 1024, "the reason of TooLargeCode names 4 MB");

std::string ReadSmallTextFile(const std::filesystem::path& path) {
    // Cleared so that an older error is not reported as this one; EIO stands in when errno stays
    // 0.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(FileCalls::System().Open(path, OpenMode::Read), &std::fclose);
    if (!file) throw FileError(errno != 0 ? errno : EIO, path);
    // Read in pieces up to one byte past the limit: a size from the file
    // system is no bound (files under /proc say 0).
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    errno = 0;
    // With exactly 4194304 bytes held, one more is requested: getting it proves the file too
    // large, getting 0 accepts it.
    while (text.size() <= TextFileLimit &&
           (got = std::fread(buffer, 1, std::min(sizeof buffer, TextFileLimit + 1 - text.size()), file.get())) > 0)
        text.append(buffer, got);
    if (std::ferror(file.get())) throw FileError(errno != 0 ? errno : EIO, path);
    if (text.size() > TextFileLimit) throw FileError(FileErrorText(TooLargeCode), TooLargeCode, path);
    return text;
}

std::string ReadSmallTextStream(std::istream& in, const std::filesystem::path& name) {
    std::string text;
    char buffer[65536];
    while (text.size() <= TextFileLimit && in) {
        in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, TextFileLimit + 1 - text.size())));
        // The last, short read sets failbit too, yet gcount() still counts its bytes; hence only
        // bad() means an error below.
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw FileError(EIO, name);
    if (text.size() > TextFileLimit) throw FileError(FileErrorText(TooLargeCode), TooLargeCode, name);
    return text;
}

}  // namespace nubi
