#include "scene/LineList.h"

#include "scene/FileCalls.h"
#include "scene/FileError.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace nubi {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

LineList LineList::FromText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, pos - start));
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return LineList(std::move(lines));
}

static_assert(LineList::FileSizeLimit == 4 * 1024 * 1024, "the reason of TooLargeCode names 4 MB");

LineList LineList::FromFile(const std::filesystem::path& path) {
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(FileCalls::System().Open(path, OpenMode::Read), &std::fclose);
    if (!file) throw FileError(errno != 0 ? errno : EIO, path);
    // Read in pieces up to one byte past the limit: a size from the file
    // system is no bound (files under /proc say 0).
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    errno = 0;
    while (text.size() <= FileSizeLimit && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    if (std::ferror(file.get())) throw FileError(errno != 0 ? errno : EIO, path);
    if (text.size() > FileSizeLimit) throw FileError(FileErrorText(TooLargeCode), TooLargeCode, path);
    return FromText(text);
}

}  // namespace nubi
