#pragma once

#include "scene/FileCalls.h"
#include "scene/FileError.h"
#include "scene/SceneRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace nubi {

constexpr std::size_t SceneFileSize = SceneRecordSize * SceneCount;  // 3920

// A scene file's content: the four records' images one after the other.
std::array<std::uint8_t, SceneFileSize> SceneFileImage(const SceneBank& bank);

// Scenes 1..4 from a scene file's content.
void BankFromSceneFileImage(std::span<const std::uint8_t, SceneFileSize> content, SceneBank& bank);

// "songs.nubi" -> "songs.BAK", "a.b.nubi" -> "a.b.BAK", "name" -> "name.BAK";
// the folder is dropped, so the backup goes to the working directory.
std::filesystem::path BackupName(const std::filesystem::path& file);

// Whether `name` is one a save gives its temporary files (".nubi-" and six
// letters or digits): short, so that a target of the longest name the file
// system allows still saves, and each save makes its own.
bool IsTemporaryName(const std::filesystem::path& name);

// Writes the four records to `file`, which must be a regular file that may
// be written, or a new name. A symbolic link is followed and its target
// replaced. Saves into one folder take a lock on it and run one after the
// other; what a killed save left there is removed first (where no lock can
// be had, only what no save has touched for ten minutes). The new content
// goes to a temporary file of its own beside the target first, with the old
// file's permissions, ACL and owner; then the old file gets its backup name
// as a second name (or a complete copy when the working directory is on
// another file system), unless that name is taken; then the temporary file
// is renamed over the file. So the name always holds the old or the new
// complete file. A backup that cannot be made is skipped without a word.
// In a folder where no new file can be made, a file that may be written is
// written in place after the backup. Throws FileError naming `file`; on
// failure the file is as it was (after a failed write in place, the backup
// holds the old content).
void WriteBankToFile(const SceneBank& bank, const std::filesystem::path& file, FileCalls& calls = FileCalls::System());

// The same safe replace for any content; without `backup` no backup is made.
void ReplaceFileContent(std::span<const std::uint8_t> content, const std::filesystem::path& file, bool backup = true,
                        FileCalls& calls = FileCalls::System());

// Reads the first 3920 bytes of a regular file into scenes 1..4, opened for
// reading only. Throws FileError naming `file`; the bank then is unchanged.
void ReadBankFromFile(SceneBank& bank, const std::filesystem::path& file, FileCalls& calls = FileCalls::System());

}  // namespace nubi
