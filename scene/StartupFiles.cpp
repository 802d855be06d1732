/*
 * Resolves start-up files by testing candidate paths for existence; ToolDataFolders supplies
 * FindStartupFile with folders anchored at the executable, so a tool finds its data from whatever
 * directory it is run.
 */
#include "scene/StartupFiles.h"

#include <system_error>

namespace nubi {

namespace fs = std::filesystem;

fs::path FindStartupFile(const std::string& name, const std::vector<fs::path>& dataFolders) {
    std::error_code error;
    // An absolute `name` stays itself, here and in `folder / name`.
    const fs::path inWorkingDirectory = fs::absolute(name, error);
    if (fs::exists(inWorkingDirectory, error)) return inWorkingDirectory;
    for (const fs::path& folder : dataFolders) {
        const fs::path candidate = folder / name;
        if (fs::exists(candidate, error)) return fs::absolute(candidate, error);
    }
    return inWorkingDirectory;
}

fs::path ProgramFolder(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) self = fs::absolute(argv0, error);
    return self.parent_path();
}

std::vector<fs::path> ToolDataFolders(const char* argv0, const fs::path& dataFromBin) {
    const fs::path folder = ProgramFolder(argv0);
    // Resolved as text: /usr/bin with ../share gives /usr/share.
    return {folder, (folder / dataFromBin).lexically_normal()};
}

}  // namespace nubi
