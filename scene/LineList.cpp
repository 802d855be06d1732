/*
 * Splits text into lines in one scan, and compares strings byte by byte with ASCII letters folded,
 * independent of the locale.
 */
#include "scene/LineList.h"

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
            // CRLF is stepped over as one line end; otherwise its LF would add an empty line.
            pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    // Keeps a last line without a line end: "a\r\n\nb" gives "a", "" and "b".
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return LineList(std::move(lines));
}

LineList LineList::FromFile(const std::filesystem::path& path) { return FromText(ReadSmallTextFile(path)); }

}  // namespace nubi
