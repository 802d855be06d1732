// Saves killed at random points: the name must always hold a complete old
// or new file, also while no backup exists yet, and a backup is complete or
// absent, also when it is a copy on another file system.
#include "scene/SceneFile.h"
#include "tests/scene/FileTestSupport.h"
#include "tests/scene/MountSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace nubi::test {
namespace {

struct KillRun {
    fs::path file;    // what the child saves, again and again
    fs::path backup;  // where its backup lands
    std::vector<std::string> contents;
    bool freshBackupEachSave = false;  // else only the child's first save makes one
    std::chrono::microseconds longestWait{4000};
    std::vector<fs::path> alsoThere;  // other names the folders hold
};

struct KillCounts {
    int kills = 0;
    int midSave = 0;  // kills that left a temporary file: the child was inside a save
};

bool IsOneOf(const std::string& bytes, const std::vector<std::string>& contents) {
    return std::find(contents.begin(), contents.end(), bytes) != contents.end();
}

// Starts a saving child, kills it after a random wait, and checks what it left.
void KillSaves(const KillRun& run, KillCounts& counts) {
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (; counts.kills < 300 && std::chrono::steady_clock::now() < deadline; ++counts.kills) {
        fs::remove(run.backup);  // every child starts with a save that makes the backup
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (std::size_t round = 0;; ++round) {
                try {
                    if (run.freshBackupEachSave) fs::remove(run.backup);
                    const std::string& bytes = run.contents[round % run.contents.size()];
                    ReplaceFileContent({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, run.file);
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % run.longestWait.count()));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in the child, status " << status;

        const std::string now = Contents(run.file);
        ASSERT_TRUE(IsOneOf(now, run.contents))
            << "kill " << counts.kills << ": the name held " << now.size() << " bytes";
        if (fs::exists(run.backup)) {
            const std::string backup = Contents(run.backup);
            ASSERT_TRUE(IsOneOf(backup, run.contents))
                << "kill " << counts.kills << ": a backup of " << backup.size() << " bytes";
        }
        bool leftover = false;
        for (const fs::path& folder : {run.file.parent_path(), run.backup.parent_path()}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                const fs::path name = entry.path().filename();
                if (IsTemporaryName(name)) {
                    leftover = true;
                    continue;
                }
                ASSERT_TRUE(name == run.file.filename() || name == run.backup.filename() ||
                            IsOneOf(name.string(), {run.alsoThere.begin(), run.alsoThere.end()}))
                    << entry.path();
            }
        }
        if (leftover) ++counts.midSave;
    }
}

// The next save removes what the kills left, beside the file and in the working directory.
void ExpectNoLeftoversAfterOneMoreSave(const KillRun& run) {
    const std::string last = "the last save";
    ReplaceFileContent({reinterpret_cast<const std::uint8_t*>(last.data()), last.size()}, run.file);
    EXPECT_EQ(Contents(run.file), last);
    for (const fs::path& folder : {run.file.parent_path(), run.backup.parent_path()})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_FALSE(IsTemporaryName(entry.path())) << "left over: " << entry.path();
}

using SceneFileCrashTest = FileTest;

TEST_F(SceneFileCrashTest, KilledSavesLeaveTheOldOrTheNewFile) {
    WriteBankToFile(RandomBank(1), "songs.nubi");
    const KillRun run{root_ / "songs.nubi",
                      root_ / "songs.BAK",
                      {BankBytes(RandomBank(1)), BankBytes(RandomBank(2))},
                      false,
                      std::chrono::microseconds(4000),
                      {}};
    KillCounts counts;
    KillSaves(run, counts);
    RecordProperty("kills", counts.kills);
    RecordProperty("killedMidSave", counts.midSave);
    ASSERT_GE(counts.kills, 20) << "too few kills in the time to say anything";
    ExpectNoLeftoversAfterOneMoreSave(run);
}

// The working directory on another file system: every backup is a copy, and
// large files keep the child inside one for much of its time.
class SceneFileCrossCrashTest : public MountedFileTest {};

TEST_F(SceneFileCrossCrashTest, KilledBackupCopiesLeaveNoTornBackup) {
    Mount("work", 16 * 1024 * 1024);
    fs::current_path("work");
    std::string first(1 << 20, 'a');
    std::string second(1 << 20, 'b');
    first.back() = second.front() = '!';  // a torn copy of either is neither
    WriteBytes(root_ / "songs.nubi", first);
    const KillRun run{root_ / "songs.nubi",
                      root_ / "work" / "songs.BAK",
                      {first, second},
                      true,
                      std::chrono::microseconds(20000),
                      {"work"}};
    KillCounts counts;
    KillSaves(run, counts);
    RecordProperty("kills", counts.kills);
    RecordProperty("killedMidSave", counts.midSave);
    ASSERT_GE(counts.kills, 20) << "too few kills in the time to say anything";
    EXPECT_GT(counts.midSave, 0) << "no kill landed inside a save";
    ExpectNoLeftoversAfterOneMoreSave(run);
}

}  // namespace
}  // namespace nubi::test
