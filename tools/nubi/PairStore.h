#pragma once

#include "device/DeviceLink.h"

#include <filesystem>
#include <optional>

namespace nubi::cli {

// The pair the device answered on last, kept in a small text file so that
// the next run tries it first and leaves other instruments alone:
// $XDG_CONFIG_HOME/pavox-nubi/nubi-ports (~/.config when that is not set).
std::filesystem::path PairFile();

// Nothing when the file is missing or unreadable; a cache, not a setting.
std::optional<PortPair> LoadPair(const std::filesystem::path& file);
// Failures are ignored: the next detection only takes longer.
void SavePair(const std::filesystem::path& file, const PortPair& pair);

}  // namespace nubi::cli
