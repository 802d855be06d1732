#pragma once

#include "scene/FileCalls.h"
#include "scene/FileError.h"
#include "scene/SceneRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace nubi {

constexpr std::size_t SceneFileSize = SceneRecordSize * SceneCount;  // 3920

// "songs.nubi" -> "songs.BAK", "a.b.nubi" -> "a.b.BAK", "name" -> "name.BAK";
// the folder is dropped, so the backup goes to the working directory.
std::filesystem::path BackupName(const std::filesystem::path& file);

// The one temporary file a save of `target` writes before it replaces it,
// beside the target; a crashed save leaves at most this one, and the next
// save removes it.
std::filesystem::path TemporaryName(const std::filesystem::path& target);

// Writes the four records to `file`, which must be a regular file that may
// be written, or a new name. A symbolic link is followed and its target
// replaced. The new content goes to the temporary file first, with the old
// file's permissions and owner; then the old file gets its backup name as a
// second name (or a copy when the working directory is on another file
// system), unless that name is taken; then the temporary file is renamed
// over the file. So the name always holds the old or the new complete file.
// Throws FileError naming `file`; on failure the file is as it was.
void WriteBankToFile(const SceneBank& bank, const std::filesystem::path& file, FileCalls& calls = FileCalls::System());

// The same safe replace for any content; without `backup` no backup is made.
void ReplaceFileContent(std::span<const std::uint8_t> content, const std::filesystem::path& file, bool backup = true,
                        FileCalls& calls = FileCalls::System());

// Reads the first 3920 bytes of a regular file into scenes 1..4, opened for
// reading only. Throws FileError naming `file`; the bank then is unchanged.
void ReadBankFromFile(SceneBank& bank, const std::filesystem::path& file, FileCalls& calls = FileCalls::System());

}  // namespace nubi
