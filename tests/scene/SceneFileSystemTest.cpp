// Saves against the real system: two at once, names of the longest length,
// a folder the user may not write, and ACLs and extended attributes.
#include "scene/SceneFile.h"
#include "tests/scene/FileTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

namespace nubi::test {
namespace {

using namespace std::chrono_literals;

using SceneFileSystemTest = FileTest;

// Stops the save in its first write until released.
struct PausingCalls : FileCalls {
    // Fulfilled inside the first Write, so the test knows the earlier save is midway before it
    // starts the later one.
    std::promise<void> writing;
    // The saving thread blocks on this one's future; the test fulfils it when the later save has
    // had its chance.
    std::promise<void> release;
    // A promise can be fulfilled and its future fetched only once, so later writes of the same
    // save must go past the pause. Without this flag the second Write would throw.
    bool paused = false;
    std::size_t Write(const void* data, std::size_t size, std::FILE* file) override {
        if (!paused) {
            paused = true;
            writing.set_value();
            release.get_future().wait();
        }
        return FileCalls::Write(data, size, file);
    }
};

// Shows the test thread, while the save still runs, whether that save has come as far as creating
// its temporary file. The flag is atomic because two threads use it.
struct NoticingCalls : FileCalls {
    std::atomic<bool> created{false};
    std::FILE* Open(const fs::path& path, OpenMode mode) override {
        if (mode == OpenMode::CreateNew) created = true;
        return FileCalls::Open(path, mode);
    }
};

// The later save waits for the earlier one and then replaces its file whole;
// without the wait the earlier one's rename would land last.
TEST_F(SceneFileSystemTest, TheLaterOfTwoSavesWaitsAndWins) {
    // Bank 1 is the old file, bank 2 the earlier save and bank 3 the later one, so the contents at
    // the end tell which save did what.
    WriteBankToFile(RandomBank(1), "songs.nubi");
    PausingCalls first;
    NoticingCalls second;
    auto writing = first.writing.get_future();
    std::thread earlier([&] { WriteBankToFile(RandomBank(2), "songs.nubi", first); });
    writing.wait();
    std::thread later([&] { WriteBankToFile(RandomBank(3), "songs.nubi", second); });
    // Time for the later save to reach its Open if nothing holds it back. A slow thread start can
    // hide a missing wait, but cannot fail a save that does wait.
    std::this_thread::sleep_for(200ms);
    // EXPECT and not ASSERT: leaving the test here would destroy two joinable threads, which ends
    // the program.
    EXPECT_FALSE(second.created) << "the later save began while the earlier one was writing";
    // Has to come before both joins, since the earlier save cannot end without it and the later
    // one waits for the earlier.
    first.release.set_value();
    earlier.join();
    later.join();
    EXPECT_TRUE(Contents("songs.nubi") == BankBytes(RandomBank(3)));
    // The earlier save backed up bank 1; the later one found that name taken and left it, so bank
    // 2 is kept nowhere.
    EXPECT_TRUE(Contents("songs.BAK") == BankBytes(RandomBank(1)));
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));
}

// Saves of one file from several threads (each with its own lock, as
// processes have) while a reader looks: every save succeeds, and the
// name always holds one whole file.
TEST_F(SceneFileSystemTest, ManySavesAtOnceAllSucceedAndNoneIsTorn) {
    constexpr int Savers = 4;
    constexpr int Rounds = 40;
    // Holds banks 10 to 14, the starting file and one for each saver. It is complete before the
    // threads start and only read afterwards, so it needs no lock.
    std::vector<std::string> contents{BankBytes(RandomBank(10))};
    for (int saver = 0; saver < Savers; ++saver) contents.push_back(BankBytes(RandomBank(11 + saver)));
    WriteBankToFile(RandomBank(10), "songs.nubi");

    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            if (std::find(contents.begin(), contents.end(), Contents("songs.nubi")) == contents.end()) ++torn;
        }
    });
    std::vector<std::thread> savers;
    for (int saver = 0; saver < Savers; ++saver) {
        savers.emplace_back([&, saver] {
            for (int round = 0; round < Rounds; ++round) {
                try {
                    WriteBankToFile(RandomBank(11 + static_cast<unsigned>(saver)), root_ / "songs.nubi");
                } catch (const FileError&) {
                    // Counted here because an exception that leaves a thread's function ends the
                    // whole program.
                    ++failures;
                }
            }
        });
    }
    // The savers are joined before the reader is told to stop, so it keeps looking until the last
    // of the 4 * 40 saves is over.
    for (std::thread& saver : savers) saver.join();
    done = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));
}

