/*
 * Runs PairStore against real files in a temporary folder and checks which output and input pair
 * comes back. Most checks build a fresh PairStore on the same path for every call, so a pair that
 * comes back has travelled through the disk and not through an object's memory. Two distinct pairs
 * serve as data, so a result also tells which source it came from: the store's own file, the file
 * beside it, or the entry handed to Load.
 */
#include "device/PairStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace nubi {
namespace {

namespace fs = std::filesystem;

class PairStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The clock's tick count in the name gives each test its own folder, so nothing left by
        // another test can pass for a stored pair.
        folder_ = fs::temp_directory_path() /
                  ("nubi-pairs-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path File() const { return folder_ / "pavox-nubi" / "device-ports"; }
    fs::path NubiFile() const { return folder_ / "pavox-nubi" / "nubi-ports"; }
    void Write(const fs::path& file, const std::string& text) const {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path folder_;
    const PortPair device{"Nubi:Nubi MIDI 1 24:0", "Nubi:Nubi MIDI 1 24:0"};
    const PortPair older{"Old:Out", "Old:In"};
};

TEST_F(PairStoreTest, KeepsAPairForTheNextProgram) {
    EXPECT_FALSE(PairStore(File()).Load().has_value());
    PairStore(File()).Save(device);
    EXPECT_EQ(PairStore(File()).Load(), device);
    PairStore(File()).Save(older);
    EXPECT_EQ(PairStore(File()).Load(), older);
}

struct BadFileCase {
    const char* name;
    std::string text;
};

class PairStoreBadFiles : public PairStoreTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(PairStoreBadFiles, HoldNoPair) {
    Write(File(), GetParam().text);
    EXPECT_FALSE(PairStore(File()).Load().has_value());
}

INSTANTIATE_TEST_SUITE_P(PairStoreTest, PairStoreBadFiles,
                         testing::Values(BadFileCase{"Empty", ""}, BadFileCase{"OutputOnly", "output=A:1\n"},
                                         BadFileCase{"EmptyInput", "output=A:1\ninput=\n"},
                                         BadFileCase{"OtherLines", "A:1\nB:2\n"}),
                         [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// nubi's file of old and the editor's settings entry are each taken over
// once: the store then holds the pair, and the older place holds nothing.
TEST_F(PairStoreTest, TakesOverNubisOlderFileOnce) {
    Write(NubiFile(), "output=" + older.Output + "\ninput=" + older.Input + "\n");
    // Only File() is passed in, so the store finds the neighbouring file by itself. The second
    // Load below runs after that file is gone and can only succeed from the store's own.
    EXPECT_EQ(PairStore(File()).Load(), older);
    EXPECT_FALSE(fs::exists(NubiFile()));
    EXPECT_EQ(PairStore(File()).Load(), older);
}

TEST_F(PairStoreTest, TakesOverAnOlderEntryOnceAndOnlyWhenItHoldsNothing) {
    int asked = 0;
    int forgotten = 0;
    const auto olderEntry = [&] {
        ++asked;
        return std::optional<PortPair>(older);
    };
    const auto forget = [&] { ++forgotten; };
    EXPECT_EQ(PairStore(File()).Load(olderEntry, forget), older);
    EXPECT_EQ(forgotten, 1);
    // The first Load already put the pair in the store, so the callback is not consulted again and
    // asked stays at 1.
    EXPECT_EQ(PairStore(File()).Load(olderEntry, forget), older);
    EXPECT_EQ(asked, 1);

    PairStore(File()).Save(device);
    EXPECT_EQ(PairStore(File()).Load(olderEntry, forget), device);
    EXPECT_EQ(asked, 1);
}

TEST_F(PairStoreTest, WithoutAnyPlaceKeepsNothing) {
    // An empty path stands for having no place to store: Save must be harmless and Load must yield
    // nothing.
    PairStore none{fs::path()};
    none.Save(device);
    EXPECT_FALSE(none.Load().has_value());
}

}  // namespace
}  // namespace nubi
