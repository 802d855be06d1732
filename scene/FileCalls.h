#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace nubi {

enum class OpenMode {
    Read,       // an existing file, for reading only
    CreateNew,  // a new file for writing; fails when the name is taken
    Overwrite,  // an existing file for writing, neither created nor truncated
};

// The system calls the file layer uses, with wide-character paths on
// Windows. Tests replace some of them to see failures that cannot be
// produced for real. Calls that return int give 0 or the errno value.
struct FileCalls {
    virtual ~FileCalls() = default;
    // Regular files only: a folder, FIFO or device fails at once with
    // EISDIR or EACCES (a FIFO never blocks the caller).
    virtual std::FILE* Open(const std::filesystem::path& path, OpenMode mode);
    virtual std::size_t Write(const void* data, std::size_t size, std::FILE* file);
    virtual std::size_t Read(void* data, std::size_t size, std::FILE* file);
    // Flushes and forces the data to the medium; false with errno set on failure.
    virtual bool Sync(std::FILE* file);
    virtual int Close(std::FILE* file);
    // Replaces `to` in one step: at no moment is there no file of that name.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    // A rename that never replaces: EEXIST when `to` is taken.
    virtual int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
    // Cuts the open file to `size` bytes (after a flush).
    virtual int Truncate(std::FILE* file, std::uint64_t size);
    // A second name for the same file; EXDEV when `to` is on another file system.
    virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to);
    // Makes the names in `folder` (created, renamed) survive a power cut.
    virtual int SyncFolder(const std::filesystem::path& folder);

    static FileCalls& System();
};

// Gives the open `file` the permission bits, the access ACL and the user.*
// extended attributes of the existing file `model` and, where the process
// may set it, its owner and group. Where the ACL cannot be kept, the group
// class gets only what the owning group had: no class gains a right. An
// ACL the new file inherited from its folder is dropped when `model` has
// none. (Windows: nothing is copied; the file has its folder's security.)
int CopyAttributes(std::FILE* file, const std::filesystem::path& model);

// An exclusive advisory lock (flock) on a folder, held while the object
// lives, so that saves into one folder run one after the other and a save
// that holds it knows every temporary file there is a dead save's. Held()
// is false where the folder cannot be opened or locked (NFS, no read
// right); the save then goes on unlocked. (Windows: a no-op, never held.)
class FolderLock {
public:
    // Opens the folder; Lock() then waits for the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    void Lock();
    bool Held() const { return held_; }
    // Identifies the folder, so that two names of one folder lock it once.
    bool SameFolder(const FolderLock& other) const;
    bool Before(const FolderLock& other) const;

private:
    int handle_ = -1;
    bool held_ = false;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

// Locks each folder once, in one order for every process, so that two saves
// that need the same two folders cannot wait for each other.
struct FolderLocks {
    std::vector<FolderLock> locks;
    std::vector<bool> held;  // one per folder asked for, in its order
};
FolderLocks LockFolders(const std::vector<std::filesystem::path>& folders);

// 0 when the process may write the existing file: a file that nobody may
// write is read-only also for an administrator, as a read-only file is on
// Windows.
int CheckWritable(const std::filesystem::path& file);

// The file a chain of symbolic links ends at, in `target`; the name itself
// when it is no link. 0, or the errno value (ELOOP for a loop).
int FollowLinks(const std::filesystem::path& file, std::filesystem::path& target);

// What a name that is no regular file is, for messages: "a FIFO", "a
// folder", "a device", "a socket"; nullptr for a regular file or none.
const char* SpecialFileKind(const std::filesystem::path& file);

// The errno value of a std::filesystem error.
int ErrnoOf(const std::error_code& error);

}  // namespace nubi
