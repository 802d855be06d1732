/*
 * Saves and opens scene banks in a scratch folder and then compares bytes, file names and error
 * texts. The usual pattern is to save one numbered bank, change something around the file, and
 * save or open again; a bank is made anew from its number for each comparison, so the same number
 * has to give the same bank. Plain tests work on the real file system, while others pass a
 * FileCalls subclass that fails, refuses or records a chosen step and hands the rest to the base
 * class. Relative names count on root_ being the working directory, and the exact lists from
 * Files() reveal a stray temporary file or backup.
 */
#include "scene/SceneFile.h"
#include "tests/scene/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nubi::test {
namespace {

#ifdef _WIN32
// A constant and not an #ifdef around each check, so that the expectations for both systems are
// compiled everywhere.
constexpr bool OnWindows = true;
#else
constexpr bool OnWindows = false;
#endif

using SceneFileTest = FileTest;

// Goes round twice: bank to file to bank, then that bank to a second file. A field lost in reading
// shows up as different bytes even if the comparison of banks overlooked it.
TEST_F(SceneFileTest, SaveThenOpenGivesTheSameBytes) {
    const SceneBank bank = RandomBank(1);
    WriteBankToFile(bank, "songs.nubi");
    const std::string bytes = Contents("songs.nubi");
    ASSERT_EQ(bytes.size(), SceneFileSize);
    EXPECT_EQ(bytes, BankBytes(bank));

    SceneBank read;
    ReadBankFromFile(read, "songs.nubi");
    EXPECT_EQ(read, bank);
    WriteBankToFile(read, "again.nubi");
    EXPECT_TRUE(Contents("again.nubi") == bytes);
    EXPECT_EQ(Files(), (std::vector<std::string>{"again.nubi", "songs.nubi"}));  // no backup, no temporary left
}

// Only the first SceneFileSize bytes count; the four after them are neither read into a scene nor
// reported.
TEST_F(SceneFileTest, LongerFileOpensWithItsTailIgnored) {
    WriteBytes("long.nubi", BankBytes(RandomBank(2)) + "tail");
    SceneBank read;
    ReadBankFromFile(read, "long.nubi");
    EXPECT_EQ(read, RandomBank(2));
}

// A file that ends early must not leave scenes in the bank that the user never saw.
TEST_F(SceneFileTest, ShortFileChangesNoScene) {
    // An empty file, one that ends exactly between two records, and one that lacks a single byte.
    // In the second case two whole records could be read, and still neither may reach the bank.
    for (const std::size_t size : {std::size_t{0}, SceneRecordSize * 2, SceneFileSize - 1}) {
        WriteBytes("short.nubi", BankBytes(RandomBank(3)).substr(0, size));
        // Another bank than the one in the file, so that a single scene copied from the short file
        // would show.
        SceneBank read = RandomBank(4);
        EXPECT_EQ(ReasonOf([&] { ReadBankFromFile(read, "short.nubi"); }), "Read beyond end of file") << size;
        EXPECT_EQ(read, RandomBank(4)) << size;
    }
}

TEST_F(SceneFileTest, ErrorsNameTheFileAfterTheReason) {
    SceneBank bank;
    try {
        ReadBankFromFile(bank, "missing.nubi");
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The open was given a relative name, but the error carries the full path.
        const fs::path expected = root_ / "missing.nubi";
        EXPECT_EQ(error.Reason(), "File not found");
        EXPECT_EQ(error.Path(), expected);
        EXPECT_EQ(std::string(error.what()), "File not found.\n\"" + Utf8Path(expected) + "\"");
    }
}

// A name in neither the ANSI code page nor ASCII, in a folder of the same kind.
TEST_F(SceneFileTest, NamesBeyondAsciiSaveOpenAndBackUp) {
    // The u8 literals hold UTF-8 whatever character set the compiler uses for plain strings.
    const fs::path folder = fs::path(u8"Jürgen");
    const fs::path file = folder / fs::path(u8"Müller-日本.nubi");
    fs::create_directory(folder);
    WriteBankToFile(RandomBank(30), file);
    // The second save is there for the backup, whose name must survive the same conversions. It
    // lands in the working directory, outside the folder.
    WriteBankToFile(RandomBank(31), file);
    SceneBank read;
    ReadBankFromFile(read, file);
    EXPECT_EQ(read, RandomBank(31));
    EXPECT_EQ(Contents(fs::path(u8"Müller-日本.BAK")), BankBytes(RandomBank(30)));
    EXPECT_EQ(Files(folder), std::vector<std::string>{"Müller-日本.nubi"});
    try {
        // A missing file in an existing folder; the message must carry the folder's name as
        // readable UTF-8.
        ReadBankFromFile(read, folder / fs::path(u8"Ökö.nubi"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("Jürgen"), std::string::npos) << error.what();
    }
}

struct OpenErrorCase {
    const char* name;
    // Makes what the case needs and returns its path. It is a function because parameters are
    // built when the tests are registered, before any test runs, and the files belong in the
    // running test's folder.
    std::function<fs::path()> prepare;
    // The system's texts differ where its file calls answer differently.
    const char* posixReason;
    const char* windowsReason;
};

class SceneFileOpenErrors : public SceneFileTest, public testing::WithParamInterface<OpenErrorCase> {};

// The bank is filled beforehand and compared afterwards, so an open that fails late, as with the
// empty file, is also caught if it touched a scene.
TEST_P(SceneFileOpenErrors, ReportTheSystemsReasonAndChangeNothing) {
    const fs::path file = GetParam().prepare();
    SceneBank bank = RandomBank(5);
    EXPECT_EQ(ReasonOf([&] { ReadBankFromFile(bank, file); }),
              OnWindows ? GetParam().windowsReason : GetParam().posixReason);
    EXPECT_EQ(bank, RandomBank(5));
}

// The folder carries the usual extension, so nothing but its type tells it from a scene file.
fs::path Folder() {
    fs::create_directory("folder.nubi");
    return "folder.nubi";
}

// FileAsFolder is the case where the systems part: POSIX answers ENOTDIR for a path that leads
// through a plain file, which becomes "Invalid filename", while Windows reports a path that was
// not found.
INSTANTIATE_TEST_SUITE_P(RealFiles, SceneFileOpenErrors,
                         testing::Values(OpenErrorCase{"Missing", [] { return fs::path("missing.nubi"); },
                                                       "File not found", "File not found"},
                                         OpenErrorCase{"MissingFolder", [] { return fs::path("nofolder/x.nubi"); },
                                                       "File not found", "File not found"},
                                         OpenErrorCase{"FileAsFolder",
                                                       [] {
                                                           WriteBytes("plain", "x");
                                                           return fs::path("plain/x.nubi");
                                                       },
                                                       "Invalid filename", "File not found"},
                                         OpenErrorCase{"Folder", Folder, "Is a folder, not a file",
                                                       "Is a folder, not a file"},
                                         OpenErrorCase{"Empty",
                                                       [] {
                                                           // Opening an empty file succeeds; the error comes
                                                           // only from the first read.
                                                           WriteBytes("empty.nubi", "");
                                                           return fs::path("empty.nubi");
                                                       },
                                                       "Read beyond end of file", "Read beyond end of file"}),
                         [](const auto& info) { return info.param.name; });

#ifndef _WIN32
// Things that are no regular file: refused at once, never waited on or replaced.
struct SpecialFileCase {
    const char* name;
    std::function<fs::path()> prepare;
    // Selects the expected text and is also what must still stand at the name after the refused
    // save.
    fs::file_type type;
};

class SceneFileSpecialFiles : public SceneFileTest, public testing::WithParamInterface<SpecialFileCase> {};

// A plain open of a FIFO for reading blocks until a writer comes, so a missing check would hang
// this test and not fail it. A save by rename would put a regular file in place of the FIFO or
// device.
TEST_P(SceneFileSpecialFiles, AreRefusedForOpenAndSave) {
    const fs::path file = GetParam().prepare();
    SceneBank bank = RandomBank(20);
    const char* reason = GetParam().type == fs::file_type::directory ? "Is a folder, not a file" : "Not a regular file";
    EXPECT_EQ(ReasonOf([&] { ReadBankFromFile(bank, file); }), reason);
    EXPECT_EQ(bank, RandomBank(20));
    EXPECT_EQ(ReasonOf([&] { WriteBankToFile(bank, file); }), reason);
    // symlink_status looks at the name itself, so something else put in its place cannot hide
    // behind a link.
    EXPECT_EQ(fs::symlink_status(file).type(), GetParam().type);
    if (GetParam().type == fs::file_type::directory) {
        EXPECT_EQ(Contents(file / "inside"), "kept");
    }
    for (const std::string& name : Files()) EXPECT_FALSE(IsTemporaryName(name)) << name;
    EXPECT_FALSE(fs::exists(BackupName(file))) << "nothing is moved to the backup name";
}

// /dev/zero delivers bytes without end, so without a look at the type it would read as a complete
// bank. /dev/full can be opened and fails only when written to, with a full disk, so the expected
// text shows that the refusal came earlier.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SceneFileSpecialFiles,
    testing::Values(SpecialFileCase{"Folder",
                                    [] {
                                        fs::create_directory("folder.nubi");
                                        WriteBytes("folder.nubi/inside", "kept");
                                        return fs::path("folder.nubi");
                                    },
                                    fs::file_type::directory},
                    SpecialFileCase{"Fifo",
                                    [] {
                                        // EXPECT, because ASSERT returns without a value and
                                        // cannot stand in a function that returns a path.
                                        EXPECT_EQ(::mkfifo("pipe.nubi", 0644), 0);
                                        return fs::path("pipe.nubi");
                                    },
                                    fs::file_type::fifo},
                    SpecialFileCase{"DeviceFull", [] { return fs::path("/dev/full"); }, fs::file_type::character},
                    SpecialFileCase{"DeviceZero", [] { return fs::path("/dev/zero"); }, fs::file_type::character}),
    [](const auto& info) { return info.param.name; });
#endif

// Nobody may write it: it opens, and a save leaves it alone, also for an administrator.
TEST_F(SceneFileTest, ReadOnlyFileOpensAndIsNotReplaced) {
    WriteBankToFile(RandomBank(6), "ro.nubi");
    // Takes the write bit from everyone. Root could write the file all the same, so the save has
    // to look at the bits and cannot wait for the system to refuse.
    fs::permissions("ro.nubi", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SceneBank bank;
    ReadBankFromFile(bank, "ro.nubi");
    EXPECT_EQ(bank, RandomBank(6));
    // A rename needs write permission for the folder only, not for the file it replaces, so the
    // system would not stop this save by itself.
    EXPECT_EQ(ReasonOf([] { WriteBankToFile(RandomBank(7), "ro.nubi"); }), "File access denied");
    EXPECT_EQ(Contents("ro.nubi"), BankBytes(RandomBank(6)));
    EXPECT_EQ(Files(), std::vector<std::string>{"ro.nubi"});
    // Windows does not delete read-only files, so the write bit comes back before the folder is
    // cleaned up.
    fs::permissions("ro.nubi", fs::perms::owner_write, fs::perm_options::add);
}

// A symbolic link to a file; false where the platform or the user may not make one.
bool MakeLink(const fs::path& to, const fs::path& name) {
#ifdef _WIN32
    // The C++ runtime here has no symbolic links; the system call has.
    return ::CreateSymbolicLinkW(name.c_str(), to.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
#else
    // The overload with an error code does not throw, so a refusal becomes false and the test can
    // skip itself.
    std::error_code error;
    fs::create_symlink(to, name, error);
    return !error;
#endif
}

// Wine, for one, reports success and makes no link.
bool CanMakeLinks() {
    // The call's result is not enough: the probe must also read the target's content through the
    // link.
    WriteBytes("probe-target", "probe");
    const bool made = MakeLink("probe-target", "probe-link") && Contents("probe-link") == "probe";
    // The link may not exist, which is no error here. Both names have to go, since tests compare
    // the complete list of files.
    std::error_code ignored;
    fs::remove("probe-link", ignored);
    fs::remove("probe-target", ignored);
    return made;
}

// Renaming the new file onto the given name would replace the link and leave the target old. The
// save has to follow again.nubi to songs.nubi to shared/presets/live.nubi and replace the last.
TEST_F(SceneFileTest, SaveThroughASymbolicLinkReplacesItsTarget) {
    if (!CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
    fs::create_directories("shared/presets");
    WriteBankToFile(RandomBank(12), "shared/presets/live.nubi");
    ASSERT_TRUE(MakeLink("shared/presets/live.nubi", "songs.nubi"));
    ASSERT_TRUE(MakeLink("songs.nubi", "again.nubi"));  // a chain of two

    WriteBankToFile(RandomBank(13), "again.nubi");
    EXPECT_TRUE(fs::is_symlink("songs.nubi"));
    EXPECT_TRUE(fs::is_symlink("again.nubi"));
    EXPECT_EQ(Contents("shared/presets/live.nubi"), BankBytes(RandomBank(13)));
    // The backup takes its name from the name the user gave, not from the target: again.BAK and
    // not live.BAK.
    EXPECT_EQ(Contents("again.BAK"), BankBytes(RandomBank(12)));
    EXPECT_EQ(Files("shared/presets"), std::vector<std::string>{"live.nubi"});
}

// An existence check follows the link and finds nothing, so the name looks free. A save that
// trusted this would rename its file over the link itself.
TEST_F(SceneFileTest, SaveThroughADanglingLinkCreatesItsTarget) {
    if (!CanMakeLinks()) GTEST_SKIP() << "no symbolic links can be made here";
    fs::create_directory("real");
    ASSERT_TRUE(MakeLink("real/new.nubi", "songs.nubi"));
    WriteBankToFile(RandomBank(14), "songs.nubi");
    EXPECT_TRUE(fs::is_symlink("songs.nubi"));
    EXPECT_EQ(Contents("real/new.nubi"), BankBytes(RandomBank(14)));
}

#ifndef _WIN32
class SceneFileModes : public SceneFileTest, public testing::WithParamInterface<unsigned> {};

// The second save puts a new file at the name, and that file starts with the mode of its creation.
// It must be given the old one's, and the backup must not open a private file's old content to
// others.
TEST_P(SceneFileModes, SaveKeepsThePermissionsOfFileAndBackup) {
    const auto mode = static_cast<fs::perms>(GetParam());
    WriteBankToFile(RandomBank(8), "private.nubi");
    fs::permissions("private.nubi", mode);
    WriteBankToFile(RandomBank(9), "private.nubi");
    EXPECT_EQ(fs::status("private.nubi").permissions(), mode);
    EXPECT_EQ(fs::status("private.BAK").permissions(), mode);
    EXPECT_EQ(Contents("private.nubi"), BankBytes(RandomBank(9)));
}

// With the common umask 022 a new file gets 0666 less 022, which is 0644. None of these modes
// equals that: two are narrower, 0664 has a group bit the umask removes, and 0700 has an execute
// bit that creation does not give.
INSTANTIATE_TEST_SUITE_P(Modes, SceneFileModes, testing::Values(0600u, 0640u, 0664u, 0700u));

TEST_F(SceneFileTest, SaveKeepsTheOwnerWhereTheProcessMaySetIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    WriteBankToFile(RandomBank(10), "theirs.nubi");
    // Bare numbers need no account on the machine, and user and group differ so that a mix-up of
    // the two would show.
    ASSERT_EQ(::chown("theirs.nubi", 4321, 4322), 0);
    WriteBankToFile(RandomBank(11), "theirs.nubi");
    struct stat facts {};
    ASSERT_EQ(::stat("theirs.nubi", &facts), 0);
    EXPECT_EQ(facts.st_uid, 4321u);
    EXPECT_EQ(facts.st_gid, 4322u);
}

// Each link names the other, so following them never ends and the system gives up with ELOOP. A
// link may be made before its target exists, which lets the first call succeed.
TEST_F(SceneFileTest, LinkLoopIsAnInvalidFilename) {
    fs::create_symlink("b.nubi", "a.nubi");
    fs::create_symlink("a.nubi", "b.nubi");
    EXPECT_EQ(ReasonOf([] { WriteBankToFile(RandomBank(15), "a.nubi"); }), "Invalid filename");
    SceneBank bank;
    EXPECT_EQ(ReasonOf([&] { ReadBankFromFile(bank, "a.nubi"); }), "Invalid filename");
}

// What crashed saves left behind goes, and a link planted under such a name is not followed.
TEST_F(SceneFileTest, SaveRemovesLeftoverTemporaryFiles) {
    // Gives the next save an old file, so the list afterwards holds a backup too and only the two
    // leftovers may be missing from it.
    WriteBankToFile(RandomBank(16), "songs.nubi");
    WriteBytes(".nubi-abc123", "half a save");
    WriteBytes(".nubi-zz9zz9", "half of another");
    WriteBankToFile(RandomBank(17), "songs.nubi");
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));

    WriteBytes("victim", "untouched");
    // "victim" has six lower-case letters, so the link's name has the form of a temporary file.
    // The link must go while the file it points to keeps its content.
    fs::create_symlink("victim", ".nubi-victim");
    // "notours" has seven characters, one too many for a temporary name, so the cleaning must pass
    // it by.
    WriteBytes(".nubi-notours", "not a name a save makes");
    WriteBankToFile(RandomBank(18), "songs.nubi");
    EXPECT_EQ(Contents("victim"), "untouched");
    EXPECT_EQ(Contents("songs.nubi"), BankBytes(RandomBank(18)));
    EXPECT_EQ(Files(), (std::vector<std::string>{".nubi-notours", "songs.BAK", "songs.nubi", "victim"}));
}
#endif

// Where no lock can be taken (Windows), a leftover goes once no save has
// touched it for ten minutes; a fresh one may be a live save's.
TEST_F(SceneFileTest, OldLeftoversGoEverywhereFreshOnesUnderTheLock) {
    WriteBytes(".nubi-old000", "killed long ago");
    // One hour is well past the ten minutes, so this file counts as abandoned on both systems.
    fs::last_write_time(".nubi-old000", fs::file_time_type::clock::now() - std::chrono::hours(1));
    WriteBytes(".nubi-new000", "killed just now");
    WriteBankToFile(RandomBank(19), "songs.nubi");
    // Under the lock no other save can be running, so even the fresh file is surely a leftover and
    // both go. Without a lock only its age can tell, and the fresh one stays.
    EXPECT_EQ(Files(), OnWindows ? (std::vector<std::string>{".nubi-new000", "songs.nubi"})
                                 : std::vector<std::string>{"songs.nubi"});
}

struct TemporaryNameCase {
    const char* name;
    bool temporary;
};

class TemporaryNames : public testing::TestWithParam<TemporaryNameCase> {};

// The form decides what a save may delete from the user's folder, so a name that is merely similar
// must be refused.
TEST_P(TemporaryNames, AreShortAndOfOneForm) {
    EXPECT_EQ(IsTemporaryName(GetParam().name), GetParam().temporary) << GetParam().name;
}

// The form is ".nubi-" and six lower-case letters or digits; a folder in front does not matter.
// The refused names have five or seven characters, capitals, a dot among the six, or another
// beginning.
INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryNames,
    testing::Values(TemporaryNameCase{".nubi-a1b2c3", true}, TemporaryNameCase{"sub/.nubi-000000", true},
                    TemporaryNameCase{".nubi-a1b2c", false}, TemporaryNameCase{".nubi-a1b2c3d", false},
                    TemporaryNameCase{".nubi-A1B2C3", false}, TemporaryNameCase{".nubi-a1b2c.", false},
                    TemporaryNameCase{"xnubi-a1b2c3", false}, TemporaryNameCase{".songs.nubi.saving", false}));

// Records the names the save creates.
struct RecordingCalls : FileCalls {
    std::vector<fs::path> created;
    std::FILE* Open(const fs::path& path, OpenMode mode) override {
        // Noted before the real call, so an attempt that fails is listed as well.
        if (mode == OpenMode::CreateNew) created.push_back(path);
        return FileCalls::Open(path, mode);
    }
};

// Two saves make exactly two new files. The second save also makes a backup, but as a second name
// of the old file; a copy would have created a third.
TEST_F(SceneFileTest, EverySaveMakesATemporaryFileOfItsOwnBesideTheTarget) {
    fs::create_directory("sub");
    RecordingCalls calls;
    WriteBankToFile(RandomBank(19), "sub/songs.nubi", calls);
    WriteBankToFile(RandomBank(20), "sub/songs.nubi", calls);
    ASSERT_EQ(calls.created.size(), 2u);
    EXPECT_NE(calls.created[0], calls.created[1]);
    for (const fs::path& name : calls.created) {
        EXPECT_TRUE(IsTemporaryName(name)) << name;
        // Beside the target means on the same file system, without which the final rename could
        // not replace the target in one step.
        EXPECT_EQ(name.parent_path(), fs::path("sub"));
    }
}

// A name taken by another file (a live save's, or anything planted) is never opened.
struct CollidingCalls : FileCalls {
    // How many of the next names are still to be found taken; the test checks that it has come
    // down to 0.
    int collisions = 3;
    std::FILE* Open(const fs::path& path, OpenMode mode) override {
        if (mode == OpenMode::CreateNew && collisions > 0) {
            --collisions;
            // Really creates the file, so the test can count it later. errno is set after this
            // call, which may change it.
            WriteBytes(path, "someone else's");
            errno = EEXIST;
            return nullptr;
        }
        return FileCalls::Open(path, mode);
    }
};

TEST_F(SceneFileTest, TakenTemporaryNamesAreSkipped) {
    CollidingCalls calls;
    WriteBankToFile(RandomBank(21), "songs.nubi", calls);
    EXPECT_EQ(calls.collisions, 0);
    EXPECT_EQ(Contents("songs.nubi"), BankBytes(RandomBank(21)));
    // Three taken names and songs.nubi make four. There was no old file, so no backup is among
    // them.
    EXPECT_EQ(Files().size(), 4u) << "the three files that held the names are left alone";
}

// Refuses to create files in "shared", as a folder the user may not write would.
struct DenyingCalls : FileCalls {
    std::FILE* Open(const fs::path& path, OpenMode mode) override {
        // Compares the folder as it is spelled, so the tests have to name it "shared" and not by
        // its full path. Opening an existing file there is let through.
        if (mode == OpenMode::CreateNew && path.parent_path() == "shared") {
            errno = EACCES;
            return nullptr;
        }
        return FileCalls::Open(path, mode);
    }
};

// A file of the user's own in a folder of others: no file can be made beside
// it, so it is written in place, after a backup copy in the working directory.
TEST_F(SceneFileTest, FolderThatRefusesNewFilesGetsTheFileWrittenInPlace) {
    fs::create_directory("shared");
    WriteBankToFile(RandomBank(21), "shared/locked.nubi");
    DenyingCalls calls;
    SceneBank bank;
    ReadBankFromFile(bank, "shared/locked.nubi", calls);
    EXPECT_EQ(bank, RandomBank(21));
    // Longer than the new content on purpose: writing in place does not shorten a file by itself,
    // so without a cut the end of the old one would remain.
    const std::string old = BankBytes(RandomBank(21)) + "a longer old file";
    WriteBytes("shared/locked.nubi", old);
    WriteBankToFile(RandomBank(22), "shared/locked.nubi", calls);
    EXPECT_TRUE(Contents("shared/locked.nubi") == BankBytes(RandomBank(22))) << "written over and cut to its length";
    EXPECT_TRUE(Contents("locked.BAK") == old) << "a copy, not a second name of the file written over";
    EXPECT_EQ(Files(), (std::vector<std::string>{"locked.BAK", "shared"}));
    EXPECT_EQ(Files("shared"), std::vector<std::string>{"locked.nubi"});
    EXPECT_EQ(ReasonOf([&] { WriteBankToFile(RandomBank(22), "shared/new.nubi", calls); }), "File access denied")
        << "a new file cannot be written in place";
}

// Fails like a full or removed medium at a chosen step of the save. The
// backup steps fail only in the copy made after the link was refused.
struct FailingCalls : FileCalls {
    // The order matters: Backup() takes everything from BackupLink on as a step of the backup, so
    // new steps of the save itself belong before it.
    enum class Step {
        Write,
        Sync,
        Close,
        FinalRename,
        FolderSync,
        BackupLink,  // only refused: the backup is a copy
        BackupOpen,
        BackupWrite,
        BackupSync,
        BackupMove,
    } step = Step::Write;
    // How much a failing Write still puts into the file, so that a torn file is really there to be
    // cleaned up.
    std::size_t bytesBeforeFailure = 0;
    // Calls on an open file pass it through errno, calls on paths return it.
    int error = ENOSPC;
    // True from the refused link to the final rename, the stretch in which Open, Write and Sync
    // work on the backup copy.
    bool copying = false;
    int failures = 0;  // how often the chosen step failed

