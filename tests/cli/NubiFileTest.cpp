// The file commands of nubi as whole processes: show, export, import, diff,
// check and the command line's errors. No MIDI needed.
#include "NubiVersion.h"
#include "scene/DefaultParams.h"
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

// Gives the tests below two files to start from: a.nubi, a full scene file of TypicalBank, and
// short.nubi, three bytes that end long before a scene file would. Tests that compare listings or
// bytes depend on the values of TypicalBank, so a change there shows up as changed text here.
class NubiFiles : public NubiFolder {
protected:
    // The base SetUp comes first, so that what it prepares is in place before the two files are
    // written through Path.
    void SetUp() override {
        NubiFolder::SetUp();
        WriteBankToFile(TypicalBank(), Path("a.nubi"));
        WriteText(Path("short.nubi"), "abc");
    }
};

// Goes from scenes to JSON and back and compares the bytes of the two scene files, so a value that
// JSON dropped or rounded would show even if both files still loaded.
TEST_F(NubiFiles, ExportThenImportGivesTheSameBytes) {
    const Outcome exported = Nubi({"export", "a.nubi", "-o", "a.json"});
    ASSERT_EQ(exported.status, 0) << exported;
    // With -o the JSON belongs in the file alone; stdout has to stay empty so that a script can
    // use it for other things.
    EXPECT_EQ(exported.out, "");
    const Outcome imported = Nubi({"import", "a.json", "-o", "b.nubi"});
    ASSERT_EQ(imported.status, 0) << imported;
    EXPECT_EQ(Contents(Path("b.nubi")), Contents(Path("a.nubi")));

    // Without -o the JSON goes to stdout, the same text.
    const Outcome toStdout = Nubi({"export", "a.nubi"});
    ASSERT_EQ(toStdout.status, 0) << toStdout;
    EXPECT_EQ(toStdout.out, Contents(Path("a.json")));
}

// Three replaces of one existing file: without --backup, with it, and with a backup that cannot be
// made. The old contents are short words, so it is plain which version of the file ended up in
// b.BAK.
TEST_F(NubiFiles, ReplacesMakeNoBackupUnlessAskedAndThenBesideTheFile) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    fs::create_directories(Path("work"));
    fs::create_directories(Path("out"));
    WriteText(Path("out/b.nubi"), "first");
    // Run from a folder of its own: nothing may land there.
    const auto import = [&](std::vector<std::string> options) {
        // The command is appended behind the options, so --backup stands before "import" as a
        // global option. The vector is taken by value, which lets the lambda extend it without
        // touching the caller's list.
        for (const char* argument : {"import", "../a.json", "-o", "../out/b.nubi"}) options.emplace_back(argument);
        return RunNubi(options, Path("work"));
    };
    ASSERT_EQ(import({}).status, 0);
    EXPECT_EQ(Contents(Path("out/b.nubi")), Contents(Path("a.nubi")));
    // The program ran in "work" but wrote to "../out", so a temporary or backup file made relative
    // to the current folder instead of the target would be found here.
    EXPECT_TRUE(fs::is_empty(Path("work")));
    EXPECT_FALSE(fs::exists(Path("out/b.BAK")));

    // --backup: NAME.BAK beside the file, replaced at every replace.
    WriteText(Path("out/b.nubi"), "second");
    ASSERT_EQ(import({"--backup"}).status, 0);
    // The extension is replaced, not added to: b.nubi is kept as b.BAK, not as b.nubi.BAK.
    EXPECT_EQ(Contents(Path("out/b.BAK")), "second");
    ASSERT_EQ(import({"--backup"}).status, 0);
    // The first import had already turned b.nubi into the same bytes as a.nubi, so the second
    // backup holds those and "second" is gone. One backup is kept, not a series.
    EXPECT_EQ(Contents(Path("out/b.BAK")), Contents(Path("a.nubi")));
    EXPECT_TRUE(fs::is_empty(Path("work")));

    // A backup that cannot be made is told and skipped; the file is replaced.
    WriteText(Path("out/b.nubi"), "third");
    fs::remove(Path("out/b.BAK"));
    // A folder in the backup's place is what makes the backup fail. The file b.BAK from the step
    // before has to be removed first, because a folder cannot be created under a name that a file
    // holds.
    fs::create_directories(Path("out/b.BAK"));
    const Outcome run = import({"--backup"});
    EXPECT_EQ(run.status, 0) << run;
    // The warning names the backup by the path as it was typed, relative to "work", and the status
    // stays 0 because the import itself succeeded.
    EXPECT_NE(run.err.find("nubi: warning: no backup made: ../out/b.BAK"), std::string::npos) << run;
    EXPECT_EQ(Contents(Path("out/b.nubi")), Contents(Path("a.nubi")));
}

// One damaged export and the complaint it must lead to. The find text has to occur in the JSON of
// TypicalBank exactly as export spaces it.
struct ImportCase {
    const char* name;
    const char* find;  // replaced once in the exported text
    const char* replace;
    // Follows directly after "bad.json: ", so it begins with the path of the field inside the
    // document.
    const char* message;
};

