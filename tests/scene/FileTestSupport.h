/*
 * Shared helpers for tests that read and write scene files. A test derived from FileTest runs in
 * its own empty working directory, can fill a bank from a seed, and can compare the bytes on disk
 * with those the bank should give. SetUp and TearDown change the directory of the whole process,
 * so such tests must not run side by side in one process.
 */
#pragma once

#include "scene/SceneFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace nubi::test {

namespace fs = std::filesystem;

// The same seed gives the same bank. The bytes are arbitrary, so fields may hold values far
// outside their normal range.
inline SceneBank RandomBank(unsigned seed) {
    std::mt19937 random(seed);
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        RecordImage image;
        for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
        bank[scene] = FromImage(image);
    }
    return bank;
}

// Joins the records in scene order with nothing between them, so scene n starts at (n - 1) times
// the record size.
inline std::string BankBytes(const SceneBank& bank) {
    std::string bytes;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        const RecordImage image = ToImage(bank[scene]);
        bytes.append(reinterpret_cast<const char*>(image.data()), image.size());
    }
    return bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces older contents; the stream closes before the function returns, so the bytes can be read
// back at once.
inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The reason of the FileError the action throws; "(no error)" when none.
inline std::string ReasonOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& error) {
        // Other exception types pass through and fail the calling test.
        return error.Reason();
    }
    return "(no error)";
}

// Each test runs in a fresh working directory, since backups land there.
class FileTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = fs::current_path();
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Names of parameterised tests contain "/", which would otherwise make nested folders.
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = fs::temp_directory_path() / ("nubi-" + name + "-" + std::to_string(std::random_device{}()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(saved_);
        // With an error code, a failed removal does not throw out of the clean-up.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // The names in a folder (the working directory by default), sorted.
    std::vector<std::string> Files(const fs::path& folder = {}) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.empty() ? root_ : folder))
            names.push_back(Utf8Path(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path saved_;
    fs::path root_;
};

}  // namespace nubi::test
