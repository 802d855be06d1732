/*
 * Checks the path from start-up text to a filled scene bank: bytes are split into lines, the lines
 * answer key and note-name lookups, and the defaults are written into the scenes. Small inline
 * texts pin down the lookup rules, while the files in the assets folder are tested for complete
 * and clash-free values. The remaining tests cover reading: size limits, paths that are not
 * regular files, and the order in which folders are searched. Tests that touch the disk make their
 * own temporary folder and remove it at the end.
 */
#include "scene/ControlMap.h"
#include "scene/DefaultParams.h"
#include "scene/LineList.h"
#include "scene/MappingCheck.h"
#include "scene/NoteNames.h"
#include "scene/SceneFile.h"
#include "scene/StartupFiles.h"
#include "scene/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace nubi {
namespace {

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineEndings : public testing::TestWithParam<LinesCase> {};

// CR LF is one line end, while a lone CR or LF is one each, so "a\n\rb" has an empty line in the
// middle. An end after the last line opens no further line, yet a text of one "\n" still gives one
// empty line.
TEST_P(LineEndings, SplitAsEightBitText) { EXPECT_EQ(LineList::FromText(GetParam().text).Lines(), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEndings,
    testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"NoFinalEnd", "a\nb", {"a", "b"}},
                    LinesCase{"FinalEndAddsNothing", "a\nb\n", {"a", "b"}}, LinesCase{"Crlf", "a\r\nb\r\n", {"a", "b"}},
                    LinesCase{"LoneCr", "a\rb", {"a", "b"}}, LinesCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"EmptyLineInside", "a\n\nb", {"a", "", "b"}}, LinesCase{"OnlyAnEnd", "\n", {""}},
                    LinesCase{"BomBelongsToTheFirstLine", "\xEF\xBB\xBFx=1", {"\xEF\xBB\xBFx=1"}},
                    LinesCase{"HighBytesKept", "\xE9t\xE9", {"\xE9t\xE9"}}),
    [](const auto& info) { return info.param.name; });

// The first "=" splits key from value, so "Eq=a=b" gives "a=b". A missing key and a key with
// nothing behind its "=" both read as empty text.
TEST(DefaultParams, ValueLookupRules) {
    const DefaultParams params(
        LineList::FromText("no equals here\n"
                           "scenemidich=5\n"
                           "SceneMIDICh=6\n"
                           "SceneName1 =X\n"
                           "Blank= spaced \n"
                           "Eq=a=b\n"));
    EXPECT_EQ(params.Value("SceneMIDICh"), "5");  // case-insensitive, the first line wins
    EXPECT_EQ(params.Value("SceneName1"), "");    // a blank before "=" makes it another key
    EXPECT_EQ(params.Value("Blank"), " spaced ");
    EXPECT_EQ(params.Value("Eq"), "a=b");
    EXPECT_EQ(params.Value("Missing"), "");
}

// Here blanks and control characters around the number are dropped, unlike in the scene values,
// where "KeyTrans=13 " with its trailing blank counts as unreadable. Unreadable text and a missing
// key both give 1012.
TEST(DefaultParams, SceneDataLenIsTrimmedAndFallsBackTo1012) {
    EXPECT_EQ(DefaultParams(LineList::FromText("SceneDataLen=  1012  \n")).SceneDataLen(), 1012);
    EXPECT_EQ(DefaultParams(LineList::FromText("SceneDataLen=\t512\x01")).SceneDataLen(), 512);
    EXPECT_EQ(DefaultParams(LineList::FromText("SceneDataLen=abc")).SceneDataLen(), 1012);
    EXPECT_EQ(DefaultParams().SceneDataLen(), 1012);
}

// Numbers are line positions from 0. The empty third line takes number 2, which moves the second
// "c#-1" to 3, and the final line end adds no fifth name.
TEST(NoteNames, LookupsBothWays) {
    const NoteNames notes(LineList::FromText("C-1\nC#-1\n\nc#-1\n"));
    EXPECT_EQ(notes.Count(), 4);
    EXPECT_EQ(notes.NameOf(1), "C#-1");
    EXPECT_EQ(notes.NameOf(2), "");  // an empty line is a name too
    EXPECT_EQ(notes.NameOf(4), std::nullopt);
    EXPECT_EQ(notes.NameOf(-1), std::nullopt);
    EXPECT_EQ(notes.NumberOf("c#-1"), 1);    // the first of two equal names
    EXPECT_EQ(notes.NumberOf(" C#-1"), -1);  // not trimmed
    EXPECT_EQ(notes.NumberOf("D0"), -1);
}

