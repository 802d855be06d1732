#pragma once

#include "device/DeviceLink.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace nubi {

// The pair the device answered on last, one small text file that the editor
// and nubi share, so that whichever runs next tries it before any other
// instrument: $XDG_CONFIG_HOME/pavox-nubi/device-ports (~/.config when that
// is not set; %APPDATA% on Windows). Lines "output=NAME" and "input=NAME".
// A cache, not a setting: a missing or unreadable file is no pair, and a
// failed save only makes the next search take longer.
class PairStore {
public:
    static std::filesystem::path DefaultFile();

    explicit PairStore(std::filesystem::path file = DefaultFile());

    // Where a pair was kept before this store existed, asked once: when the
    // store holds nothing, the older pair is taken over and the older place
    // told to forget it. nubi's own file of old is always looked at.
    using Older = std::function<std::optional<PortPair>()>;
    std::optional<PortPair> Load(const Older& older = {}, const std::function<void()>& forget = {}) const;
    void Save(const PortPair& pair) const;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace nubi