    bool Backup() const { return step >= Step::BackupLink; }
    // The step must match and so must the phase, since the new file and the backup copy go through
    // the same calls. With BackupWrite the new content is written while copying is false and
    // passes; after the refused link copying is true and the copy's first Write fails. With Write
    // the link is not refused, copying stays false, and the first Write fails.
    bool Fails(Step at) {
        const bool fails = step == at && copying == Backup();
        failures += fails ? 1 : 0;
        return fails;
    }

    std::FILE* Open(const fs::path& path, OpenMode mode) override {
        if (mode == OpenMode::CreateNew && Fails(Step::BackupOpen)) {
            errno = error;
            return nullptr;
        }
        return FileCalls::Open(path, mode);
    }
    std::size_t Write(const void* data, std::size_t size, std::FILE* file) override {
        if (!Fails(Step::Write) && !Fails(Step::BackupWrite)) return FileCalls::Write(data, size, file);
        // A short count is how the caller learns of the failure. errno is set afterwards because
        // the real write may change it.
        const std::size_t written = FileCalls::Write(data, std::min(size, bytesBeforeFailure), file);
        errno = error;
        return written;
    }
    bool Sync(std::FILE* file) override {
        if (!Fails(Step::Sync) && !Fails(Step::BackupSync)) return FileCalls::Sync(file);
        errno = error;
        return false;
    }
    int Close(std::FILE* file) override {
        // Closes the file for real before reporting failure, so no handle leaks and the temporary
        // file can be deleted on Windows too.
        const int result = FileCalls::Close(file);
        if (!Fails(Step::Close)) return result;
        errno = error;
        return EOF;
    }
    int Link(const fs::path& from, const fs::path& to) override {
        // Another file system: the backup has to be a copy.
        if (!Backup()) return FileCalls::Link(from, to);
        // From here on the save makes its backup as a copy. No call asks Fails about BackupLink,
        // so with that step the link is refused and the copy succeeds.
        copying = true;
        return EXDEV;
    }
    int RenameNoReplace(const fs::path& from, const fs::path& to) override {
        if (Fails(Step::BackupMove)) return error;
        return FileCalls::RenameNoReplace(from, to);
    }
    int Rename(const fs::path& from, const fs::path& to) override {
        // The new file moves into place only after the backup is done, so the copying phase ends
        // here and the object is ready for another save.
        copying = false;
        if (Fails(Step::FinalRename)) return error;
        return FileCalls::Rename(from, to);
    }
    int SyncFolder(const fs::path& folder) override {
        if (Fails(Step::FolderSync)) return error;
        return FileCalls::SyncFolder(folder);
    }
};

// One failing step with its settings. The bytes matter only to the two write steps, and the reason
// is empty for backups, whose failure is not reported.
struct FailureCase {
    const char* name;
    FailingCalls::Step step;
    std::size_t bytes;
    int error;
    const char* reason;
};

class SceneFileFailingSave : public SceneFileTest, public testing::WithParamInterface<FailureCase> {};

// The first save uses the real calls, so the failure meets an existing file. In the FinalMove case
// the backup already exists when the rename fails and has to be removed again.
TEST_P(SceneFileFailingSave, LeavesTheOldFileAsItWas) {
    WriteBankToFile(RandomBank(23), "songs.nubi");
    const std::string before = Contents("songs.nubi");

    FailingCalls calls;
    calls.step = GetParam().step;
    calls.bytesBeforeFailure = GetParam().bytes;
    calls.error = GetParam().error;
    EXPECT_EQ(ReasonOf([&] { WriteBankToFile(RandomBank(24), "songs.nubi", calls); }), GetParam().reason);

    EXPECT_TRUE(Contents("songs.nubi") == before) << "the old content is kept";
    EXPECT_EQ(Files(), std::vector<std::string>{"songs.nubi"}) << "no backup and no temporary file are left";
}

// EIO has no text of its own and shows as its number, which is 5. The write cases stop at
// different points, because a write that got almost everything out must count as failed just like
// one that wrote nothing.
INSTANTIATE_TEST_SUITE_P(
    Steps, SceneFileFailingSave,
    testing::Values(FailureCase{"NothingWritten", FailingCalls::Step::Write, 0, ENOSPC, "Disk full"},
                    FailureCase{"OneRecordWritten", FailingCalls::Step::Write, 980, ENOSPC, "Disk full"},
                    FailureCase{"AllButOneByte", FailingCalls::Step::Write, 3919, EIO, "I/O error 5"},
                    FailureCase{"Flush", FailingCalls::Step::Sync, 0, ENOSPC, "Disk full"},
                    FailureCase{"Close", FailingCalls::Step::Close, 0, EIO, "I/O error 5"},
                    FailureCase{"FinalMove", FailingCalls::Step::FinalRename, 0, EACCES, "File access denied"}),
    [](const auto& info) { return info.param.name; });

// A backup that cannot be made is no failed save: nothing is reported, the
// new content is saved, and no torn backup or temporary file is left.
class SceneFileFailingBackup : public SceneFileTest, public testing::WithParamInterface<FailureCase> {};

// The same errors that end a save when they hit the new file must be swallowed when they hit the
// backup.
TEST_P(SceneFileFailingBackup, IsSkippedAndTheSaveGoesOn) {
    WriteBankToFile(RandomBank(25), "songs.nubi");
    FailingCalls calls;
    calls.step = GetParam().step;
    calls.bytesBeforeFailure = GetParam().bytes;
    calls.error = GetParam().error;
    WriteBankToFile(RandomBank(26), "songs.nubi", calls);
    // Without this the test would also pass if the save never tried to make a copy.
    EXPECT_GT(calls.failures, 0) << "the step was reached";
    EXPECT_TRUE(Contents("songs.nubi") == BankBytes(RandomBank(26)));
    EXPECT_EQ(Files(), std::vector<std::string>{"songs.nubi"});
}

// HalfCopied leaves real bytes in the copy before the error, so the test fails if a torn copy
// stays behind under either name. CopyNotNamed fails last, with the copy complete but still under
// its temporary name.
INSTANTIATE_TEST_SUITE_P(Steps, SceneFileFailingBackup,
                         testing::Values(FailureCase{"CopyNotCreated", FailingCalls::Step::BackupOpen, 0, EACCES, ""},
                                         FailureCase{"FolderFull", FailingCalls::Step::BackupOpen, 0, ENOSPC, ""},
                                         FailureCase{"HalfCopied", FailingCalls::Step::BackupWrite, 1960, ENOSPC, ""},
                                         FailureCase{"CopyNotSynced", FailingCalls::Step::BackupSync, 0, EIO, ""},
                                         FailureCase{"CopyNotNamed", FailingCalls::Step::BackupMove, 0, ENAMETOOLONG,
                                                     ""}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SceneFileTest, BackupIsCopiedWhenItCannotBeASecondName) {
    WriteBankToFile(RandomBank(27), "songs.nubi");
    FailingCalls calls;
    // Refuses the link only; all steps of the copy go through.
    calls.step = FailingCalls::Step::BackupLink;
    WriteBankToFile(RandomBank(28), "songs.nubi", calls);
    EXPECT_EQ(Contents("songs.BAK"), BankBytes(RandomBank(27)));
    EXPECT_EQ(Contents("songs.nubi"), BankBytes(RandomBank(28)));
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));
}

