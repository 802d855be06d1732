#include "scene/SceneFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Serves the fuzzer's bytes as the file, without touching the disk.
struct MemoryCalls : nubi::FileCalls {
    std::vector<char> bytes;
    std::FILE* Open(const std::filesystem::path&, nubi::OpenMode) override {
        if (bytes.empty()) return std::fopen("/dev/null", "rb");
        return fmemopen(bytes.data(), bytes.size(), "rb");
    }
};

}  // namespace

// Any bytes as a scene file: either a clear error or the same bytes read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryCalls calls;
    calls.bytes.assign(data, data + size);
    nubi::SceneBank bank;
    try {
        nubi::ReadBankFromFile(bank, "fuzz.nubi", calls);
    } catch (const nubi::FileError& error) {
        if (size >= nubi::SceneFileSize || std::strlen(error.what()) == 0) std::abort();
        return 0;
    }
    if (size < nubi::SceneFileSize) std::abort();
    for (int scene = 1; scene <= nubi::SceneCount; ++scene) {
        const nubi::RecordImage image = nubi::ToImage(bank[scene]);
        if (std::memcmp(image.data(), data + (scene - 1) * nubi::SceneRecordSize, image.size()) != 0) std::abort();
        if (nubi::NameOf(bank[scene]).size() > nubi::SceneNameCapacity) std::abort();
    }
    return 0;
}
