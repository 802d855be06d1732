// Real full, read-only and second file systems, mounted by the test itself
// in a mount namespace of its own, so nothing is left mounted when it ends.
#include "scene/SceneFile.h"
#include "tests/scene/MountSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace nubi::test {
namespace {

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

// A backup copied to a file system without ACLs cannot keep the ACL; its
// group then gets what the owning group had, not the mask's rights.
TEST_F(MountedFileTest, BackupWhereNoAclCanBeKeptGivesNoClassMoreRights) {
    if (std::system("command -v setfacl >/dev/null 2>&1") != 0) GTEST_SKIP() << "setfacl is not installed";
    MountRamfs("plain");
    WriteBankToFile(RandomBank(11), "songs.nubi");
    fs::permissions("songs.nubi", fs::perms(0640));
    ASSERT_EQ(std::system("setfacl -m u:nobody:rw -m g:daemon:r songs.nubi"), 0);
    ASSERT_EQ(fs::status("songs.nubi").permissions(), fs::perms(0660)) << "the mask shows as the group's bits";
    fs::current_path("plain");

    WriteBankToFile(RandomBank(12), root_ / "songs.nubi");
    EXPECT_TRUE(Contents("songs.BAK") == BankBytes(RandomBank(11)));
    EXPECT_EQ(fs::status("songs.BAK").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(root_ / "songs.nubi").permissions(), fs::perms(0660)) << "the file keeps its ACL";
}

// A backup is an extra: a working directory that is full or read-only
// leaves the save without one, unreported, and without a torn copy.
TEST_F(MountedFileTest, BackupThatDoesNotFitIsSkippedAndTheSaveGoesOn) {
    Mount("work", 16 * 1024);
    WriteBankToFile(RandomBank(7), "songs.nubi");
    Fill("work");
    fs::current_path("work");

    WriteBankToFile(RandomBank(8), root_ / "songs.nubi");
    EXPECT_TRUE(Contents(root_ / "songs.nubi") == BankBytes(RandomBank(8)));
    EXPECT_EQ(Files(root_ / "work"), std::vector<std::string>{"filler"});
    EXPECT_EQ(Files(root_), (std::vector<std::string>{"songs.nubi", "work"}));
}

TEST_F(MountedFileTest, ReadOnlyWorkingDirectoryGetsNoBackupAndTheSaveGoesOn) {
    Mount("media", 64 * 1024);
    MakeReadOnly("media");
    WriteBankToFile(RandomBank(9), "songs.nubi");
    fs::current_path("media");

    WriteBankToFile(RandomBank(10), root_ / "songs.nubi");
    EXPECT_TRUE(Contents(root_ / "songs.nubi") == BankBytes(RandomBank(10)));
    EXPECT_TRUE(Files(root_ / "media").empty());
}

}  // namespace
}  // namespace nubi::test