class NubiImportErrors : public NubiFiles, public testing::WithParamInterface<ImportCase> {};

// Exports a good file, damages one spot and imports the result over an existing file. A refusal
// must leave that file as it was, which is why out.nubi is given contents of its own beforehand.
TEST_P(NubiImportErrors, NameThePathAndWriteNothing) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    std::string text = Contents(Path("a.json"));
    // Finds the first occurrence, which fixes the path in the expected message: the first
    // "PadMIDICh" of 10 is in scenes[0].pads[0], and the first "KonbCCNumber" of 21 is in
    // scenes[0].knobs[1], the second knob.
    const std::size_t at = text.find(GetParam().find);
    // Stops here if the exported text no longer contains the pattern; going on would call replace
    // with npos, which throws.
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

// In KeyTwice the second copy keeps the original 21, so a reader that let the last of two equal
// keys win would see an ordinary file. MissingField cuts the last field of a key together with the
// comma before it, which leaves the JSON well formed, so the complaint is about the field and not
// the syntax.
INSTANTIATE_TEST_SUITE_P(
    Table, NubiImportErrors,
    testing::Values(ImportCase{"WrongType", "\"KonbCCNumber\": 21", "\"KonbCCNumber\": \"21\"",
                               "scenes[0].knobs[1].KonbCCNumber: expected an integer, not string"},
                    ImportCase{"OutOfRange", "\"PadMIDICh\": 10", "\"PadMIDICh\": 17",
                               "scenes[0].pads[0].PadMIDICh: 17 is outside 1..16 or \"Global\""},
                    ImportCase{"UnknownItem", "\"PadAssignType\": \"Note\"", "\"PadAssignType\": \"note\"",
                               "scenes[0].pads[0].PadAssignType: \"note\" is none of"},
                    ImportCase{"MissingField", ", \"KeyBehavior\": \"Momentary\"}", "}",
                               "scenes[0].keys[0].KeyBehavior: missing"},
                    ImportCase{"UnknownVersion", "\"version\": 2", "\"version\": 7", "version: unknown version 7"},
                    ImportCase{"NoJson", "\"version\": 2,", "\"version\": 2,,", "(document): parse error"},
                    ImportCase{"KeyTwice", "\"KonbCCNumber\": 21", "\"KonbCCNumber\": 200, \"KonbCCNumber\": 21",
                               "scenes[0].knobs[1].KonbCCNumber: appears twice"}),
    [](const testing::TestParamInfo<ImportCase>& info) { return info.param.name; });

// A JSON file gets the scene files' checks before it is read: a device is
// refused at once, a FIFO that no program writes to reads as empty rather
// than being waited on (pipes serve process substitution), and a file
// beyond 4 MB is refused.
struct JsonFileCase {
    const char* name;
    // Runs inside the test with the full path, after SetUp, so it may create something other than
    // a regular file there, such as a FIFO or a link.
    std::function<void(const fs::path&)> make;  // makes the file "x.json"
    // Expected straight after "x.json: " in stderr, with the same wording for the four commands.
    const char* reason;
};

class NubiJsonFiles : public NubiFiles, public testing::WithParamInterface<JsonFileCase> {};

// Runs show, import, check and diff on the same x.json. In diff it is the second file, beside a
// valid a.nubi, so the refusal can come only from x.json. With the FIFO, a program that waited for
// a writer would hang here instead of failing.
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
    // import was one of the commands; being refused, it must not leave even an empty output file.
    EXPECT_FALSE(fs::exists(Path("out.nubi")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NubiJsonFiles,
    testing::Values(JsonFileCase{"Fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
                                 "Read beyond end of file"},
                    JsonFileCase{"LinkToDevZero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                                 "Not a regular file"},
                    JsonFileCase{"DocumentThenFiveMegabytesOfBlanks",
                                 [](const fs::path& file) {
                                     // The document is valid and blanks behind it are allowed in
                                     // JSON, so size is the one ground for refusal: 5 << 20 is
                                     // 5,242,880 blanks, past 4 MB however a megabyte is counted.
                                     WriteText(file, BankToJson(TypicalBank()) + std::string(5 << 20, ' '));
                                 },
                                 "File too large (more than 4 MB)"}),
    [](const testing::TestParamInfo<JsonFileCase>& info) { return info.param.name; });

// Standard input has the same cap as a file: an endless stream is refused
// once it is past it.
TEST_F(NubiFiles, StandardInputBeyondTheCapIsRefused) {
    // The 5,000,000 bytes lie beyond 4 MB both as 4,000,000 and as 4,194,304. A pipe has no size
    // to ask for in advance, so the cap has to be noticed while reading.
    const Outcome run = Bash(std::string("head -c 5000000 /dev/zero | ") + NUBI_PROGRAM + " show -");
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_NE(run.err.find("File too large (more than 4 MB)"), std::string::npos) << run;
}

// Deep enough to overflow the stack of a recursive reader.
TEST_F(NubiFiles, DeeplyNestedJsonIsAProblemNotACrash) {
    // The brackets are balanced, so this is well-formed JSON and its depth is what must be
    // refused, not its syntax.
    WriteText(Path("deep.json"), "{\"format\": " + std::string(50000, '[') + "0" + std::string(50000, ']') + "}");
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"import", "deep.json", "-o", "out.nubi"}, {"check", "deep.json"}}) {
        const Outcome run = Nubi(command);
        EXPECT_EQ(run.status, 2) << command[0] << ": " << run;
        // Counting the document's object as level 1 and the array in "format" as level 2, five
        // steps of [0] arrive at level 7, the first one beyond 6. The path therefore stops there
        // instead of listing thousands of steps.
        EXPECT_NE(run.err.find("deep.json: format[0][0][0][0][0]: nested deeper than 6"), std::string::npos)
            << command[0] << ": " << run;
    }
}

