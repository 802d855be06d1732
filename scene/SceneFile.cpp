#include "scene/SceneFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace nubi {

namespace fs = std::filesystem;

fs::path BackupName(const fs::path& file) {
    fs::path::string_type name = file.filename().native();
    const std::size_t dot = name.rfind(fs::path::value_type('.'));
    if (dot != fs::path::string_type::npos) name.erase(dot);
    return fs::path(name) += ".BAK";
}

constexpr std::string_view TemporaryPrefix = ".nubi-";
constexpr std::string_view TemporaryLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporaryLength = TemporaryPrefix.size() + 6;

bool IsTemporaryName(const fs::path& name) {
    const fs::path::string_type text = name.filename().native();
    if (text.size() != TemporaryLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = text[i];
        if (i < TemporaryPrefix.size() ? c != static_cast<fs::path::value_type>(TemporaryPrefix[i])
                                       : static_cast<std::uint32_t>(c) > 0x7f ||
                                             TemporaryLetters.find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    }
    return true;
}

std::array<std::uint8_t, SceneFileSize> SceneFileImage(const SceneBank& bank) {
    std::array<std::uint8_t, SceneFileSize> content{};
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const RecordImage image = ToImage(bank[scene]);
        std::copy(image.begin(), image.end(),
                  content.begin() + static_cast<std::ptrdiff_t>((scene - 1) * SceneRecordSize));
    }
    return content;
}

void BankFromSceneFileImage(std::span<const std::uint8_t, SceneFileSize> content, SceneBank& bank) {
    for (int scene = 1; scene <= SceneCount; ++scene)
        bank[scene] = FromImage(content.subspan((scene - 1) * SceneRecordSize).first<SceneRecordSize>());
}

namespace {

using FileImage = std::array<std::uint8_t, SceneFileSize>;

[[noreturn]] void Fail(int code, const fs::path& file) { throw FileError(code, file); }

int LastError(int fallback) { return errno != 0 ? errno : fallback; }

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

fs::path RandomTemporaryName() {
    // Seeded per thread from more than the clock: forked children and two
    // editors started together must not walk the same names.
    thread_local std::mt19937_64 random = [] {
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#ifdef _WIN32
        const auto process = static_cast<std::uint64_t>(::_getpid());
#else
        const auto process = static_cast<std::uint64_t>(::getpid());
#endif
        std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                           static_cast<unsigned>(process)};
        return std::mt19937_64(seed);
    }();
    std::string name(TemporaryPrefix);
    for (std::size_t i = name.size(); i < TemporaryLength; ++i)
        name += TemporaryLetters[random() % TemporaryLetters.size()];
    return name;
}

// A new temporary file in `folder` (the working directory when empty), made
// with O_EXCL so that no other save's file and no planted link is used.
std::FILE* CreateTemporary(const fs::path& folder, FileCalls& calls, fs::path& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder / RandomTemporaryName();
        errno = 0;
        if (std::FILE* file = calls.Open(name, OpenMode::CreateNew)) return file;
        if (errno != EEXIST) return nullptr;
    }
    errno = EEXIST;
    return nullptr;
}

// Temporary files of saves that were killed. Under the folder's lock no
// live save can be writing one, so all go; without it (a folder that cannot
// be locked, and Windows) only those no save has touched for ten minutes.
void RemoveLeftovers(const fs::path& folder, bool locked) {
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!IsTemporaryName(it->path())) continue;
        std::error_code ignored;
        const fs::file_type type = it->symlink_status(ignored).type();
        if (type != fs::file_type::regular && type != fs::file_type::symlink) continue;
        if (!locked && now - fs::last_write_time(it->path(), ignored) < std::chrono::minutes(10)) continue;
        RemoveQuietly(it->path());
    }
}

// Writes all of `size` bytes to an open file, cuts it there when `truncate`
// (a file written in place), forces them to the medium and closes it;
// returns 0 or the first failure.
int WriteAll(std::FILE* out, const std::uint8_t* data, std::size_t size, FileCalls& calls, bool truncate = false) {
    errno = 0;
    const bool written = calls.Write(data, size, out) == size;
    const int writeError = written ? 0 : LastError(ENOSPC);
    const int truncateError = written && truncate ? calls.Truncate(out, size) : 0;
    errno = 0;
    const bool synced = written && truncateError == 0 && calls.Sync(out);
    const int syncError = synced ? 0 : LastError(ENOSPC);
    errno = 0;
    const bool closed = calls.Close(out) == 0;
    const int closeError = closed ? 0 : LastError(EIO);
    if (!written) return writeError;
    if (truncateError) return truncateError;
    if (!synced) return syncError;
    return closeError;
}

