#include "tools/nubi/Output.h"

#include "scene/FileCalls.h"
#include "scene/FileError.h"
#include "scene/LineList.h"
#include "scene/SceneFile.h"
#include "scene/TextFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nubi::cli {

namespace fs = std::filesystem;

void PrintTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<std::string>>& rows, std::string_view indent) {
    std::vector<std::size_t> widths(header.size(), 0);
    const auto measure = [&](const std::vector<std::string>& row) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    };
    measure(header);
    for (const auto& row : rows) measure(row);
    const auto print = [&](const std::vector<std::string>& row) {
        std::string line(indent);
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line.append(widths[i] - row[i].size() + 2, ' ');
        }
        out << line << '\n';
    };
    print(header);
    for (const auto& row : rows) print(row);
}

void ProgressBar::Show(bool visible, int percent) {
    if (!enabled_) return;
    if (!visible) {
        if (shown_ >= 0) out_ << '\r' << std::string(label_.size() + 30, ' ') << '\r' << std::flush;
        shown_ = -1;
        return;
    }
    if (percent == shown_) return;
    shown_ = percent;
    constexpr int Width = 20;
    const int filled = std::clamp(percent, 0, 100) * Width / 100;
    out_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(Width - filled), '.') << "] " << percent << "%" << std::flush;
}

namespace {

[[noreturn]] void Fail(int code) { throw FileError(FileErrorText(code), code); }

}  // namespace

void WriteTextFile(const std::string& text, const fs::path& file, bool backup) {
    ReplaceFileContent({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, file, backup);
}

// A regular file gets the scene files' checks (at most 4 MB); a pipe or a
// FIFO, as process substitution and scripts hand over, is read to its end
// with the same cap, and one that no program writes to reads as empty
// rather than being waited on. A device or a socket is refused.
std::string ReadTextFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) Fail(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) {
        const bool regular = S_ISREG(status.st_mode);
        const int error = S_ISDIR(status.st_mode) ? EISDIR : NotRegularFileCode;
        ::close(fd);
        if (regular) return ReadSmallTextFile(file);
        Fail(error);
    }
    std::string text;
    std::array<char, 65536> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) {
            // A writer is there but has sent nothing yet.
            pollfd wait{fd, POLLIN, 0};
            ::poll(&wait, 1, -1);
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            Fail(error);
        }
        if (got == 0) break;
        text.append(chunk.data(), static_cast<std::size_t>(got));
        if (text.size() > TextFileLimit) {
            ::close(fd);
            Fail(TooLargeCode);
        }
    }
    ::close(fd);
    return text;
}

std::string FileReason(int code, const std::string& reason, const fs::path& file) {
    if (code != ENOENT) return reason;
    // The outermost folder of the path that is not there.
    std::error_code ignored;
    fs::path missing;
    for (fs::path folder = file.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder, ignored)) break;
        missing = folder;
    }
    if (missing.empty()) return reason;
    return reason + "; there is no folder \"" + missing.string() + "\"";
}

void CheckOutputPath(const fs::path& file) {
    std::error_code ignored;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, ignored)) throw FileError(FileErrorText(ENOENT), ENOENT, file);
    const fs::file_status status = fs::status(file, ignored);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) Fail(fs::is_directory(status) ? EISDIR : NotRegularFileCode);
        if (const int error = CheckWritable(file)) Fail(error);
    }
    // A new file, or the temporary file of a replace, is made in the folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) Fail(errno);
}

}  // namespace nubi::cli