// Two imports into one file at the same moment, each run from a folder of
// its own: both succeed, and the file is one of them whole.
TEST_F(NubiFiles, TwoImportsAtOnceBothSucceedAndOneWinsWhole) {
    // The second bank differs from the first in a single CC number, so a file mixed from both
    // writes could still look plausible; comparing whole contents is what tells them apart. Scenes
    // are indexed from 1 and knobs from 0, so this is Knob-2 of scene 3.
    SceneBank other = TypicalBank();
    other[3].KonbCCNumber[1] = 99;
    for (const char* side : {"one", "two"}) fs::create_directory(Path(side));
    WriteText(Path("one/in.json"), BankToJson(TypicalBank()));
    WriteText(Path("two/in.json"), BankToJson(other));
    // An absolute path, because the two processes run from different folders and must still reach
    // the same file.
    const std::string target = Path("out.nubi").string();
    std::vector<std::string> wholes;
    // Writes each bank by itself first, to know the two byte sequences that count as a whole file.
    for (const SceneBank& bank : {TypicalBank(), other}) {
        WriteBankToFile(bank, Path("probe.nubi"));
        wholes.push_back(Contents(Path("probe.nubi")));
    }
    // Whether the two writes overlap depends on timing, so the race is run 20 times to give it
    // more chances.
    for (int round = 0; round < 20; ++round) {
        // The async policy makes this import start on a thread of its own. A deferred call would
        // wait for first.get() and so run after the second import had ended, with no overlap at
        // all.
        auto first = std::async(std::launch::async, [&] {
            return RunNubi({"import", "in.json", "-o", target}, Path("one"));
        });
        const Outcome second = RunNubi({"import", "in.json", "-o", target}, Path("two"));
        // Waits for the first process before anything is asserted, so both have finished when the
        // target is read.
        const Outcome one = first.get();
        ASSERT_EQ(one.status, 0) << one;
        ASSERT_EQ(second.status, 0) << second;
        const std::string now = Contents(target);
        ASSERT_TRUE(now == wholes[0] || now == wholes[1]) << "round " << round << ": " << now.size() << " bytes";
    }
}

TEST_F(NubiFiles, NoteNamesThatAreAFifoAreNamedAsOne) {
    // Opening a FIFO for reading normally blocks until a writer appears, so show has to notice
    // what NotePara.ini is before it opens it in the ordinary way.
    ASSERT_EQ(::mkfifo(Path("NotePara.ini").c_str(), 0644), 0);
    const Outcome run = Nubi({"show", "a.nubi"});
    // Note names are an extra: without them show still succeeds and falls back to numbers, with a
    // message on stderr.
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_NE(
        run.err.find("nubi: " + Path("NotePara.ini").string() + " is a FIFO, not a file; notes are shown by number."),
        std::string::npos)
        << run;
}

// Looks for samples from different parts of the listing, most of them whole lines, so column
// widths are checked along with the values.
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

// Compares a scene file with a JSON export of a changed bank, so the listing must come from the
// values and not from the form they are stored in.
TEST_F(NubiFiles, DiffListsEveryDifferenceAcrossBothForms) {
    SceneBank changed = TypicalBank();
    // The bank counts scenes from 1 and controls from 0: [2] and [2] are scene 2 and Knob-3, whose
    // CC number goes from 22 to 74.
    changed[2].KonbCCNumber[2] = 74;
    // Stored channels count from 0, so 9 is shown as channel 10, and 16, one past the last
    // channel, is shown as Global. Index 7 is Trigger Pad-8.
    changed[4].PadMIDICh[7] = 16;
    WriteBankToFile(changed, Path("b.nubi"));
    ASSERT_EQ(Nubi({"export", "b.nubi", "-o", "b.json"}).status, 0);

    const Outcome run = Nubi({"diff", "a.nubi", "b.json"});
    // Status 1 means that differences were found and 0 that there were none, so a script can tell
    // both from 2, a failure.
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out,
              "Scene  Control        Setting       a.nubi  b.json\n"
              "2      Knob-3         CC Number     22      74\n"
              "4      Trigger Pad-8  MIDI Channel  10      Global\n");
    // The count goes to stderr, which keeps the table on stdout free of anything but the
    // differences.
    EXPECT_NE(run.err.find("2 differences."), std::string::npos);

    const Outcome same = Nubi({"diff", "b.nubi", "b.json"});
    EXPECT_EQ(same.status, 0) << same;
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(Nubi({"--quiet", "diff", "b.nubi", "b.json"}).err, "");
}

