#include "scene/FileCalls.h"

#include "scene/FileError.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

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
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif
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
        errno = fs::is_directory(status) ? EISDIR : NotRegularFileCode;
        return nullptr;
    }
    const int flags = mode == OpenMode::Read        ? _O_RDONLY
                      : mode == OpenMode::Overwrite ? _O_WRONLY
                                                    : _O_WRONLY | _O_CREAT | _O_EXCL;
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

int FileCalls::RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return 0;
    return ErrnoOfWindowsError(::GetLastError());
}

int FileCalls::Truncate(std::FILE* file, std::uint64_t size) {
    if (std::fflush(file) != 0) return errno;
    return ::_chsize_s(::_fileno(file), static_cast<long long>(size));
}

int FileCalls::Link(const fs::path& from, const fs::path& to) {
    if (::CreateHardLinkW(to.c_str(), from.c_str(), nullptr)) return 0;
    return ErrnoOfWindowsError(::GetLastError());
}

// The rename above is written through; NTFS keeps its names in its journal.
int FileCalls::SyncFolder(const fs::path&) { return 0; }

int CopyAttributes(std::FILE*, const fs::path&) { return 0; }

// No flock here: saves are not serialised, and leftovers go only when old.
FolderLock::FolderLock(const fs::path&) {}
FolderLock::~FolderLock() = default;
void FolderLock::Lock() {}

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
    const int flags = mode == OpenMode::Read        ? O_RDONLY
                      : mode == OpenMode::Overwrite ? O_WRONLY
                                                    : O_WRONLY | O_CREAT | O_EXCL;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return nullptr;
    struct stat facts {};
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(facts.st_mode) ? EISDIR : NotRegularFileCode;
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

int FileCalls::RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef __linux__
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // A second name never replaces; file systems without links get a checked rename.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    struct stat facts {};
    if (::lstat(to.c_str(), &facts) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileCalls::Truncate(std::FILE* file, std::uint64_t size) {
    if (std::fflush(file) != 0) return errno;
    return ::ftruncate(::fileno(file), static_cast<off_t>(size)) == 0 ? 0 : errno;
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

#ifdef __linux__
namespace {

constexpr const char* AccessAclName = "system.posix_acl_access";

// One attribute's value; empty when the file has none or the file system keeps none.
std::vector<char> AttributeOf(const fs::path& file, const char* name) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(file.c_str(), name, nullptr, 0);
        if (size <= 0) return {};
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::getxattr(file.c_str(), name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE) return {};  // ERANGE: it grew meanwhile
    }
    return {};
}

std::vector<std::string> UserAttributeNames(const fs::path& file) {
    const ssize_t size = ::listxattr(file.c_str(), nullptr, 0);
    if (size <= 0) return {};
    std::vector<char> list(static_cast<std::size_t>(size));
    const ssize_t got = ::listxattr(file.c_str(), list.data(), list.size());
    std::vector<std::string> names;
    for (ssize_t at = 0; got > 0 && at < got;) {
        const std::string name(list.data() + at);
        at += static_cast<ssize_t>(name.size()) + 1;
        if (name.rfind("user.", 0) == 0) names.push_back(name);
    }
    return names;
}

// The rights the owning group really has under an access ACL (its entry
// limited by the mask), as the three group bits of a mode; -1 when the
// value cannot be read. The kernel's form: a 4-byte version 2, then
// entries of a 2-byte tag, 2-byte rights and 4-byte id, little-endian.
int OwningGroupRights(const std::vector<char>& acl) {
    constexpr unsigned GroupObject = 0x04;
    constexpr unsigned Mask = 0x10;
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(acl[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(acl[at + 1])) << 8;
    };
    if (acl.size() < 4 || (acl.size() - 4) % 8 != 0 || u16(0) != 2) return -1;
    int group = -1;
    unsigned mask = 7;
    for (std::size_t at = 4; at < acl.size(); at += 8) {
        if (u16(at) == GroupObject) group = static_cast<int>(u16(at + 2) & 7);
        if (u16(at) == Mask) mask = u16(at + 2) & 7;
    }
    return group < 0 ? -1 : group & static_cast<int>(mask);
}

}  // namespace
#endif