// A backup copy never replaces a backup that appeared while it was written.
struct LateBackupCalls : FileCalls {
    // Refusing the link forces the copy, which is what brings the save to RenameNoReplace.
    int Link(const fs::path&, const fs::path&) override { return EXDEV; }
    int RenameNoReplace(const fs::path& from, const fs::path& to) override {
        // Puts the other backup there at the last moment, after any earlier look at whether the
        // name was free. Only a rename that itself refuses an existing target can still keep it.
        WriteBytes(to, "made meanwhile");
        return FileCalls::RenameNoReplace(from, to);
    }
};

TEST_F(SceneFileTest, BackupCopyDoesNotReplaceALaterBackup) {
    WriteBankToFile(RandomBank(27), "songs.nubi");
    LateBackupCalls calls;
    WriteBankToFile(RandomBank(28), "songs.nubi", calls);
    EXPECT_EQ(Contents("songs.BAK"), "made meanwhile");
    EXPECT_EQ(Contents("songs.nubi"), BankBytes(RandomBank(28)));
    // The copy that found its name taken must be deleted, not left under its temporary name.
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));
}

// The new file is in place but may not survive a power cut: the user is told.
TEST_F(SceneFileTest, FailedFolderSyncIsReported) {
    FailingCalls calls;
    // Not a backup step, so the phase matches from the start and the first folder sync fails.
    calls.step = FailingCalls::Step::FolderSync;
    calls.error = EIO;
    EXPECT_EQ(ReasonOf([&] { WriteBankToFile(RandomBank(29), "songs.nubi", calls); }), "I/O error 5");
}