// One command line with its exit status and the words that must be found in stderr. An empty err
// is found in any text, so for Help the status and the prefix of the lines are what the test
// checks.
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
    // Every line a script's log gets says where it came from.
    std::istringstream lines(run.err);
    // rfind with position 0 can match only at the start of the line, so this asks for the prefix
    // and does not accept "nubi: " further along.
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("nubi: ", 0), 0u) << line;
}

// UnknownCommand puts an option with a value first, to see that "sned" and not "500" is taken for
// the command. The lengths 0 and 1025 lie just outside the two ends of 1..1024, and LengthZero
// also places the option behind the command.
INSTANTIATE_TEST_SUITE_P(
    Table, NubiUsage,
    testing::Values(
        UsageCase{"NoCommand", {}, 2, "A subcommand is required"},
        UsageCase{"UnknownCommand", {"--length", "500", "sned", "a.nubi"}, 2, "unknown command \"sned\""},
        UsageCase{"ImportWithoutOutput", {"import", "a.nubi"}, 2, "--output is required"},
        UsageCase{"MissingFile", {"show", "none.nubi"}, 2, "none.nubi: File not found"},
        UsageCase{"MissingFolder",
                  {"show", "gone/deeper/x.nubi"},
                  2,
                  "gone/deeper/x.nubi: File not found; there is no folder \"gone\""},
        UsageCase{"AFolder", {"show", "."}, 2, ".: Is a folder, not a file"},
        UsageCase{"UnknownApi", {"--api", "alsa2", "ports"}, 2, "--api: alsa2 not in {alsa,jack}"},
        UsageCase{"UnknownFormat", {"--format", "xml", "show", "a.nubi"}, 2, "--format"},
        // The output is checked before any MIDI is touched.
        UsageCase{"ReadIntoAMissingFolder",
                  {"--api", "jack", "read", "gone/x.nubi"},
                  2,
                  "gone/x.nubi: File not found; there is no folder \"gone\""},
        UsageCase{"ReadOntoAFolder", {"--api", "jack", "read", "."}, 2, ".: Is a folder, not a file"},
        UsageCase{"TwoStandardInputs", {"diff", "-", "-"}, 2, "standard input can be only one of A and B"},
        UsageCase{"ShortFile", {"show", "short.nubi"}, 2, "short.nubi: Read beyond end of file"},
        UsageCase{"LengthNoNumber", {"--length", "many", "send", "a.nubi"}, 2, "--length"},
        UsageCase{
            "LengthTooBig", {"--length", "1025", "send", "a.nubi"}, 2, "the transfer length 1025 is outside 1..1024"},
        UsageCase{"LengthZero", {"send", "a.nubi", "--length", "0"}, 2, "outside 1..1024"},
        UsageCase{"JsonIntoASceneFileName", {"read", "--json", "x.nubi"}, 2, "name the file .json"},
        UsageCase{"NewJsonIntoASceneFileName", {"new", "--json", "x.nubi"}, 2, "name the file .json"},
        UsageCase{"ExportOntoASceneFileName", {"export", "a.nubi", "-o", "b.nubi"}, 2, "name the file .json"},
        UsageCase{"ImportOfAScene", {"import", "a.nubi", "-o", "b.nubi"}, 2, "JSON form"},
        UsageCase{"Help", {"--help"}, 0, ""}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

// Looks up each command between two leading spaces and one trailing space, the way the help lists
// it, so a mention of the word in running text is less likely to pass for its entry.
TEST_F(NubiFiles, HelpDocumentsTheJsonFormAndVersion) {
    const Outcome help = Nubi({"--help"});
    EXPECT_NE(help.out.find("\"nameBytes\""), std::string::npos) << help;
    for (const char* command :
         {"ports", "find", "read", "send", "show", "export", "import", "diff", "check", "new", "schema"})
        EXPECT_NE(help.out.find(std::string("  ") + command + " "), std::string::npos) << command;
    EXPECT_NE(help.out.find("  --api alsa|jack "), std::string::npos) << help;
    for (const char* option : {"--version", "-V"}) {
        const Outcome version = Nubi({option});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, "nubi " NUBI_VERSION "\n") << option;
    }
}

// Shortens one name in the JSON and checks the stored bytes, not just the text: the rest of the
// old name must not survive behind the new one.
TEST_F(NubiFiles, ANameChangedInTheJsonGetsZerosBehindItAndTheOthersKeepTheirBytes) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    std::string text = Contents(Path("a.json"));
    const std::string from = "\"name\": \"LIVE1\"";
    ASSERT_NE(text.find(from), std::string::npos) << text;
    text.replace(text.find(from), from.size(), "\"name\": \"X\"");
    WriteText(Path("renamed.json"), text);
    ASSERT_EQ(Nubi({"import", "renamed.json", "-o", "b.nubi"}).status, 0);
    SceneBank got;
    ReadBankFromFile(got, Path("b.nubi"));
    // Both strings are built with an explicit length of 12 so that the zeros take part in the
    // comparison; built from a plain C string, the expected value would end after "X".
    EXPECT_EQ(std::string(got[1].SceneName.data(), 12), std::string("X\0\0\0\0\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(got[1].NameLength, 1);
    // Starts at 2 because scene 1 is the renamed one. The images are compared, so bytes that no
    // listing shows count as well.
    for (int scene = 2; scene <= SceneCount; ++scene)
        EXPECT_EQ(ToImage(got[scene]), ToImage(TypicalBank()[scene])) << scene;

    const Outcome diff = Nubi({"diff", "a.nubi", "renamed.json"});
    EXPECT_EQ(diff.status, 1) << diff;
    EXPECT_EQ(diff.out,
              "Scene  Control  Setting     a.nubi   renamed.json\n"
              "1      Common   Scene Name  \"LIVE1\"  \"X\"\n");
}

// Takes one listing of a.nubi as the reference and expects the same text from files with
// misleading names, from standard input in both forms and from a forced form that fits the
// content.
TEST_F(NubiFiles, TheFormIsToldByContentAndDashIsAStandardStream) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    const std::string shown = Nubi({"show", "a.nubi"}).out;
    ASSERT_NE(shown.find("Scene 3: \"LIVE3\""), std::string::npos) << shown;
    fs::copy_file(Path("a.json"), Path("json-named.nubi"));
    fs::copy_file(Path("a.nubi"), Path("scenes-named.json"));
    // Pairs the arguments with the file to feed to standard input; an empty second part means that
    // the command reads a named file instead.
    for (const auto& [arguments, input] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"show", "json-named.nubi"}, ""},
             {{"show", "scenes-named.json"}, ""},
             {{"show", "-"}, "a.nubi"},
             {{"show", "-"}, "a.json"},
             {{"--format", "json", "show", "a.json"}, ""},
         }) {
        const Outcome run = Nubi(arguments, input.empty() ? fs::path() : Path(input));
        EXPECT_EQ(run.status, 0) << arguments.back() << " " << input << "\n" << run;
        EXPECT_EQ(run.out, shown) << arguments.back() << " " << input;
    }

    const Outcome exported = Nubi({"export", "a.nubi", "-o", "-"});
    EXPECT_EQ(exported.status, 0) << exported;
    EXPECT_EQ(exported.out, Contents(Path("a.json")));
    // A "-" taken for an ordinary file name would have left a file called "-" in the folder.
    EXPECT_FALSE(fs::exists(Path("-")));
    const Outcome imported = Nubi({"import", "-", "-o", "-"}, Path("a.json"));
    EXPECT_EQ(imported.status, 0) << imported;
    EXPECT_EQ(imported.out, Contents(Path("a.nubi")));

    // --format holds against the content.
    const Outcome forced = Nubi({"--format", "json", "show", "a.nubi"});
    EXPECT_EQ(forced.status, 2) << forced;
    EXPECT_NE(forced.err.find("a.nubi: (document): parse error"), std::string::npos) << forced;
    const Outcome notJson = Nubi({"import", "a.nubi", "-o", "b.nubi"});
    EXPECT_EQ(notJson.status, 2) << notJson;
    EXPECT_NE(notJson.err.find("import reads the JSON form"), std::string::npos) << notJson;

    // Process substitution gives a pipe that cannot seek.
    const Outcome piped = Bash("\"$NUBI\" show <(cat a.json) && \"$NUBI\" diff a.nubi <(cat a.json)");
    // The && makes status 0 stand for two things: show succeeded and diff found no difference. As
    // diff then prints nothing on stdout, the output must be the listing from show alone.
    EXPECT_EQ(piped.status, 0) << piped;
    EXPECT_EQ(piped.out, shown);
}