int CopyAttributes(std::FILE* file, const fs::path& model) {
    struct stat facts {};
    if (::stat(model.c_str(), &facts) != 0) return errno;
    const int fd = ::fileno(file);
    // Only root may give a file away; anyone may pass it to a group of their own.
    if (::fchown(fd, facts.st_uid, facts.st_gid) != 0) {
        // Where the group cannot be passed either, the copy keeps the one it got.
        [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), facts.st_gid);
    }
    mode_t mode = facts.st_mode & 07777;
#ifdef __linux__
    // With an ACL the mode's group bits are its mask, not the owning group's
    // rights: copied alone they would give the group what only the named
    // entries had.
    const std::vector<char> acl = AttributeOf(model, AccessAclName);
    if (acl.empty()) {
        (void)::fremovexattr(fd, AccessAclName);  // one inherited from the folder's default ACL
    } else if (::fsetxattr(fd, AccessAclName, acl.data(), acl.size(), 0) != 0) {
        const int group = OwningGroupRights(acl);
        mode = (mode & ~static_cast<mode_t>(070)) | static_cast<mode_t>(group < 0 ? 0 : group << 3);
    }
#endif
    // After the owner: changing it clears the set-id bits. With an ACL, this
    // sets its mask to the group bits, which are the model's mask.
    if (::fchmod(fd, mode) != 0) return errno;
#ifdef __linux__
    // The user's own tags are kept where the file system keeps them; they give no rights.
    for (const std::string& name : UserAttributeNames(model)) {
        const std::vector<char> value = AttributeOf(model, name.c_str());
        (void)::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
    }
#endif
    return 0;
}

FolderLock::FolderLock(const fs::path& folder) {
    handle_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat facts {};
    if (handle_ >= 0 && ::fstat(handle_, &facts) == 0) {
        device_ = static_cast<std::uint64_t>(facts.st_dev);
        inode_ = static_cast<std::uint64_t>(facts.st_ino);
    }
}

FolderLock::~FolderLock() {
    // Closing the last descriptor releases the lock.
    if (handle_ >= 0) ::close(handle_);
}

void FolderLock::Lock() {
    if (handle_ < 0 || held_) return;
    // No time limit: a save that went on unlocked could have its temporary
    // file removed by the cleanup of one that holds the lock.
    int result;
    do result = ::flock(handle_, LOCK_EX);
    while (result != 0 && errno == EINTR);
    held_ = result == 0;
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

FolderLock::FolderLock(FolderLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)),
      held_(std::exchange(other.held_, false)),
      device_(other.device_),
      inode_(other.inode_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(handle_, other.handle_);
    std::swap(held_, other.held_);
    std::swap(device_, other.device_);
    std::swap(inode_, other.inode_);
    return *this;
}

bool FolderLock::SameFolder(const FolderLock& other) const {
    return device_ == other.device_ && inode_ == other.inode_;
}

bool FolderLock::Before(const FolderLock& other) const {
    return device_ != other.device_ ? device_ < other.device_ : inode_ < other.inode_;
}

FolderLocks LockFolders(const std::vector<fs::path>& folders) {
    FolderLocks result;
    std::vector<FolderLock> opened;
    for (const fs::path& folder : folders) opened.emplace_back(folder);
    std::vector<std::size_t> order(opened.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return opened[a].Before(opened[b]); });
    std::vector<std::size_t> lockOf(opened.size());
    for (const std::size_t i : order) {
        if (!result.locks.empty() && result.locks.back().SameFolder(opened[i])) {
            lockOf[i] = result.locks.size() - 1;
            continue;
        }
        opened[i].Lock();
        lockOf[i] = result.locks.size();
        result.locks.push_back(std::move(opened[i]));
    }
    for (std::size_t i = 0; i < opened.size(); ++i) result.held.push_back(result.locks[lockOf[i]].Held());
    return result;
}

FileCalls& FileCalls::System() {
    static FileCalls calls;
    return calls;
}

const char* SpecialFileKind(const fs::path& file) {
    std::error_code error;
    switch (fs::status(file, error).type()) {
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::directory: return "a folder";
    case fs::file_type::character:
    case fs::file_type::block: return "a device";
    case fs::file_type::socket: return "a socket";
    default: return nullptr;
    }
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
