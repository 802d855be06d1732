// Saves killed at random points: the name must always hold a complete old
// or new file, also while no backup exists yet.
#include "scene/SceneFile.h"
#include "tests/scene/FileTestSupport.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace nubi::test {
namespace {

using SceneFileCrashTest = FileTest;

TEST_F(SceneFileCrashTest, KilledSavesLeaveTheOldOrTheNewFile) {
    const std::string first = BankBytes(RandomBank(1));
    const std::string second = BankBytes(RandomBank(2));
    WriteBankToFile(RandomBank(1), "songs.nubi");

    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int kills = 0;
    int midSave = 0;  // kills that left the temporary file: the child was inside a save
    for (; kills < 300 && std::chrono::steady_clock::now() < deadline; ++kills) {
        fs::remove("songs.BAK");  // every child starts with a save that makes the backup
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned round = 0;; ++round) {
                try {
                    WriteBankToFile(RandomBank(1 + round % 2), "songs.nubi");
                } catch (...) {
                    ::_exit(3);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in the child, status " << status;

        const std::string now = Contents("songs.nubi");
        ASSERT_TRUE(now == first || now == second) << "kill " << kills << ": the name held " << now.size() << " bytes";
        if (fs::exists("songs.BAK")) {
            const std::string backup = Contents("songs.BAK");
            ASSERT_TRUE(backup == first || backup == second) << "kill " << kills << ": a partial backup";
        }
        for (const std::string& name : Files())
            ASSERT_TRUE(name == "songs.nubi" || name == "songs.BAK" || name == ".songs.nubi.saving") << name;
        if (fs::exists(".songs.nubi.saving")) ++midSave;
    }
    RecordProperty("kills", kills);
    RecordProperty("killedMidSave", midSave);
    ASSERT_GE(kills, 20) << "too few kills in the time to say anything";

    WriteBankToFile(RandomBank(3), "songs.nubi");
    EXPECT_EQ(Contents("songs.nubi"), BankBytes(RandomBank(3)));
    EXPECT_FALSE(fs::exists(".songs.nubi.saving")) << "the next save removes what a crash left";
}

}  // namespace
}  // namespace nubi::test