// A small DefPara.ini that shows every lookup rule at once.
constexpr const char* DefaultsFixture =
    "scenemidich=3\r\n"        // lower-case key
    "SceneName1 =IGNORED\r\n"  // blank before "=": never matched
    "SceneName2=abcdefghijklmnop\r\n"
    "SceneName3=Mix 1\xE9\r\n"
    "SceneName4=\r\n"
    "BendSpeed=4\r\n"
    "KeyTrans=13 \r\n"  // trailing blank: fallback 0
    "MIDICh=2\r\n"
    "MIDICh=9\r\n"          // duplicate: the first wins
    "PianoKeyCh=   16\r\n"  // leading spaces are skipped
    "KonbCCNumber2=$4A\r\n"
    "KonbCCNumber3=0x10\r\n"
    "PadCCNumber8=-1\r\n"
    "KeyCCNumber25=72\r\n"
    "PadCR=127\r\n";

// A key without a number fills every slot of its array: "MIDICh=2" sets all four groups. A
// numbered key sets one slot and counts from 1, so "KonbCCNumber2" lands at index 1. None of these
// keys but the names carries a scene number, so the four scenes checked share the other values.
TEST(LoadDefaultScenes, FollowsTheKeyTable) {
    SceneBank bank;
    // Scene 3 starts with a full name, so that leftovers would show up behind the shorter new one.
    bank[3].SceneName.fill('z');
    LoadDefaultScenes(bank, DefaultParams(LineList::FromText(DefaultsFixture)));

    EXPECT_EQ(NameOf(bank[1]), "");
    // The 16 letters of the fixture are cut to the 12 a name can hold, then upper-cased.
    EXPECT_EQ(NameOf(bank[2]), "ABCDEFGHIJKL");
    EXPECT_EQ(NameOf(bank[3]), "MIX 1\xE9");  // only a..z are upper-cased
    EXPECT_EQ(bank[3].SceneName[6], '\0');    // nothing of the older name behind it
    EXPECT_EQ(NameOf(bank[4]), "");

    for (int scene = 1; scene <= 4; ++scene) {
        const SceneRecord& r = bank[scene];
        SCOPED_TRACE(scene);
        EXPECT_EQ(r.SceneMIDICh, 3);
        // The text counts bend speed from 1 and the record from 0, so "BendSpeed=4" is stored as
        // 3.
        EXPECT_EQ(r.BendSpeed, 3);
        EXPECT_EQ(r.KeyTrans, 0);
        EXPECT_EQ(r.PianoKeyCh, 16);
        EXPECT_EQ(r.MIDICh, (std::array<std::int32_t, 4>{2, 2, 2, 2}));
        EXPECT_EQ(r.KonbCCNumber, (std::array<std::int32_t, 4>{0, 0x4A, 0x10, 0}));
        EXPECT_EQ(r.PadCCNumber[7], -1);
        EXPECT_EQ(r.PadCCNumber[0], 0);
        EXPECT_EQ(r.KeyCCNumber[24], 72);
        EXPECT_EQ(r.KeyCCNumber[0], 0);
        for (int pad = 0; pad < 8; ++pad) EXPECT_EQ(r.PadCR[pad], 127);
        EXPECT_EQ(r.KeyConstVelocity, 0);  // missing key
    }
}

// The step down by one must not reach a missing key: the result is 0, not -1, and the 9 already in
// the record is overwritten.
TEST(LoadDefaultScenes, MissingBendSpeedStoresZero) {
    SceneBank bank;
    bank[2].BendSpeed = 9;
    LoadDefaultScenes(bank, DefaultParams());
    EXPECT_EQ(bank[2].BendSpeed, 0);
}

