// The file commands of nubi as whole processes: show, export, import, diff,
// check and the command line's errors. No MIDI needed.
#include "NubiVersion.h"
#include "scene/SceneCompare.h"
#include "tests/cli/RunNubi.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <future>

namespace nubi::clitest {
namespace {

using Json = nlohmann::ordered_json;

class NubiFiles : public NubiFolder {
protected:
    void SetUp() override {
        NubiFolder::SetUp();
        WriteBankToFile(TypicalBank(), Path("a.nubi"));
        WriteText(Path("short.nubi"), "abc");
    }
};

TEST_F(NubiFiles, ExportThenImportGivesTheSameBytes) {
    const Outcome exported = Nubi({"export", "a.nubi", "-o", "a.json"});
    ASSERT_EQ(exported.status, 0) << exported;
    EXPECT_EQ(exported.out, "");
    const Outcome imported = Nubi({"import", "a.json", "-o", "b.nubi"});
    ASSERT_EQ(imported.status, 0) << imported;
    EXPECT_EQ(Contents(Path("b.nubi")), Contents(Path("a.nubi")));

    // Without -o the JSON goes to stdout, the same text.
    const Outcome toStdout = Nubi({"export", "a.nubi"});
    ASSERT_EQ(toStdout.status, 0) << toStdout;
    EXPECT_EQ(toStdout.out, Contents(Path("a.json")));
}

TEST_F(NubiFiles, ImportOverAFileKeepsTheOldOneAsBackup) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    SceneBank other;
    other[1].KeyTrans = 13;
    WriteBankToFile(other, Path("b.nubi"));
    const std::string old = Contents(Path("b.nubi"));
    ASSERT_EQ(Nubi({"import", "a.json", "-o", "b.nubi"}).status, 0);
    EXPECT_EQ(Contents(Path("b.nubi")), Contents(Path("a.nubi")));
    EXPECT_EQ(Contents(Path("b.BAK")), old);
}

struct ImportCase {
    const char* name;
    const char* find;  // replaced once in the exported text
    const char* replace;
    const char* message;
};

class NubiImportErrors : public NubiFiles, public testing::WithParamInterface<ImportCase> {};

TEST_P(NubiImportErrors, NameThePathAndWriteNothing) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    std::string text = Contents(Path("a.json"));
    const std::size_t at = text.find(GetParam().find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(GetParam().find).size(), GetParam().replace);
    WriteText(Path("bad.json"), text);
    WriteText(Path("out.nubi"), "what the user had");

