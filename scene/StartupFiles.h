#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nubi {

// Where a start-up file is read from: the working directory first, then each
// of `dataFolders` in turn; the working-directory path when none has it.
std::filesystem::path FindStartupFile(const std::string& name, const std::vector<std::filesystem::path>& dataFolders);

// The folder of the running program (`argv0` where the system cannot say),
// and the data folders of a command-line tool: that folder, as in a build,
// then `dataFromBin` relative to it, as when installed.
std::filesystem::path ProgramFolder(const char* argv0);
std::vector<std::filesystem::path> ToolDataFolders(const char* argv0, const std::filesystem::path& dataFromBin);

}  // namespace nubi
