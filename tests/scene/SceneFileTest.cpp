#include "scene/SceneFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nubi {
namespace {

namespace fs = std::filesystem;

SceneBank RandomBank(unsigned seed) {
    std::mt19937 random(seed);
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        RecordImage image;
        for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
        bank[scene] = FromImage(image);
    }
    return bank;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "(no error)";
}

// Each test runs in a fresh working directory, since backups land there.
class SceneFileTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = fs::current_path();
        root_ = fs::temp_directory_path() / ("nubi-scene-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::current_path(root_);
    }
    void TearDown() override {
        fs::current_path(saved_);
        fs::remove_all(root_);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path saved_;
    fs::path root_;
};

TEST_F(SceneFileTest, SaveThenOpenGivesTheSameBytes) {
    const SceneBank bank = RandomBank(1);
    WriteBankToFile(bank, "songs.nubi");
    const std::string bytes = Contents("songs.nubi");
    ASSERT_EQ(bytes.size(), SceneFileSize);
    EXPECT_EQ(bytes.substr(980, 980), std::string(reinterpret_cast<const char*>(ToImage(bank[2]).data()), 980));

    SceneBank read;
    ReadBankFromFile(read, "songs.nubi");
    EXPECT_EQ(read, bank);
    WriteBankToFile(read, "again.nubi");
    EXPECT_TRUE(Contents("again.nubi") == bytes);
    EXPECT_EQ(Files(), (std::vector<std::string>{"again.nubi", "songs.nubi"}));  // no backup, no temporary left
}

TEST_F(SceneFileTest, LongerFileOpensWithItsTailIgnored) {
    WriteBankToFile(RandomBank(2), "long.nubi");
    WriteBytes("long.nubi", Contents("long.nubi") + "tail");
    SceneBank read;
    ReadBankFromFile(read, "long.nubi");
    EXPECT_EQ(read, RandomBank(2));
}

TEST_F(SceneFileTest, ShortFileReadsTheWholeRecordsBeforeItsEnd) {
    WriteBankToFile(RandomBank(3), "short.nubi");
    WriteBytes("short.nubi", Contents("short.nubi").substr(0, SceneFileSize - 1));
    SceneBank read = RandomBank(4);
    EXPECT_EQ(MessageOf([&] { ReadBankFromFile(read, "short.nubi"); }), "Read beyond end of file");
    for (int scene = 1; scene <= 3; ++scene) EXPECT_EQ(read[scene], RandomBank(3)[scene]) << scene;
    EXPECT_EQ(read[4], RandomBank(4)[4]);
}

struct OpenErrorCase {
    const char* name;
    std::function<fs::path()> prepare;
    const char* message;
};

class SceneFileOpenErrors : public SceneFileTest, public testing::WithParamInterface<OpenErrorCase> {};

TEST_P(SceneFileOpenErrors, ReportTheSystemsReason) {
    const fs::path file = GetParam().prepare();
    SceneBank bank = RandomBank(5);
    EXPECT_EQ(MessageOf([&] { ReadBankFromFile(bank, file); }), GetParam().message);
    EXPECT_EQ(bank, RandomBank(5));
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, SceneFileOpenErrors,
    testing::Values(OpenErrorCase{"Missing", [] { return fs::path("missing.nubi"); }, "File not found"},
                    OpenErrorCase{"MissingFolder", [] { return fs::path("nofolder/x.nubi"); }, "File not found"},
                    OpenErrorCase{"FileAsFolder",
                                  [] {
                                      WriteBytes("plain", "x");
                                      return fs::path("plain/x.nubi");
                                  },
                                  "Invalid filename"},
                    OpenErrorCase{"Folder",
                                  [] {
                                      fs::create_directory("folder.nubi");
                                      return fs::path("folder.nubi");
                                  },
                                  "File access denied"},
                    OpenErrorCase{"Empty",
                                  [] {
                                      WriteBytes("empty.nubi", "");
                                      return fs::path("empty.nubi");
                                  },
                                  "Read beyond end of file"}),
    [](const auto& info) { return info.param.name; });

#ifndef _WIN32
TEST_F(SceneFileTest, ReadOnlyFileIsRefusedSinceOpenWritesToo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file modes; the seam test below covers the message";
    WriteBankToFile(RandomBank(6), "ro.nubi");
    fs::permissions("ro.nubi", fs::perms::owner_read);
    SceneBank bank;
    EXPECT_EQ(MessageOf([&] { ReadBankFromFile(bank, "ro.nubi"); }), "File access denied");
}

TEST_F(SceneFileTest, DiskFullOnARealDevice) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(MessageOf([] { WriteBankToFile(RandomBank(7), "/dev/full"); }), "Disk full");
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written in place, never replaced";
    EXPECT_EQ(Files(), std::vector<std::string>{});
}
#endif

// Refuses to open the files it is told to, as a read-only file or folder would.
struct DenyingCalls : FileCalls {
    std::FILE* Open(const fs::path& path, const char* mode) override {
        if (std::string(mode).find_first_of("+wx") != std::string::npos) {
            errno = EACCES;
            return nullptr;
        }
        return FileCalls::Open(path, mode);
    }
};