// The version 1 data file describes the same scenes as TypicalBank, so importing it must give the
// bytes of a.nubi, and exporting it the same text as exporting a.nubi.
TEST_F(NubiFiles, VersionOneFilesImportAsTheyDid) {
    const Outcome run = Nubi({"import", NUBI_TEST_DATA "/version1.json", "-o", "b.nubi"});
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_EQ(Contents(Path("b.nubi")), Contents(Path("a.nubi")));
    // And export turns them into the current version.
    const Outcome upgraded = Nubi({"export", NUBI_TEST_DATA "/version1.json"});
    EXPECT_EQ(upgraded.status, 0) << upgraded;
    EXPECT_EQ(upgraded.out, Nubi({"export", "a.nubi"}).out);
}

// Builds the expected bank from the shipped DefPara.ini with the library itself and compares it
// with what the program wrote; the JSON form is then checked by importing it again.
TEST_F(NubiFiles, NewWritesTheShippedDefaultsInEitherForm) {
    ASSERT_EQ(Nubi({"new", "d.nubi"}).status, 0);
    SceneBank defaults;
    LoadDefaultScenes(defaults, DefaultParams(LineList::FromFile(NUBI_ASSETS_DIR "/DefPara.ini")));
    SceneBank got;
    ReadBankFromFile(got, Path("d.nubi"));
    EXPECT_TRUE(got == defaults);
    // A blank bank cannot be imported (KeyTrans 0); the defaults can.
    ASSERT_EQ(Nubi({"new", "d.json"}).status, 0);
    const Outcome imported = Nubi({"import", "d.json", "-o", "e.nubi"});
    ASSERT_EQ(imported.status, 0) << imported;
    EXPECT_EQ(Contents(Path("e.nubi")), Contents(Path("d.nubi")));
}