// A complete copy of `from` under the new name `to`, with its permissions:
// written to a temporary name beside `to` and given that name only when
// complete, never replacing a file of that name. 0 or the failure.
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

    fs::path temporary;
    std::FILE* out = CreateTemporary(to.parent_path(), calls, temporary);
    if (!out) return LastError(EIO);
    int error = CopyAttributes(out, from);
    if (error == 0) {
        error = WriteAll(out, bytes.data(), bytes.size(), calls);
    } else {
        calls.Close(out);
    }
    if (error == 0) error = calls.RenameNoReplace(temporary, to);
    if (error != 0) RemoveQuietly(temporary);
    return error;
}

// The old file keeps its content under the backup name, unless that name is
// taken. Returns whether this call made the backup; a failure only means
// there is none. `copy`: a file about to be written in place needs a copy,
// not a second name.
bool MakeBackup(const fs::path& target, const fs::path& backup, FileCalls& calls, bool copy = false) {
    std::error_code ignored;
    // Also a dangling link of that name counts as taken, and is not followed.
    if (fs::exists(fs::symlink_status(backup, ignored))) return false;
    int error = copy ? EXDEV : calls.Link(target, backup);
    // Another file system, or one without hard links: a copy does as well.
    if (error == EXDEV || error == EPERM || error == ENOTSUP || error == EMLINK || error == ENOSYS)
        error = CopyFile(target, backup, calls);
    if (error != 0) return false;
    // The backup is an extra: a folder that cannot be synced does not stop the save.
    (void)calls.SyncFolder(fs::absolute(backup, ignored).parent_path());
    return true;
}

}  // namespace

void WriteBankToFile(const SceneBank& bank, const fs::path& file, FileCalls& calls) {
    const FileImage content = SceneFileImage(bank);
    ReplaceFileContent(content, file, true, calls);
}

void ReplaceFileContent(std::span<const std::uint8_t> content, const fs::path& file, bool backup, FileCalls& calls) {
    fs::path target;
    if (const int error = FollowLinks(file, target)) Fail(error, file);
    const fs::path folder = target.parent_path();
    const fs::path backupName = BackupName(file);

    // One save at a time per folder: the later one waits and then wins
    // whole, and its backup is the earlier one's complete file. The working
    // directory is locked too, since a backup copy is written there.
    const FolderLocks locks =
        LockFolders(backup ? std::vector<fs::path>{folder, fs::path()} : std::vector<fs::path>{folder});
    std::error_code statusError;
    RemoveLeftovers(folder, locks.held[0]);
    if (backup && !fs::equivalent(folder.empty() ? fs::path(".") : folder, ".", statusError))
        RemoveLeftovers(fs::path(), locks.held[1]);

    const fs::file_status status = fs::symlink_status(target, statusError);
    const bool exists = fs::exists(status);
    // A folder, FIFO or device is no scene file: never moved, written or waited on.
    if (exists && !fs::is_regular_file(status)) Fail(fs::is_directory(status) ? EISDIR : NotRegularFileCode, file);
    if (exists) {
        if (const int error = CheckWritable(target)) Fail(error, file);
    }

    fs::path temporary;
    std::FILE* out = CreateTemporary(folder, calls, temporary);
    if (!out) {
        const int error = LastError(EIO);
        // A file of the user's own in a folder they may not write: no file
        // can be made beside it, but the file itself can be written.
        if (!exists || (error != EACCES && error != EPERM)) Fail(error, file);
        if (backup) (void)MakeBackup(target, backupName, calls, true);
        errno = 0;
        std::FILE* inPlace = calls.Open(target, OpenMode::Overwrite);
        if (!inPlace) Fail(LastError(EIO), file);
        if (const int writeError = WriteAll(inPlace, content.data(), content.size(), calls, true))
            Fail(writeError, file);
        return;
    }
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
    const bool backedUp = exists && backup && MakeBackup(target, backupName, calls);

    if (const int renameError = calls.Rename(temporary, target)) {
        if (backedUp) RemoveQuietly(backupName);
        RemoveQuietly(temporary);
        Fail(renameError, file);
    }
    if (const int syncError = calls.SyncFolder(folder)) Fail(syncError, file);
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

    BankFromSceneFileImage(content, bank);
}

}  // namespace nubi