TEST_F(SceneFileTest, AccessDeniedIsReportedForOpenAndSave) {
    WriteBankToFile(RandomBank(8), "locked.nubi");
    DenyingCalls calls;
    SceneBank bank;
    EXPECT_EQ(MessageOf([&] { ReadBankFromFile(bank, "locked.nubi", calls); }), "File access denied");
    EXPECT_EQ(MessageOf([&] { WriteBankToFile(RandomBank(9), "locked.nubi", calls); }), "File access denied");
    EXPECT_EQ(Contents("locked.nubi").size(), SceneFileSize);
    EXPECT_EQ(Files(), std::vector<std::string>{"locked.nubi"});
}

// Fails like a full or removed medium at a chosen step of the save.
struct FailingCalls : FileCalls {
    enum class Step { Write, Sync, Close, FinalRename } step = Step::Write;
    std::size_t bytesBeforeFailure = 0;
    int error = ENOSPC;

    std::size_t Write(const void* data, std::size_t size, std::FILE* file) override {
        if (step != Step::Write) return FileCalls::Write(data, size, file);
        const std::size_t written = FileCalls::Write(data, std::min(size, bytesBeforeFailure), file);
        errno = error;
        return written;
    }
    bool Sync(std::FILE* file) override {
        if (step != Step::Sync) return FileCalls::Sync(file);
        errno = error;
        return false;
    }
    int Close(std::FILE* file) override {
        const int result = FileCalls::Close(file);
        if (step != Step::Close) return result;
        errno = error;
        return EOF;
    }
    int Rename(const fs::path& from, const fs::path& to) override {
        if (step == Step::FinalRename && to == "songs.nubi" && from != "songs.BAK") return error;
        return FileCalls::Rename(from, to);
    }
};

struct FailureCase {
    const char* name;
    FailingCalls::Step step;
    std::size_t bytes;
    int error;
    const char* message;
};

class SceneFileFailingSave : public SceneFileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(SceneFileFailingSave, LeavesTheOldFileAsItWas) {
    WriteBankToFile(RandomBank(10), "songs.nubi");
    const std::string before = Contents("songs.nubi");

    FailingCalls calls;
    calls.step = GetParam().step;
    calls.bytesBeforeFailure = GetParam().bytes;
    calls.error = GetParam().error;
    EXPECT_EQ(MessageOf([&] { WriteBankToFile(RandomBank(11), "songs.nubi", calls); }), GetParam().message);

    EXPECT_TRUE(Contents("songs.nubi") == before) << "the old content is kept";
    EXPECT_EQ(Files(), std::vector<std::string>{"songs.nubi"}) << "no backup and no temporary file are left";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SceneFileFailingSave,
    testing::Values(FailureCase{"NothingWritten", FailingCalls::Step::Write, 0, ENOSPC, "Disk full"},
                    FailureCase{"OneRecordWritten", FailingCalls::Step::Write, 980, ENOSPC, "Disk full"},
                    FailureCase{"AllButOneByte", FailingCalls::Step::Write, 3919, EIO, "I/O error 5"},
                    FailureCase{"Flush", FailingCalls::Step::Sync, 0, ENOSPC, "Disk full"},
                    FailureCase{"Close", FailingCalls::Step::Close, 0, EIO, "I/O error 5"},
                    FailureCase{"FinalMove", FailingCalls::Step::FinalRename, 0, EACCES, "File access denied"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SceneFileTest, SaveOverAFileMovesItToItsBackupName) {
    WriteBankToFile(RandomBank(12), "songs.nubi");
    const std::string old = Contents("songs.nubi");
    WriteBankToFile(RandomBank(13), "songs.nubi");
    EXPECT_TRUE(Contents("songs.BAK") == old);
    EXPECT_EQ(Contents("songs.nubi").size(), SceneFileSize);
    EXPECT_TRUE(Contents("songs.nubi") != old);
    EXPECT_EQ(Files(), (std::vector<std::string>{"songs.BAK", "songs.nubi"}));
}

TEST_F(SceneFileTest, BackupGoesToTheWorkingDirectory) {
    fs::create_directory("sub");
    WriteBankToFile(RandomBank(14), "sub/a.b.nubi");
    const std::string old = Contents("sub/a.b.nubi");
    WriteBankToFile(RandomBank(15), root_ / "sub" / "a.b.nubi");
    EXPECT_TRUE(Contents("a.b.BAK") == old);
    EXPECT_FALSE(fs::exists("sub/a.b.BAK"));
}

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

INSTANTIATE_TEST_SUITE_P(Names, BackupNames,
                         testing::Values(BackupCase{"songs.nubi", "songs.BAK"}, BackupCase{"a.b.nubi", "a.b.BAK"},
                                         BackupCase{"name", "name.BAK"}, BackupCase{"/x/y.z/songs.nubi", "songs.BAK"},
                                         BackupCase{"/x/y.z/plain", "plain.BAK"}));

TEST(FileErrorText, SystemErrorsMapToTheUsersTexts) {
    EXPECT_EQ(FileErrorText(ENOENT), "File not found");
    EXPECT_EQ(FileErrorText(ENOTDIR), "Invalid filename");
    EXPECT_EQ(FileErrorText(EMFILE), "Too many open files");
    EXPECT_EQ(FileErrorText(EACCES), "File access denied");
    EXPECT_EQ(FileErrorText(ENOSPC), "Disk full");
    EXPECT_EQ(FileErrorText(ReadBeyondEndCode), "Read beyond end of file");
    EXPECT_EQ(FileErrorText(EIO), "I/O error " + std::to_string(EIO));
}

}  // namespace
}  // namespace nubi
