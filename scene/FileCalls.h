#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace nubi {

enum class OpenMode {
    Read,       // an existing file, for reading only
    CreateNew,  // a new file for writing; fails when the name is taken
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
    // A second name for the same file; EXDEV when `to` is on another file system.
    virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to);
    // Makes the names in `folder` (created, renamed) survive a power cut.
    virtual int SyncFolder(const std::filesystem::path& folder);

    static FileCalls& System();
};

// Gives the open `file` the permission bits of the existing file `model`
// and, where the process may set it, its owner and group.
int CopyAttributes(std::FILE* file, const std::filesystem::path& model);

// 0 when the process may write the existing file: a file that nobody may
// write is read-only also for an administrator, as a read-only file is on
// Windows.
int CheckWritable(const std::filesystem::path& file);

// The file a chain of symbolic links ends at, in `target`; the name itself
// when it is no link. 0, or the errno value (ELOOP for a loop).
int FollowLinks(const std::filesystem::path& file, std::filesystem::path& target);

// The errno value of a std::filesystem error.
int ErrnoOf(const std::error_code& error);

}  // namespace nubi
