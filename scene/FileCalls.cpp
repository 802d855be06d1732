#include "scene/FileCalls.h"

#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nubi {

namespace fs = std::filesystem;

int ErrnoOf(const std::error_code& error) {
    if (!error) return 0;
    const std::error_condition condition = error.default_error_condition();
    return condition.category() == std::generic_category() ? condition.value() : error.value();
}

#ifdef _WIN32

namespace {

int ErrnoOfWindowsError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return EEXIST;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return EINVAL;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED: return ENOTSUP;
    default: return EIO;
    }
}

}  // namespace

std::FILE* FileCalls::Open(const fs::path& path, OpenMode mode) {
    // Windows has no FIFOs in the file system; folders and devices are refused here.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        errno = fs::is_directory(status) ? EISDIR : EACCES;
        return nullptr;
    }
    const int flags = mode == OpenMode::Read ? _O_RDONLY : _O_WRONLY | _O_CREAT | _O_EXCL;
    const int fd = ::_wopen(path.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = ::_wfdopen(fd, mode == OpenMode::Read ? L"rb" : L"wb");
    if (!file) {
        const int code = errno;
        ::_close(fd);
        errno = code;
    }
    return file;
}

bool FileCalls::Sync(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
    return ::_commit(::_fileno(file)) == 0;
}

int FileCalls::Rename(const fs::path& from, const fs::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    return ErrnoOfWindowsError(::GetLastError());
}

int FileCalls::Link(const fs::path& from, const fs::path& to) {
    if (::CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) return 0;
    return ErrnoOfWindowsError(::GetLastError());
}

// The rename above is written through; NTFS keeps its names in its journal.
int FileCalls::SyncFolder(const fs::path&) { return 0; }

int CopyAttributes(std::FILE*, const fs::path&) { return 0; }

// The runtime's status calls do not see links here; the system resolves them.
int FollowLinks(const fs::path& file, fs::path& target) {
    target = file;
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
    HANDLE handle = ::CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // A link to nothing yet: the save creates the name itself.
    if (handle == INVALID_HANDLE_VALUE) return 0;
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    const DWORD error = length == 0 ? ::GetLastError() : 0;
    ::CloseHandle(handle);
    if (error != 0) return ErrnoOfWindowsError(error);
    path.resize(length);
    target = path;
    return 0;
}

#else

std::FILE* FileCalls::Open(const fs::path& path, OpenMode mode) {
    // Non-blocking so that opening a FIFO returns at once; it is refused below.
    const int flags = mode == OpenMode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_EXCL;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return nullptr;
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(facts.st_mode) ? EISDIR : EACCES;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, mode == OpenMode::Read ? "rb" : "wb");
    if (!file) {
        const int code = errno;
        ::close(fd);
        errno = code;
    }
    return file;
}

bool FileCalls::Sync(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef __APPLE__
    // fsync alone leaves the data in the drive's cache.
    return ::fcntl(::fileno(file), F_FULLFSYNC) == 0 || ::fsync(::fileno(file)) == 0;
#else
    // fsync, not fdatasync: the mode and owner copied from the old file count too.
    if (::fsync(::fileno(file)) == 0) return true;
    // A file system that cannot sync keeps the data as well as it can.
    return errno == EINVAL || errno == ENOTSUP;
#endif
}

int FileCalls::Rename(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileCalls::Link(const fs::path& from, const fs::path& to) {
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileCalls::SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; their names are as safe as they get.
    return synced == EINVAL || synced == ENOTSUP || synced == EROFS ? 0 : synced;
}

int CopyAttributes(std::FILE* file, const fs::path& model) {
    struct stat facts {};
    if (::stat(model.c_str(), &facts) != 0) return errno;
    const int fd = ::fileno(file);
    // Only root may give a file away; anyone may pass it to a group of their own.
    if (::fchown(fd, facts.st_uid, facts.st_gid) != 0) {
        // Where the group cannot be passed either, the copy keeps the one it got.
        [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), facts.st_gid);
    }
    // After the owner: changing it clears the set-id bits.
    return ::fchmod(fd, facts.st_mode & 07777) == 0 ? 0 : errno;
}

int FollowLinks(const fs::path& file, fs::path& target) {
    target = file;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) return 0;
        const fs::path to = fs::read_symlink(target, error);
        if (error) return ErrnoOf(error);
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return ELOOP;
}

#endif

std::size_t FileCalls::Write(const void* data, std::size_t size, std::FILE* file) {
    return std::fwrite(data, 1, size, file);
}

std::size_t FileCalls::Read(void* data, std::size_t size, std::FILE* file) { return std::fread(data, 1, size, file); }

int FileCalls::Close(std::FILE* file) { return std::fclose(file); }

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

int CheckWritable(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error) return ErrnoOf(error);
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & anyWrite) == fs::perms::none) return EACCES;
#ifndef _WIN32
    // Also a read-only mount, and a file of another user.
    if (::access(file.c_str(), W_OK) != 0) return errno;
#endif
    return 0;
}

}  // namespace nubi