// A name may have 255 bytes on the usual Linux file systems, and the backup's name needs the stem
// plus 4 for ".BAK".
struct LongNameCase {
    const char* name;
    std::size_t stem;       // bytes before the extension
    const char* extension;  // with its dot, or empty
    bool backedUp;          // NAME.BAK still fits in a name
};

class SceneFileLongNames : public SceneFileSystemTest, public testing::WithParamInterface<LongNameCase> {};

// Saves twice, because the first save finds no old file to back up.
TEST_P(SceneFileLongNames, SaveAndBackUpWhereTheNameFits) {
    const std::string name = std::string(GetParam().stem, 'n') + GetParam().extension;
    WriteBankToFile(RandomBank(20), name);
    WriteBankToFile(RandomBank(21), name);
    EXPECT_TRUE(Contents(name) == BankBytes(RandomBank(21)));
    const std::string backup = std::string(GetParam().stem, 'n') + ".BAK";
    if (GetParam().backedUp) {
        EXPECT_TRUE(Contents(backup) == BankBytes(RandomBank(20)));
        EXPECT_EQ(Files(), (std::vector<std::string>{backup, name}));
    } else {
        EXPECT_EQ(Files(), std::vector<std::string>{name}) << "the backup's name is too long: no backup";
    }
}

// Of255 is a full name of 250 + 5 bytes whose backup needs only 254. Without an extension ".BAK"
// is added to the whole name: 253 + 4 = 257 does not fit, yet the save itself must succeed.
INSTANTIATE_TEST_SUITE_P(Lengths, SceneFileLongNames,
                         testing::Values(LongNameCase{"Of248", 243, ".nubi", true},
                                         LongNameCase{"Of251", 246, ".nubi", true},
                                         LongNameCase{"Of255", 250, ".nubi", true},
                                         LongNameCase{"Of255WithoutExtension", 255, "", false},
                                         LongNameCase{"Of253WithoutExtension", 253, "", false}),
                         [](const auto& info) { return info.param.name; });