    const Outcome run = Nubi({"import", "bad.json", "-o", "out.nubi"});
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_NE(run.err.find(std::string("bad.json: ") + GetParam().message), std::string::npos) << run;
    EXPECT_NE(run.err.find("nothing done"), std::string::npos) << run;
    EXPECT_EQ(Contents(Path("out.nubi")), "what the user had");
    EXPECT_FALSE(fs::exists(Path("out.BAK")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NubiImportErrors,
    testing::Values(ImportCase{"WrongType", "\"KonbCCNumber\": 21", "\"KonbCCNumber\": \"21\"",
                               "scenes[0].knobs[1].KonbCCNumber: expected an integer, not string"},
                    ImportCase{"OutOfRange", "\"PadMIDICh\": 9", "\"PadMIDICh\": 17",
                               "scenes[0].pads[0].PadMIDICh: 17 is outside 0..16"},
                    ImportCase{"MissingField", ", \"KeyBehavior\": 0}", "}", "scenes[0].keys[0].KeyBehavior: missing"},
                    ImportCase{"UnknownVersion", "\"version\": 1", "\"version\": 7", "version: unknown version 7"},
                    ImportCase{"NoJson", "{", "[", "(document): parse error"},
                    ImportCase{"KeyTwice", "\"KonbCCNumber\": 21", "\"KonbCCNumber\": 200, \"KonbCCNumber\": 21",
                               "scenes[0].knobs[1].KonbCCNumber: appears twice"}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// A JSON file gets the scene files' checks before it is read: what is no
// regular file is refused at once (no command waits on a FIFO or reads a
// device for ever), and so is a file beyond 4 MB.
struct JsonFileCase {
    const char* name;
    std::function<void(const fs::path&)> make;  // makes the file "x.json"
    const char* reason;
};

class NubiJsonFiles : public NubiFiles, public testing::WithParamInterface<JsonFileCase> {};

TEST_P(NubiJsonFiles, AreRefusedByEveryCommandThatReadsThem) {
    GetParam().make(Path("x.json"));
    const std::vector<std::vector<std::string>> commands{
        {"show", "x.json"}, {"import", "x.json", "-o", "out.nubi"}, {"check", "x.json"}, {"diff", "a.nubi", "x.json"}};
    for (const auto& command : commands) {
        const Outcome run = Nubi(command);
        EXPECT_EQ(run.status, 2) << command[0] << ": " << run;
        EXPECT_NE(run.err.find(std::string("x.json: ") + GetParam().reason), std::string::npos)
            << command[0] << ": " << run;
    }
    EXPECT_FALSE(fs::exists(Path("out.nubi")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NubiJsonFiles,
    testing::Values(JsonFileCase{"Fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
                                 "Not a regular file"},
                    JsonFileCase{"LinkToDevZero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                                 "Not a regular file"},
                    JsonFileCase{"DocumentThenFiveMegabytesOfBlanks",
                                 [](const fs::path& file) {
                                     WriteText(file, BankToJson(TypicalBank()) + std::string(5 << 20, ' '));
                                 },
                                 "File too large (more than 4 MB)"}),
    [](const testing::TestParamInfo<JsonFileCase>& info) { return info.param.name; });

// Deep enough to overflow the stack of a recursive reader.
TEST_F(NubiFiles, DeeplyNestedJsonIsAProblemNotACrash) {
    WriteText(Path("deep.json"), "{\"format\": " + std::string(50000, '[') + "0" + std::string(50000, ']') + "}");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"import", "deep.json", "-o", "out.nubi"}, {"check", "deep.json"}}) {
        const Outcome run = Nubi(command);
        EXPECT_EQ(run.status, 2) << command[0] << ": " << run;
        EXPECT_NE(run.err.find("deep.json: format[0][0][0][0][0]: nested deeper than 6"), std::string::npos)
            << command[0] << ": " << run;
    }
}

// Two imports into one file at the same moment, each run from a folder of
// its own: both succeed, and the file is one of them whole.
TEST_F(NubiFiles, TwoImportsAtOnceBothSucceedAndOneWinsWhole) {
    SceneBank other = TypicalBank();
    other[3].KonbCCNumber[1] = 99;
    for (const char* side : {"one", "two"}) fs::create_directory(Path(side));
    WriteText(Path("one/in.json"), BankToJson(TypicalBank()));
    WriteText(Path("two/in.json"), BankToJson(other));
    const std::string target = Path("out.nubi").string();
    std::vector<std::string> wholes;
    for (const SceneBank& bank : {TypicalBank(), other}) {
        WriteBankToFile(bank, Path("probe.nubi"));
        wholes.push_back(Contents(Path("probe.nubi")));
    }
    for (int round = 0; round < 20; ++round) {
        auto first = std::async(std::launch::async, [&] {
            return RunNubi({"import", "in.json", "-o", target}, Path("one"));
        });
        const Outcome second = RunNubi({"import", "in.json", "-o", target}, Path("two"));
        const Outcome one = first.get();
        ASSERT_EQ(one.status, 0) << one;
        ASSERT_EQ(second.status, 0) << second;
        const std::string now = Contents(target);
        ASSERT_TRUE(now == wholes[0] || now == wholes[1]) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST_F(NubiFiles, NoteNamesThatAreAFifoAreNamedAsOne) {
    ASSERT_EQ(::mkfifo(Path("NotePara.ini").c_str(), 0644), 0);
    const Outcome run = Nubi({"show", "a.nubi"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_NE(
        run.err.find("nubi: " + Path("NotePara.ini").string() + " is a FIFO, not a file; notes are shown by number."),
        std::string::npos)
        << run;
}

TEST_F(NubiFiles, ShowTellsEverySettingAsThePanelsDo) {
    const Outcome run = Nubi({"show", "a.nubi"});
    ASSERT_EQ(run.status, 0) << run;
    const std::string note60 = [] {
        std::istringstream lines(Contents(NUBI_ASSETS_DIR "/NotePara.ini"));
        std::string line;
        for (int i = 0; i <= 60; ++i) std::getline(lines, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }();
    for (const std::string& expected : {
             std::string("Scene 3: \"LIVE3\"\n"),
             std::string("  Piano Key CC# Ch    Global\n"),
             std::string("  Pitch Bend Speed    2\n"),
             std::string("  Group Common-3  2\n"),
             std::string("  Knob-2   Enable  21         127                0\n"),
             std::string("  Trigger Pad-1  Note            " + note60),
             std::string("  Key-2    Disable      49              100       0          Toggle\n"),
         })
        EXPECT_NE(run.out.find(expected), std::string::npos) << "missing [" << expected << "] in\n" << run.out;
}

TEST_F(NubiFiles, DiffListsEveryDifferenceAcrossBothForms) {
    SceneBank changed = TypicalBank();
    changed[2].KonbCCNumber[2] = 74;
    changed[4].PadMIDICh[7] = 16;
    WriteBankToFile(changed, Path("b.nubi"));
    ASSERT_EQ(Nubi({"export", "b.nubi", "-o", "b.json"}).status, 0);

    const Outcome run = Nubi({"diff", "a.nubi", "b.json"});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out,
              "Scene  Control        Setting       a.nubi  b.json\n"
              "2      Knob-3         CC Number     22      74\n"
              "4      Trigger Pad-8  MIDI Channel  10      Global\n");
    EXPECT_NE(run.err.find("2 differences."), std::string::npos);

    const Outcome same = Nubi({"diff", "b.nubi", "b.json"});
    EXPECT_EQ(same.status, 0) << same;
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(Nubi({"--quiet", "diff", "b.nubi", "b.json"}).err, "");
}

TEST_F(NubiFiles, CheckListsClashesAndValuesOutOfRange) {
    const Outcome clean = Nubi({"check", "a.nubi"});
    EXPECT_EQ(clean.status, 0) << clean;
    EXPECT_EQ(clean.out, "");

    SceneBank bank = TypicalBank();
    bank[1].PadCCNumber[1] = 20;  // a CC pad on channel 10 ...
    bank[1].MIDICh[0] = 9;        // ... and Knob-1, its group now on channel 10 too
    bank[3].KonbURValue[0] = 300;
    WriteBankToFile(bank, Path("c.nubi"));
    const Outcome run = Nubi({"check", "c.nubi"});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out,
              "Scene 1: Knob-1, Trigger Pad-2 both send CC 20 on channel 10\n"
              "Scene 3: Knob-1 Upper/Right Value 300 is outside 0..127\n");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* err;  // a part of stderr
};

class NubiUsage : public NubiFiles, public testing::WithParamInterface<UsageCase> {};

TEST_P(NubiUsage, StatusAndMessage) {
    const Outcome run = Nubi(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << run;
    EXPECT_NE(run.err.find(GetParam().err), std::string::npos) << run;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NubiUsage,
    testing::Values(
        UsageCase{"NoCommand", {}, 2, "A subcommand is required"},
        UsageCase{"UnknownCommand", {"--length", "500", "sned", "a.nubi"}, 2, "unknown command \"sned\""},
        UsageCase{"ImportWithoutOutput", {"import", "a.nubi"}, 2, "--output is required"},
        UsageCase{"MissingFile", {"show", "none.nubi"}, 2, "none.nubi"},
        UsageCase{"ShortFile", {"show", "short.nubi"}, 2, "short.nubi: Read beyond end of file"},
        UsageCase{"LengthNoNumber", {"--length", "many", "send", "a.nubi"}, 2, "--length"},
        UsageCase{
            "LengthTooBig", {"--length", "1025", "send", "a.nubi"}, 2, "the transfer length 1025 is outside 1..1024"},
        UsageCase{"LengthZero", {"send", "a.nubi", "--length", "0"}, 2, "outside 1..1024"},
        UsageCase{"JsonIntoASceneFileName", {"read", "--json", "x.nubi"}, 2, "name the file .json"},
        UsageCase{"ExportOntoASceneFileName", {"export", "a.nubi", "-o", "b.nubi"}, 2, "name the file .json"},
        UsageCase{"ImportOfAScene", {"import", "a.nubi", "-o", "b.nubi"}, 2, "JSON form"},
        UsageCase{"Help", {"--help"}, 0, ""}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

TEST_F(NubiFiles, HelpDocumentsTheJsonFormAndVersion) {
    const Outcome help = Nubi({"--help"});
    EXPECT_NE(help.out.find("\"nameBytes\""), std::string::npos) << help;
    for (const char* command : {"ports", "read", "send", "show", "export", "import", "diff", "check"})
        EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;
    const Outcome version = Nubi({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "nubi " NUBI_VERSION "\n");
}

}  // namespace
}  // namespace nubi::clitest
