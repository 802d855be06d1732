#pragma once
// File systems a test mounts itself, in a mount namespace of its own, so
// nothing is left mounted when it ends. Linux, and root, only.
#include "tests/scene/FileTestSupport.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace nubi::test {

class MountedFileTest : public FileTest {
protected:
    void SetUp() override {
        FileTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a test file system needs root";
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            GTEST_SKIP() << "no mount namespace of its own here: " << std::strerror(errno);
    }
    void TearDown() override {
        fs::current_path(saved_);
        for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
        FileTest::TearDown();
    }

    // A tmpfs of `bytes` at root_/name.
    void Mount(const std::string& name, std::size_t bytes) {
        const fs::path at = root_ / name;
        fs::create_directory(at);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        ASSERT_EQ(::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()), 0) << std::strerror(errno);
        mounts_.push_back(at);
    }
    // A ramfs at root_/name: no extended attributes, so no ACLs.
    void MountRamfs(const std::string& name) {
        const fs::path at = root_ / name;
        fs::create_directory(at);
        ASSERT_EQ(::mount("ramfs", at.c_str(), "ramfs", 0, "mode=0755"), 0) << std::strerror(errno);
        mounts_.push_back(at);
    }
    void MakeReadOnly(const std::string& name) {
        const fs::path at = root_ / name;
        ASSERT_EQ(::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    }
    // Takes every free block of the file system that holds `folder`.
    static void Fill(const fs::path& folder) {
        std::FILE* filler = std::fopen((folder / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {}
        std::fclose(filler);
    }

    std::vector<fs::path> mounts_;
};

}  // namespace nubi::test