// An ordinary user's own file in a folder only others may write: the save
// writes it in place. Run as the user "nobody" when the test runs as root.
TEST_F(SceneFileSystemTest, OwnFileInAFolderOfOthersIsWrittenInPlace) {
    constexpr uid_t Nobody = 65534;
    // Permission bits do not stop root from creating files in a folder. So root hands the file to
    // another user and saves as that user, while an ordinary user takes the write bit from the
    // folder.
    const bool root = ::geteuid() == 0;
    fs::create_directory("shared");
    WriteBankToFile(RandomBank(30), "shared/mine.nubi");
    fs::permissions("shared/mine.nubi", fs::perms(0644));
    if (root) {
        ASSERT_EQ(::chown("shared/mine.nubi", Nobody, Nobody), 0);
        fs::permissions(root_, fs::perms(0777));  // the backup lands here
    } else {
        fs::permissions("shared", fs::perms(0555));
    }
    // A file renamed over the old one would bring its own inode number, so an unchanged number
    // proves that the old file was written into.
    const ino_t before = [] {
        struct stat facts {};
        ::stat("shared/mine.nubi", &facts);
        return facts.st_ino;
    }();

    // A child does the save because a process that gives up root this way cannot take it back, and
    // the test still needs its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: after setuid the process may no longer change it. The exit code
        // tells a failed switch (2) from a failed save (1).
        if (root && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(2);
        try {
            WriteBankToFile(RandomBank(31), "shared/mine.nubi");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Put back before the next ASSERT can leave the test, since an ordinary user cannot empty a
    // folder without its write bit.
    if (!root) fs::permissions("shared", fs::perms(0755));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed, status " << status;
    EXPECT_TRUE(Contents("shared/mine.nubi") == BankBytes(RandomBank(31)));
    EXPECT_TRUE(Contents("mine.BAK") == BankBytes(RandomBank(30)));
    EXPECT_EQ(Files("shared"), std::vector<std::string>{"mine.nubi"});
    struct stat facts {};
    ASSERT_EQ(::stat("shared/mine.nubi", &facts), 0);
    EXPECT_EQ(facts.st_ino, before) << "the same file, written in place";
    EXPECT_EQ(facts.st_mode & 07777, 0644u);
}

bool HaveSetfacl() { return std::system("command -v setfacl >/dev/null 2>&1") == 0; }

// A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
void RunCommand(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

// A raw attribute value, or "(none)".
std::string Attribute(const fs::path& file, const char* name) {
    // 64 KiB is the most Linux allows for one attribute value, so no value is too long for the
    // buffer.
    std::string value(65536, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, value.data(), value.size());
    if (size < 0) return "(none)";
    value.resize(static_cast<std::size_t>(size));
    return value;
}

struct AclCase {
    const char* name;
    const char* fileAcl;    // setfacl arguments for the file, or empty
    const char* folderAcl;  // setfacl arguments for the folder, or empty
};

class SceneFileAcls : public SceneFileSystemTest, public testing::WithParamInterface<AclCase> {};

// No entry is lost, none is added, and the mode's group bits stay the mask.
TEST_P(SceneFileAcls, SaveKeepsTheAclAndTheUsersAttributesExactly) {
    if (!HaveSetfacl()) GTEST_SKIP() << "setfacl (Debian's acl) is not installed";
    fs::create_directory("folder");
    const fs::path file = "folder/songs.nubi";
    WriteBankToFile(RandomBank(40), file);
    // Set before setfacl runs, because a chmod on a file that has an ACL changes the mask.
    fs::permissions(file, fs::perms(0640));
    if (*GetParam().fileAcl) RunCommand(std::string("setfacl ") + GetParam().fileAcl + " " + file.string());
    // Default entries apply only to files created later. The old file therefore gets none, but a
    // new file made by the save inherits them and has to lose them again.
    if (*GetParam().folderAcl) RunCommand(std::string("setfacl ") + GetParam().folderAcl + " folder");
    // A file system may refuse user attributes; then their checks are left out. The sizes 4 and 1
    // count the bytes without a terminating zero.
    const bool userAttributes = ::setxattr(file.c_str(), "user.tag", "blue", 4, 0) == 0 &&
                                ::setxattr(file.c_str(), "user.rating", "5", 1, 0) == 0;
    // Read after setfacl, which may change the group bits: on a file with an ACL they show the
    // mask.
    struct stat old {};
    ASSERT_EQ(::stat(file.c_str(), &old), 0);
    const std::string acl = Attribute(file, "system.posix_acl_access");
    // Where the case asks for no file ACL, "(none)" is the right answer before and after the save.
    if (*GetParam().fileAcl && acl == "(none)") GTEST_SKIP() << "this file system keeps no ACLs";

    WriteBankToFile(RandomBank(41), file);
    EXPECT_TRUE(Contents(file) == BankBytes(RandomBank(41)));
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, old.st_mode & 07777);
    EXPECT_EQ(Attribute(file, "system.posix_acl_access"), acl);
    if (userAttributes) {
        EXPECT_EQ(Attribute(file, "user.tag"), "blue");
        EXPECT_EQ(Attribute(file, "user.rating"), "5");
    }
}

// In the first case setfacl computes the mask as the union of r, rw and r, so mode 0640 becomes
// 0660. In the second the mask stays r although nobody's entry says rw, and a save must keep both.
INSTANTIATE_TEST_SUITE_P(Kinds, SceneFileAcls,
                         testing::Values(AclCase{"NamedUserAndGroup", "-m u:nobody:rw -m g:daemon:r", ""},
                                         AclCase{"MaskBelowTheGroup", "-m u:nobody:rw -m m::r", ""},
                                         AclCase{"NoneUnderAFolderDefault", "",
                                                 "-d -m u:nobody:rwx -d -m g:daemon:rwx"},
                                         AclCase{"OwnUnderAFolderDefault", "-m u:daemon:r", "-d -m u:nobody:rwx"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nubi::test