// Validates with Debian's python3-jsonschema; 0 when `document` is valid.
int Validate(const fs::path& folder, const fs::path& schema, const fs::path& document) {
    // The script checks the schema itself before using it and prints each error with its place in
    // the document, so a failure can be understood from the log. It is written anew at every call,
    // into the folder of the test.
    WriteText(folder / "validate.py",
              "import json, sys, jsonschema\n"
              "schema = json.load(open(sys.argv[1]))\n"
              "jsonschema.Draft202012Validator.check_schema(schema)\n"
              "errors = list(jsonschema.Draft202012Validator(schema).iter_errors(json.load(open(sys.argv[2]))))\n"
              "for e in errors: print(list(e.absolute_path), e.message)\n"
              "sys.exit(1 if errors else 0)\n");
    const Outcome run =
        RunProgram("/usr/bin/python3", {(folder / "validate.py").string(), schema.string(), document.string()}, folder);
    if (run.status != 0) std::cerr << run;
    return run.status;
}

// Reads the schema's path out of the help text, as a user would, and then validates real exports
// against that file.
TEST_F(NubiFiles, ExportsMatchTheSchemaNamedInTheHelp) {
    const std::string help = Nubi({"--help"}).out;
    const std::size_t at = help.find("JSON Schema: ");
    ASSERT_NE(at, std::string::npos) << help;
    const std::size_t start = at + std::string("JSON Schema: ").size();
    // The path runs up to the next space, so the help has to put a space, not a line break, behind
    // it, and the path itself cannot contain one.
    const fs::path schema = help.substr(start, help.find(' ', start) - start);
    ASSERT_TRUE(fs::is_regular_file(schema)) << schema;
    // The installed file and the output of the schema command must be the same text, or the two
    // would describe different forms.
    EXPECT_EQ(Contents(schema), Nubi({"schema"}).out);

    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    ASSERT_EQ(Nubi({"new", "d.json"}).status, 0);
    EXPECT_EQ(Validate(folder_, schema, Path("a.json")), 0);
    EXPECT_EQ(Validate(folder_, schema, Path("d.json")), 0);

    // The validator does look: a channel 17 and a label out of place fail.
    for (const auto& [find, replace] : {std::pair{"\"PadMIDICh\": 10", "\"PadMIDICh\": 17"},
                                        std::pair{"\"control\": \"Key-2\"", "\"control\": \"Key-3\""}}) {
        // Starts from the good export each time, so a document has one error, the one just put in.
        // A pattern that is no longer found makes replace throw, so an outdated case cannot pass
        // unnoticed.
        std::string text = Contents(Path("a.json"));
        text.replace(text.find(find), std::string(find).size(), replace);
        WriteText(Path("bad.json"), text);
        // An uncaught Python exception also ends with status 1, so this result means a rejected
        // document only together with the two zeros above, which show that the script and the
        // schema work.
        EXPECT_EQ(Validate(folder_, schema, Path("bad.json")), 1) << replace;
    }
}

// One way of spoiling TypicalBank and what check must print about it. With json set, the bank is
// exported first and check reads the export.
struct CheckCase {
    const char* name;
    std::function<void(SceneBank&)> change;
    bool json;
    std::vector<std::string> options;
    int status;
    const char* out;  // the whole of stdout
};

// Statuses follow the same pattern as diff: 0 when nothing is found, 1 with findings on stdout,
// while 2 is kept for files that cannot be read.
class NubiCheck : public NubiFiles, public testing::WithParamInterface<CheckCase> {};

TEST_P(NubiCheck, StatusAndFindings) {
    SceneBank bank = TypicalBank();
    GetParam().change(bank);
    WriteBankToFile(bank, Path("c.nubi"));
    std::vector<std::string> arguments{"check"};
    // The options go behind "check" and before the file name, as options of the command and not of
    // the program.
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    if (GetParam().json) {
        // Export warns of values out of range and writes them all the same.
        ASSERT_EQ(Nubi({"export", "c.nubi", "-o", "c.json"}).status, 0);
        arguments.emplace_back("c.json");
    } else {
        arguments.emplace_back("c.nubi");
    }
    const Outcome run = Nubi(arguments);
    EXPECT_EQ(run.status, GetParam().status) << run;
    EXPECT_EQ(run.out, GetParam().out);
}

// Makes two controls of scene 1 send the same message. Knob-1 already sends CC 20 in TypicalBank,
// so giving Pad-2 that number and moving the knob to the pad's channel is enough; the stored 9 is
// channel 10.
void Clash(SceneBank& bank) {
    bank[1].PadCCNumber[1] = 20;  // a CC pad on channel 10 ...
    bank[1].MIDICh[0] = 9;        // ... and Knob-1, its group now on channel 10 too
}
// Uses scene 3, apart from the scene of Clash, so that the two together give two separate
// findings, one line each.
void OutOfRange(SceneBank& bank) { bank[3].KonbURValue[0] = 300; }