TEST_F(SceneFileTest, SaveOverAFileKeepsItUnderItsBackupName) {
    WriteBankToFile(RandomBank(12), "songs.nubi");
    const std::string old = Contents("songs.nubi");
    WriteBankToFile(RandomBank(13), "songs.nubi");
    EXPECT_TRUE(Contents("songs.BAK") == old);
    EXPECT_EQ(Contents("songs.nubi"), BankBytes(RandomBank(13)));
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));
}

// Any content takes the same replace; a file of the program's own goes without a backup.
TEST_F(SceneFileTest, ReplaceWithoutBackupLeavesOnlyTheNewContent) {
    WriteBytes("ports.txt", "old");
    const std::string text = "new text";
    // The last argument switches the backup off, so ports.BAK must not appear although an old file
    // is replaced.
    ReplaceFileContent({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, "ports.txt", false);
    EXPECT_EQ(Contents("ports.txt"), text);
    EXPECT_EQ(Files(), (std::vector<std::string>{"ports.txt"}));
}

// Only the last extension is exchanged, so a.b.nubi becomes a.b.BAK. The second save gives the
// full path, which must not draw the backup into the file's folder.
TEST_F(SceneFileTest, BackupGoesToTheWorkingDirectory) {
    fs::create_directory("sub");
    WriteBankToFile(RandomBank(14), "sub/a.b.nubi");
    const std::string old = Contents("sub/a.b.nubi");
    WriteBankToFile(RandomBank(15), root_ / "sub" / "a.b.nubi");
    EXPECT_TRUE(Contents("a.b.BAK") == old);
    EXPECT_FALSE(fs::exists("sub/a.b.BAK"));
}

// An existing backup is never overwritten, so the oldest content wins: bank 16 is replaced by bank
// 17 without being kept anywhere.
TEST_F(SceneFileTest, ExistingBackupIsKeptAndTheSaveSucceeds) {
    WriteBytes("songs.BAK", "older backup");
    WriteBankToFile(RandomBank(16), "songs.nubi");
    WriteBankToFile(RandomBank(17), "songs.nubi");
    EXPECT_EQ(Contents("songs.BAK"), "older backup");
    SceneBank read;
    ReadBankFromFile(read, "songs.nubi");
    EXPECT_EQ(read, RandomBank(17));
}

struct BackupCase {
    const char* file;
    const char* backup;
};

class BackupNames : public testing::TestWithParam<BackupCase> {};

TEST_P(BackupNames, ReplaceTheExtensionAndDropTheFolder) {
    EXPECT_EQ(BackupName(GetParam().file), fs::path(GetParam().backup));
}

// The name is cut at its last dot, even one in front, so .hidden becomes .BAK; std::filesystem
// sees no extension there and would give .hidden.BAK. Dots in folders do not count: /x/y.z/plain
// gives plain.BAK.
INSTANTIATE_TEST_SUITE_P(Names, BackupNames,
                         testing::Values(BackupCase{"songs.nubi", "songs.BAK"}, BackupCase{"a.b.nubi", "a.b.BAK"},
                                         BackupCase{"name", "name.BAK"}, BackupCase{".hidden", ".BAK"},
                                         BackupCase{"/x/y.z/songs.nubi", "songs.BAK"},
                                         BackupCase{"/x/y.z/plain", "plain.BAK"}));

// ReadBeyondEndCode is the program's own and shares one range with the system's errno values, so
// it has to differ from those that have a text. Codes without a text fall through to their number.
TEST(FileErrorText, SystemErrorsMapToTheUsersTexts) {
    EXPECT_EQ(FileErrorText(ENOENT), "File not found");
    EXPECT_EQ(FileErrorText(ENOTDIR), "Invalid filename");
    EXPECT_EQ(FileErrorText(EMFILE), "Too many open files");
    EXPECT_EQ(FileErrorText(EACCES), "File access denied");
    EXPECT_EQ(FileErrorText(ENOSPC), "Disk full");
    EXPECT_EQ(FileErrorText(ReadBeyondEndCode), "Read beyond end of file");
    EXPECT_EQ(FileErrorText(EIO), "I/O error " + std::to_string(EIO));
}

// The window's lookup gets the English text, and the error number goes
// where its translation puts it.
TEST(FileErrorText, TakesTheWindowsWords) {
    // The angle brackets mark what went through the lookup. The last check has none, which shows
    // that the English text stays as it is when no lookup is given.
    const SceneTranslator words = [](const char* text) { return "<" + std::string(text) + ">"; };
    EXPECT_EQ(FileErrorText(EISDIR, words), "<Is a folder, not a file>");
    EXPECT_EQ(FileErrorText(EIO, words), "<I/O error " + std::to_string(EIO) + ">");
    EXPECT_EQ(FileErrorText(EISDIR), "Is a folder, not a file");
}

}  // namespace
}  // namespace nubi::test
