#include "scene/SceneFile.h"

#include <array>
#include <cerrno>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace nubi {

namespace fs = std::filesystem;

std::FILE* FileCalls::Open(const fs::path& path, const char* mode) { return std::fopen(path.string().c_str(), mode); }

std::size_t FileCalls::Write(const void* data, std::size_t size, std::FILE* file) {
    return std::fwrite(data, 1, size, file);
}

std::size_t FileCalls::Read(void* data, std::size_t size, std::FILE* file) { return std::fread(data, 1, size, file); }

bool FileCalls::Sync(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    _commit(_fileno(file));
#else
#ifdef __APPLE__
    const int synced = ::fsync(::fileno(file));
#else
    const int synced = ::fdatasync(::fileno(file));
#endif
    // Devices and pipes cannot be synced; that is no failure of the write.
    if (synced != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS) return false;
#endif
    return true;
}

int FileCalls::Close(std::FILE* file) { return std::fclose(file); }

int FileCalls::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error.value();
}

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

fs::path BackupName(const fs::path& file) {
    std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".BAK";
}

namespace {

[[noreturn]] void Fail(int code) { throw FileError(FileErrorText(code), code); }

int LastError(int fallback) { return errno != 0 ? errno : fallback; }

std::array<std::uint8_t, SceneFileSize> FileImage(const SceneBank& bank) {
    std::array<std::uint8_t, SceneFileSize> content{};
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const RecordImage image = ToImage(bank[scene]);
        std::copy(image.begin(), image.end(),
                  content.begin() + static_cast<std::ptrdiff_t>((scene - 1) * SceneRecordSize));
    }
    return content;
}

// Writes all of `content` to an open file and closes it; throws on any failure.
void WriteAndClose(std::FILE* file, const std::array<std::uint8_t, SceneFileSize>& content, FileCalls& calls) {
    errno = 0;
    const bool written = calls.Write(content.data(), content.size(), file) == content.size();
    const int writeError = written ? 0 : LastError(ENOSPC);
    errno = 0;
    const bool synced = written && calls.Sync(file);
    const int syncError = synced ? 0 : LastError(ENOSPC);
    errno = 0;
    const bool closed = calls.Close(file) == 0;
    const int closeError = closed ? 0 : LastError(EIO);
    if (!written) Fail(writeError);
    if (!synced) Fail(syncError);
    if (!closed) Fail(closeError);
}

fs::path TemporaryBeside(const fs::path& file) {
    static std::mt19937 random{std::random_device{}()};
    const fs::path folder = file.parent_path();
    const std::string name = "." + file.filename().string() + ".saving-" + std::to_string(random() % 1000000);
    return folder.empty() ? fs::path(name) : folder / name;
}

}  // namespace

void WriteBankToFile(const SceneBank& bank, const fs::path& file, FileCalls& calls) {
    const auto content = FileImage(bank);

    std::error_code statusError;
    const fs::file_status status = fs::status(file, statusError);
    const bool exists = fs::exists(status);

    if (exists && !fs::is_regular_file(status) && !fs::is_directory(status)) {
        // A device or pipe cannot be replaced or backed up; it is written in place.
        errno = 0;
        std::FILE* target = calls.Open(file, "wb");
        if (!target) Fail(LastError(EIO));
        WriteAndClose(target, content, calls);
        return;
    }

    fs::path temporary;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 20 && !out; ++attempt) {
        temporary = TemporaryBeside(file);
        errno = 0;
        out = calls.Open(temporary, "wbx");
        if (!out && errno != EEXIST) break;
    }
    if (!out) Fail(LastError(EIO));

    try {
        WriteAndClose(out, content, calls);
    } catch (const FileError&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }

    // The old file goes to its backup name only now that the new content is safe.
    const fs::path backup = BackupName(file);
    bool backedUp = false;
    if (exists) {
        std::error_code ignored;
        if (!fs::exists(backup, ignored)) backedUp = calls.Rename(file, backup) == 0;
    }

    if (const int error = calls.Rename(temporary, file); error != 0) {
        if (backedUp) calls.Rename(backup, file);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Fail(error);
    }
}

void ReadBankFromFile(SceneBank& bank, const fs::path& file, FileCalls& calls) {
    errno = 0;
    // Opened for writing too, as the file commands always have: a read-only file is refused.
    std::FILE* in = calls.Open(file, "r+b");
    if (!in) Fail(LastError(EIO));

    RecordImage image{};
    for (int scene = 1; scene <= SceneCount; ++scene) {
        errno = 0;
        const std::size_t got = calls.Read(image.data(), image.size(), in);
        if (got != image.size()) {
            const int code = std::ferror(in) ? LastError(EIO) : ReadBeyondEndCode;
            calls.Close(in);
            Fail(code);
        }
        bank[scene] = FromImage(image);
    }
    errno = 0;
    if (calls.Close(in) != 0) Fail(LastError(EIO));
}

}  // namespace nubi