// The same value is named in two ways: for a scene file as "Scene 3: Knob-1", for JSON as
// scenes[2].knobs[0], since JSON arrays count from 0. In ChannelOutOfRangeJson the stored 17
// becomes 18, because channels are written one higher and 16 is already taken by Global.
INSTANTIATE_TEST_SUITE_P(Table, NubiCheck,
                         testing::Values(CheckCase{"Clean", [](SceneBank&) {}, false, {}, 0, ""},
                                         CheckCase{"CleanJson", [](SceneBank&) {}, true, {}, 0, ""},
                                         CheckCase{"Both",
                                                   [](SceneBank& b) {
                                                       Clash(b);
                                                       OutOfRange(b);
                                                   },
                                                   false,
                                                   {},
                                                   1,
                                                   "Scene 1: Knob-1, Trigger Pad-2 both send CC 20 on channel 10\n"
                                                   "Scene 3: Knob-1 Upper/Right Value 300 is outside 0..127\n"},
                                         CheckCase{"BothJson",
                                                   [](SceneBank& b) {
                                                       // Even for a JSON file a clash is told by scene and
                                                       // control names, as it concerns two controls and has
                                                       // no single path; the value out of range is told by
                                                       // its path.
                                                       Clash(b);
                                                       OutOfRange(b);
                                                   },
                                                   true,
                                                   {},
                                                   1,
                                                   "Scene 1: Knob-1, Trigger Pad-2 both send CC 20 on channel 10\n"
                                                   "scenes[2].knobs[0].KonbURValue: 300 is outside 0..127\n"},
                                         CheckCase{"ChannelOutOfRangeJson",
                                                   [](SceneBank& b) { b[2].PadMIDICh[3] = 17; },
                                                   true,
                                                   {},
                                                   1,
                                                   "scenes[1].pads[3].PadMIDICh: 18 is outside 1..16 or \"Global\"\n"},
                                         CheckCase{"RangesOnlyLeavesClashes", Clash, false, {"--ranges-only"}, 0, ""},
                                         CheckCase{"RangesOnlyJson",
                                                   [](SceneBank& b) {
                                                       // The clash is put in as well, so that its absence
                                                       // from the expected output shows what --ranges-only
                                                       // leaves out.
                                                       Clash(b);
                                                       OutOfRange(b);
                                                   },
                                                   true,
                                                   {"--ranges-only"},
                                                   1,
                                                   "scenes[2].knobs[0].KonbURValue: 300 is outside 0..127\n"}),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(NubiFiles, CheckOfAJsonFileThatCannotBeReadIsAFailure) {
    ASSERT_EQ(Nubi({"export", "a.nubi", "-o", "a.json"}).status, 0);
    std::string text = Contents(Path("a.json"));
    // The 9 is the length of "sliders" with its two quotes. Misspelling the key makes the first
    // scene both lack a field and have a strange one; the message is expected to name the strange
    // one, which leads straight to the typing error.
    text.replace(text.find("\"sliders\""), 9, "\"slider\"");
    WriteText(Path("bad.json"), text);
    const Outcome run = Nubi({"check", "bad.json"});
    // Status 2 and not 1: the file could not be read as scenes, which is a failure of the command
    // and not a finding about its values.
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_NE(run.err.find("bad.json: scenes[0].slider: unknown key"), std::string::npos) << run;
}

TEST_F(NubiFiles, NoMidiSystemSaysWhatWasTried) {
    // The child process inherits the variable, and a server name that nobody uses makes the result
    // the same whether or not JACK runs on the machine. It is unset right after the run so that
    // later tests in this process do not inherit it.
    setenv("JACK_DEFAULT_SERVER", "nubi-test-no-such-server", 1);
    const Outcome run = Nubi({"--api", "jack", "find"});
    unsetenv("JACK_DEFAULT_SERVER");
    EXPECT_EQ(run.status, 2) << run;
    // Compares the whole of stderr, so messages that the JACK library might print on its own would
    // fail the test too.
    EXPECT_EQ(run.err, "nubi: no MIDI system: no JACK server \"nubi-test-no-such-server\" is running (--api jack)\n");
}

// One line as typed and the words the shell must offer for it. The list is compared whole, so an
// extra word fails as much as a missing one.
struct CompletionCase {
    const char* name;
    const char* line;     // what is typed before Tab
    const char* offered;  // the words offered, sorted, one a line
};

// What every shell's completion offers alike.
const CompletionCase CompleteCommands{"Commands", "nubi ",
                                      "check\ndiff\nexport\nfind\nimport\nnew\nports\nread\nschema\nsend\nshow\n"};
// This case and its neighbours are shared by the bash and fish tables, so a command or value added
// to one completion script and forgotten in the other makes a test fail.
const CompletionCase CompleteApiValues{"ApiValues", "nubi --api ", "alsa\njack\n"};
const CompletionCase CompleteCommandOption{"CommandOption", "nubi check --r", "--ranges-only\n"};

std::string CompletionName(const testing::TestParamInfo<CompletionCase>& info) { return info.param.name; }

// Builds on NubiFolder and not on NubiFiles, because a.nubi and short.nubi would otherwise be
// offered among the file names.
class NubiCompletion : public NubiFolder, public testing::WithParamInterface<CompletionCase> {};

// In an interactive bash with bash-completion loaded, as a user's shell has it.
TEST_P(NubiCompletion, OffersTheWordsThatFit) {
    // The folder and d.txt are there for the filter: "dir/" must be offered with its slash, since
    // scenes may lie inside, while d.txt must be left out.
    fs::create_directories(Path("dir"));
    for (const char* file : {"d.nubi", "d.txt", "live.json", "live.nubi"}) WriteText(Path(file), "x");
    // Handed over through the environment, so the line needs no quoting inside the nested shell
    // commands and keeps its trailing space.
    setenv("LINE", GetParam().line, 1);
    // Sets by hand the variables bash fills when Tab is pressed, then calls the completion
    // function. "nubi show " splits into two words; the trailing space adds an empty third, so
    // COMP_CWORD is 2 and the word before it is "show". Exit 3 means that bash-completion is not
    // installed, 4 that the script registered nothing for nubi.
    const Outcome run = Bash(
        "exec bash --norc --noprofile -i -c '"
        "source /usr/share/bash-completion/bash_completion || exit 3; "
        "source " NUBI_COMPLETION_DIR
        "/nubi.bash; "
        "complete -p nubi >/dev/null || exit 4; "
        "COMP_LINE=$LINE; COMP_POINT=${#LINE}; read -ra COMP_WORDS <<< \"$LINE\"; "
        "[[ $LINE == *\" \" ]] && COMP_WORDS+=(\"\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
        "_nubi nubi \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD - 1]}\"; "
        "printf \"%s\\n\" \"${COMPREPLY[@]}\" | sort'");
    unsetenv("LINE");
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, GetParam().offered) << GetParam().line;
}

