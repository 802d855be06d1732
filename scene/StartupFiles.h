#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nubi {

// Where a start-up file is read from: the working directory first, then each
// of `dataFolders` in turn; the working-directory path when none has it.
std::filesystem::path FindStartupFile(const std::string& name, const std::vector<std::filesystem::path>& dataFolders);

}  // namespace nubi
