#include "scene/SceneFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

namespace nubi {

namespace fs = std::filesystem;

fs::path BackupName(const fs::path& file) {
    fs::path::string_type name = file.filename().native();
    const std::size_t dot = name.rfind(fs::path::value_type('.'));
    if (dot != fs::path::string_type::npos) name.erase(dot);
    return fs::path(name) += ".BAK";
}

fs::path TemporaryName(const fs::path& target) {
    fs::path name = ".";
    name += target.filename();
    name += ".saving";
    return target.parent_path() / name;
}

namespace {

using FileImage = std::array<std::uint8_t, SceneFileSize>;

[[noreturn]] void Fail(int code, const fs::path& file) { throw FileError(code, file); }

int LastError(int fallback) { return errno != 0 ? errno : fallback; }

FileImage ImageOf(const SceneBank& bank) {
    FileImage content{};
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const RecordImage image = ToImage(bank[scene]);
        std::copy(image.begin(), image.end(),
                  content.begin() + static_cast<std::ptrdiff_t>((scene - 1) * SceneRecordSize));
    }
    return content;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Writes all of `size` bytes to an open file, forces them to the medium and
// closes it; returns 0 or the first failure.
int WriteAll(std::FILE* out, const std::uint8_t* data, std::size_t size, FileCalls& calls) {
    errno = 0;
    const bool written = calls.Write(data, size, out) == size;
    const int writeError = written ? 0 : LastError(ENOSPC);
    errno = 0;
    const bool synced = written && calls.Sync(out);
    const int syncError = synced ? 0 : LastError(ENOSPC);
    errno = 0;
    const bool closed = calls.Close(out) == 0;
    const int closeError = closed ? 0 : LastError(EIO);
    if (!written) return writeError;
    if (!synced) return syncError;
    return closeError;
}

// A copy of `from` under the new name `to`, with its permissions; 0 or the failure.
int CopyFile(const fs::path& from, const fs::path& to, FileCalls& calls) {
    errno = 0;
    std::FILE* in = calls.Open(from, OpenMode::Read);
    if (!in) return LastError(EIO);
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk{};
    errno = 0;
    for (std::size_t got; (got = calls.Read(chunk.data(), chunk.size(), in)) > 0;)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    const int readError = std::ferror(in) ? LastError(EIO) : 0;
    calls.Close(in);
    if (readError) return readError;

    errno = 0;
    std::FILE* out = calls.Open(to, OpenMode::CreateNew);
    if (!out) return LastError(EIO);
    int error = CopyAttributes(out, from);
    if (error == 0) {
        error = WriteAll(out, bytes.data(), bytes.size(), calls);
    } else {
        calls.Close(out);
    }
    if (error != 0) RemoveQuietly(to);
    return error;
}

// The old file keeps its content under the backup name; 0 when that name
// exists, or the failure. `made` tells whether this call made the backup.
int MakeBackup(const fs::path& target, const fs::path& backup, FileCalls& calls, bool& made) {
    made = false;
    std::error_code ignored;
    // Also a dangling link of that name counts as taken, and is not followed.
    if (fs::exists(fs::symlink_status(backup, ignored))) return 0;
    int error = calls.Link(target, backup);
    if (error == EEXIST) return 0;
    // Another file system, or one without hard links: a copy does as well.
    if (error != 0) error = CopyFile(target, backup, calls);
    if (error != 0) return error;
    made = true;
    // The backup is an extra: a folder that cannot be synced does not stop the save.
    (void)calls.SyncFolder(fs::absolute(backup, ignored).parent_path());
    return 0;
}

}  // namespace

void WriteBankToFile(const SceneBank& bank, const fs::path& file, FileCalls& calls) {
    const FileImage content = ImageOf(bank);
    ReplaceFileContent(content, file, true, calls);
}

void ReplaceFileContent(std::span<const std::uint8_t> content, const fs::path& file, bool backup, FileCalls& calls) {
    fs::path target;
    if (const int error = FollowLinks(file, target)) Fail(error, file);

    std::error_code statusError;
    const fs::file_status status = fs::symlink_status(target, statusError);
    const bool exists = fs::exists(status);
    // A folder, FIFO or device is no scene file: never moved, written or waited on.
    if (exists && !fs::is_regular_file(status)) Fail(fs::is_directory(status) ? EISDIR : EACCES, file);
    if (exists) {
        if (const int error = CheckWritable(target)) Fail(error, file);
    }

    const fs::path temporary = TemporaryName(target);
    RemoveQuietly(temporary);
    errno = 0;
    std::FILE* out = calls.Open(temporary, OpenMode::CreateNew);
    if (!out) Fail(LastError(EIO), file);
    int error = exists ? CopyAttributes(out, target) : 0;
    if (error == 0) {
        error = WriteAll(out, content.data(), content.size(), calls);
    } else {
        calls.Close(out);
    }
    if (error != 0) {
        RemoveQuietly(temporary);
        Fail(error, file);
    }

    // The old file is backed up only now that the new content is safe, and
    // without ever taking the name away from it.
    bool backedUp = false;
    const fs::path backupName = BackupName(file);
    if (exists && backup) {
        if (const int backupError = MakeBackup(target, backupName, calls, backedUp)) {
            RemoveQuietly(temporary);
            Fail(backupError, backupName);
        }
    }

    if (const int renameError = calls.Rename(temporary, target)) {
        if (backedUp) RemoveQuietly(backupName);
        RemoveQuietly(temporary);
        Fail(renameError, file);
    }
    if (const int syncError = calls.SyncFolder(target.parent_path())) Fail(syncError, file);
}

void ReadBankFromFile(SceneBank& bank, const fs::path& file, FileCalls& calls) {
    errno = 0;
    std::FILE* in = calls.Open(file, OpenMode::Read);
    if (!in) Fail(LastError(EIO), file);

    // The whole file first: a file that ends early changes no scene.
    FileImage content{};
    std::size_t got = 0;
    errno = 0;
    while (got < content.size()) {
        const std::size_t part = calls.Read(content.data() + got, content.size() - got, in);
        if (part == 0) break;
        got += part;
    }
    const int readError = std::ferror(in) ? LastError(EIO) : 0;
    errno = 0;
    const int closeError = calls.Close(in) == 0 ? 0 : LastError(EIO);
    if (readError != 0) Fail(readError, file);
    if (got < content.size()) Fail(ReadBeyondEndCode, file);
    if (closeError != 0) Fail(closeError, file);

    for (int scene = 1; scene <= SceneCount; ++scene) {
        RecordImage image{};
        const auto start = content.begin() + static_cast<std::ptrdiff_t>((scene - 1) * SceneRecordSize);
        std::copy(start, start + static_cast<std::ptrdiff_t>(SceneRecordSize), image.begin());
        bank[scene] = FromImage(image);
    }
}

}  // namespace nubi
