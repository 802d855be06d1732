#include "scene/StartupFiles.h"

#include <system_error>

namespace nubi {

namespace fs = std::filesystem;

fs::path FindStartupFile(const std::string& name, const std::vector<fs::path>& dataFolders) {
    std::error_code error;
    const fs::path inWorkingDirectory = fs::absolute(name, error);
    if (fs::exists(inWorkingDirectory, error)) return inWorkingDirectory;
    for (const fs::path& folder : dataFolders) {
        const fs::path candidate = folder / name;
        if (fs::exists(candidate, error)) return fs::absolute(candidate, error);
    }
    return inWorkingDirectory;
}

}  // namespace nubi