// NoFilesForPorts expects a single line feed because printf prints its format once even when
// COMPREPLY is empty. In CommandAfterOptions the value "Nubi" must not be taken for the command,
// or no commands would be offered after it.
INSTANTIATE_TEST_SUITE_P(
    Table, NubiCompletion,
    testing::Values(CompleteCommands,
                    CompletionCase{"CommandAfterOptions", "nubi --port Nubi -q s", "schema\nsend\nshow\n"},
                    CompletionCase{"GlobalOption", "nubi --a", "--api\n"}, CompleteApiValues,
                    CompletionCase{"FormatValue", "nubi --format j", "json\n"}, CompleteCommandOption,
                    CompletionCase{"SendOption", "nubi --api jack send --no", "--no-verify\n"},
                    CompletionCase{"SceneFilesAndFolders", "nubi show ", "d.nubi\ndir/\nlive.json\nlive.nubi\n"},
                    CompletionCase{"DeviceForDiff", "nubi diff d", "d.nubi\ndevice\ndir/\n"},
                    CompletionCase{"NoFilesForPorts", "nubi ports ", "\n"}),
    CompletionName);

class NubiFishCompletion : public NubiFolder, public testing::WithParamInterface<CompletionCase> {};

// The words fish offers, without their descriptions.
TEST_P(NubiFishCompletion, OffersTheWordsThatFit) {
    setenv("LINE", GetParam().line, 1);
    // complete -C prints what fish would offer for the line, with a tab before the description, so
    // cut keeps the first field. HOME points into the test's folder, which keeps fish away from
    // the user's own files.
    const Outcome run = Bash("HOME=\"$PWD\" fish --no-config -c 'source " NUBI_COMPLETION_DIR
                             "/nubi.fish; complete -C \"$LINE\"' | cut -f1 | sort");
    unsetenv("LINE");
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, GetParam().offered) << GetParam().line;
}

// Uses the shared cases and one of its own; "dev" is long enough to single out "device".
INSTANTIATE_TEST_SUITE_P(Table, NubiFishCompletion,
                         testing::Values(CompleteCommands, CompleteApiValues, CompleteCommandOption,
                                         CompletionCase{"DeviceForDiff", "nubi diff dev", "device\n"}),
                         CompletionName);

// zsh finds the completion by its #compdef line on the function path.
TEST_F(NubiFolder, ZshTakesTheCompletionForNubi) {
    // compinit fills _comps with the function for each command, so printing the entry for nubi
    // shows whether the #compdef line was found. -D stops it from writing a dump file and -u from
    // asking questions. The last autoload loads the function without running it, so a file that
    // does not parse is noticed.
    const Outcome run = Bash("HOME=\"$PWD\" zsh -f -c 'fpath=(" NUBI_COMPLETION_DIR
                             " $fpath); autoload -U compinit; compinit -u -D; print -r -- $_comps[nubi]; "
                             "autoload -Uz +X _nubi'");
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "_nubi\n");
}

}  // namespace
}  // namespace nubi::clitest