// The assets folder is a macro set by the build. The count is an ASSERT because the checks after
// it rely on a full table of 128 notes.
TEST(LoadDefaultScenes, ShippedFilesAnswerEveryLookup) {
    const std::filesystem::path assets = NUBI_ASSETS_DIR;
    const DefaultParams params(LineList::FromFile(assets / "DefPara.ini"));
    const NoteNames notes(LineList::FromFile(assets / "NotePara.ini"));
    ASSERT_EQ(notes.Count(), 128);
    // NumberOf returns the first match and ignores case, so getting n back for each n shows that
    // no two names are equal.
    for (int n = 0; n < notes.Count(); ++n) EXPECT_EQ(notes.NumberOf(*notes.NameOf(n)), n) << "names are distinct";
    EXPECT_EQ(notes.NameOf(60), "C4");

    SceneBank bank;
    LoadDefaultScenes(bank, params);
    EXPECT_EQ(params.SceneDataLen(), 1012);
    EXPECT_EQ(NameOf(bank[1]), "SCENE 1");
    // Channels are stored from 0, so 9 stands for channel 10.
    EXPECT_EQ(bank[1].PadMIDICh[0], 9);  // drums on channel 10
    EXPECT_EQ(bank[1].PadCCNumber[0], 36);
    EXPECT_EQ(bank[1].KeyAssignType[0], 0);  // the keys play notes
    EXPECT_EQ(bank[1].KeyCCNumber[0], 20);
    EXPECT_EQ(bank[1].KeyCCNumber[24], 114);
    EXPECT_EQ(bank[1].KeyTrans, 13);
}

// What a new scene sends passes the editor's own check, and still does once
// the keys are switched to sending their controllers; no control sends a
// pedal switch (CC 64 to 69: sustain, portamento, sostenuto, soft, legato,
// hold), which would leave the user's sound hanging.
TEST(LoadDefaultScenes, ShippedDefaultsSendNoClashAndNoPedal) {
    SceneBank bank;
    LoadDefaultScenes(bank, DefaultParams(LineList::FromFile(std::filesystem::path(NUBI_ASSETS_DIR) / "DefPara.ini")));
    // The order matters: both passes use the same bank, and the second changes the key types for
    // good. It has to come after the check of the values as loaded.
    for (const bool keysEnabled : {false, true}) {
        SCOPED_TRACE(keysEnabled ? "keys on their controllers" : "as shipped");
        // Type 1 makes a key send its controller number; with the loaded type 0 it plays notes and
        // is not counted below.
        if (keysEnabled) {
            for (int scene = 1; scene <= SceneCount; ++scene) bank[scene].KeyAssignType.fill(1);
        }
        const MappingReport report = CheckMappings(bank);
        for (const Clash& clash : report.Clashes) ADD_FAILURE() << ClashText(clash);
        for (const OutOfRange& value : report.OutOfRangeValues) ADD_FAILURE() << OutOfRangeText(value);
        // Counting guards against a loop that passes because nothing sends: 4 knobs, 4 sliders and
        // 8 pads make 16, and 25 keys bring it to 41.
        int sending = 0;
        for (int entry = 0; entry < ControlListCount; ++entry) {
            const std::optional<ControlMessage> message = MessageOf(bank[1], entry);
            if (!message) continue;
            ++sending;
            if (message->Kind == MessageKind::ControlChange) {
                EXPECT_FALSE(message->Number >= 64 && message->Number <= 69) << entry << ": " << MessageText(*message);
            }
        }
        // Knobs, sliders and pads; the 25 keys only once switched.
        EXPECT_EQ(sending, keysEnabled ? 41 : 16);
    }
}

// A start-up file that is no small regular file is refused at once: no
// hang on a FIFO, no memory exhausted by a device or a huge file.
struct StartupFileCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> prepare;
    const char* reason;
};

class LineListFromFile : public testing::TestWithParam<StartupFileCase> {};

// The case prepares its path inside a fresh folder, and FromFile must throw a FileError with that
// reason and the absolute path. The checks are EXPECTs, so a mismatch still reaches the clean-up
// at the end.
TEST_P(LineListFromFile, RefusesWhatIsNoSmallRegularFile) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("nubi-lines-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path path = GetParam().prepare(folder);
    try {
        LineList::FromFile(path);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Reason(), GetParam().reason);
        EXPECT_EQ(error.Path(), fs::absolute(path));
    }
    fs::remove_all(folder);
}

// Makes a file of exactly the given size: 13 bytes of text, then zero bytes up to the end.
std::filesystem::path SizedFile(const std::filesystem::path& folder, std::uintmax_t size) {
    const auto path = folder / "DefPara.ini";
    // The temporary stream closes at the end of this statement, so its text is on file before the
    // resize.
    std::ofstream(path, std::ios::binary) << "SceneName1=x\n";
    std::filesystem::resize_file(path, size);
    return path;
}

