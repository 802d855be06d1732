#pragma once

#include "scene/FileError.h"
#include "scene/SceneRecord.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace nubi {

constexpr std::size_t SceneFileSize = SceneRecordSize * SceneCount;  // 3920

// The system calls the scene file uses. Tests replace some of them to see
// failures that cannot be produced for real (root ignores file modes).
struct FileCalls {
    virtual ~FileCalls() = default;
    virtual std::FILE* Open(const std::filesystem::path& path, const char* mode);
    virtual std::size_t Write(const void* data, std::size_t size, std::FILE* file);
    virtual std::size_t Read(void* data, std::size_t size, std::FILE* file);
    // Flushes and forces the data to the medium; false with errno set on failure.
    virtual bool Sync(std::FILE* file);
    virtual int Close(std::FILE* file);
    // 0 or the system error.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    static FileCalls& System();
};

// "songs.nubi" -> "songs.BAK", "a.b.nubi" -> "a.b.BAK", "name" -> "name.BAK";
// the folder is dropped, so the backup goes to the working directory.
std::filesystem::path BackupName(const std::filesystem::path& file);

// Writes the four records to `file`. The new content goes to a temporary
// file beside it first; only when that is complete is an existing file moved
// to its backup name (silently skipped when that fails) and the new one moved
// into place. Throws FileError; on failure the old file is as it was.
void WriteBankToFile(const SceneBank& bank, const std::filesystem::path& file, FileCalls& calls = FileCalls::System());

// Reads the first 3920 bytes of `file` into scenes 1..4. Throws FileError; the
// records read before the failing one keep the file's data.
void ReadBankFromFile(SceneBank& bank, const std::filesystem::path& file, FileCalls& calls = FileCalls::System());

}  // namespace nubi
