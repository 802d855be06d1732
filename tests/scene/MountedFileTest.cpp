// Real full, read-only and second file systems, mounted by the test itself
// in a mount namespace of its own, so nothing is left mounted when it ends.
#include "scene/SceneFile.h"
#include "tests/scene/FileTestSupport.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace nubi::test {
namespace {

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

TEST_F(MountedFileTest, DiskFullLeavesTheOldFile) {
    Mount("small", 64 * 1024);
    WriteBankToFile(RandomBank(1), "small/songs.nubi");
    Fill("small");
    EXPECT_EQ(ReasonOf([] { WriteBankToFile(RandomBank(2), "small/songs.nubi"); }), "Disk full");
    EXPECT_EQ(Contents("small/songs.nubi"), BankBytes(RandomBank(1)));
    EXPECT_EQ(Files("small"), (std::vector<std::string>{"filler", "songs.nubi"}));
    EXPECT_FALSE(fs::exists("songs.BAK"));
}

TEST_F(MountedFileTest, ReadOnlyMediumOpensButRefusesSaves) {
    Mount("media", 64 * 1024);
    WriteBankToFile(RandomBank(3), "media/preset.nubi");
    MakeReadOnly("media");
    fs::current_path("media");  // the backup would land here too

    SceneBank bank;
    ReadBankFromFile(bank, "preset.nubi");
    EXPECT_EQ(bank, RandomBank(3));
    EXPECT_EQ(ReasonOf([] { WriteBankToFile(RandomBank(4), "preset.nubi"); }), "File access denied");
    EXPECT_EQ(ReasonOf([] { WriteBankToFile(RandomBank(4), "new.nubi"); }), "File access denied");
    EXPECT_EQ(Contents("preset.nubi"), BankBytes(RandomBank(3)));
    EXPECT_EQ(Files(root_ / "media"), std::vector<std::string>{"preset.nubi"});
}

TEST_F(MountedFileTest, BackupOnAnotherFileSystemIsACopy) {
    Mount("work", 64 * 1024);
    WriteBankToFile(RandomBank(5), "songs.nubi");
    fs::permissions("songs.nubi", fs::perms::owner_read | fs::perms::owner_write);
    fs::current_path("work");

    WriteBankToFile(RandomBank(6), root_ / "songs.nubi");
    EXPECT_EQ(Contents(root_ / "songs.nubi"), BankBytes(RandomBank(6)));
    EXPECT_EQ(Contents("songs.BAK"), BankBytes(RandomBank(5)));
    EXPECT_EQ(fs::status("songs.BAK").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(MountedFileTest, BackupThatDoesNotFitStopsTheSave) {
    Mount("work", 16 * 1024);
    WriteBankToFile(RandomBank(7), "songs.nubi");
    Fill("work");
    fs::current_path("work");

    try {
        WriteBankToFile(RandomBank(8), root_ / "songs.nubi");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Reason(), "Disk full");
        EXPECT_EQ(error.Path(), root_ / "work" / "songs.BAK");
    }
    EXPECT_EQ(Contents(root_ / "songs.nubi"), BankBytes(RandomBank(7)));
    EXPECT_EQ(Files(root_ / "work"), std::vector<std::string>{"filler"});
    EXPECT_EQ(Files(root_), (std::vector<std::string>{"songs.nubi", "work"}));
}

}  // namespace
}  // namespace nubi::test