// The lambdas run in the test body, not when the table is built, so each file or FIFO exists only
// for its own case.
std::vector<StartupFileCase> StartupFileCases() {
    namespace fs = std::filesystem;
    std::vector<StartupFileCase> cases{
        {"Missing", [](const auto&) { return fs::path("/nonexistent-folder/DefPara.ini"); }, "File not found"},
        {"Folder",
         [](const auto& folder) {
             fs::create_directory(folder / "NotePara.ini");
             return folder / "NotePara.ini";
         },
         "Is a folder, not a file"},
        {"OneByteTooLarge", [](const auto& folder) { return SizedFile(folder, LineList::FileSizeLimit + 1); },
         "File too large (more than 4 MB)"},
    };
#ifndef _WIN32
    // Opening a FIFO for reading blocks until a writer appears, so the file kind has to be checked
    // before the open. Windows has no mkfifo, hence the guard.
    cases.push_back({"Fifo",
                     [](const auto& folder) {
                         // An ASSERT would not compile here, since it returns without a value and
                         // this lambda returns a path.
                         EXPECT_EQ(::mkfifo((folder / "DefPara.ini").c_str(), 0644), 0);
                         return folder / "DefPara.ini";
                     },
                     "Not a regular file"});
    cases.push_back({"DeviceZero", [](const auto&) { return fs::path("/dev/zero"); }, "Not a regular file"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineListFromFile, testing::ValuesIn(StartupFileCases()),
                         [](const auto& info) { return info.param.name; });

// Together with the OneByteTooLarge case this fixes the boundary: a file of exactly the limit is
// read, one byte more is refused.
TEST(LineList, FileAtTheSizeLimitIsRead) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("nubi-lines-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const LineList lines = LineList::FromFile(SizedFile(folder, LineList::FileSizeLimit));
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Lines()[0], "SceneName1=x");
    // The first line and its end take 13 bytes; the zero bytes behind them hold no line end and
    // form one long second line.
    EXPECT_EQ(lines.Lines()[1].size(), LineList::FileSizeLimit - 13);
    fs::remove_all(folder);
}

// Standard input has the files' limit, found without reading on to its end.
TEST(ReadSmallTextStream, TakesUpToTheLimitAndStopsOneBytePast) {
    std::istringstream fits(std::string(TextFileLimit, 'x'));
    EXPECT_EQ(ReadSmallTextStream(fits).size(), TextFileLimit);

    std::istringstream beyond(std::string(TextFileLimit + 100000, 'y'));
    try {
        (void)ReadSmallTextStream(beyond, "-");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Reason(), "File too large (more than 4 MB)");
        EXPECT_EQ(error.Code(), TooLargeCode);
    }
    // The position shows that reading stopped one byte past the limit, with the other 99999 bytes
    // untouched. tellg gives -1 on a failed stream, so the stream must also still be usable.
    EXPECT_EQ(static_cast<std::size_t>(beyond.tellg()), TextFileLimit + 1);
}

// The working directory belongs to the whole process, so it is saved, moved to "work" and put
// back. The three lookups build on each other: the file is first only in "data", then in both
// folders.
TEST(FindStartupFile, WorkingDirectoryFirstThenDataFolders) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() /
                          ("nubi-startup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(root / "work");
    fs::create_directories(root / "data");
    std::ofstream(root / "data" / "NotePara.ini") << "C-1\n";
    const fs::path saved = fs::current_path();
    fs::current_path(root / "work");

    // The folder "none" does not exist and is passed over without an error.
    EXPECT_EQ(FindStartupFile("NotePara.ini", {root / "none", root / "data"}), root / "data" / "NotePara.ini");
    std::ofstream("NotePara.ini") << "C-1\n";
    EXPECT_EQ(FindStartupFile("NotePara.ini", {root / "data"}), root / "work" / "NotePara.ini");
    // With the file in neither place, the answer is still the path in the working directory.
    EXPECT_EQ(FindStartupFile("DefPara.ini", {root / "data"}), root / "work" / "DefPara.ini");

    // Leave the folder before deleting it: Windows refuses to remove a current directory, and
    // later tests would start in a folder that is gone.
    fs::current_path(saved);
    fs::remove_all(root);
}

}  // namespace
}  // namespace nubi
