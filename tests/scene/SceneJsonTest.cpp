/*
 * Checks the JSON form of a scene bank in both directions: a bank is built in memory, exported
 * with BankToJson, often altered as parsed JSON or raw text, and read back with BankFromJson.
 * Successful reads are compared as stored bytes or stored fields, failed ones by the path, message
 * and ValueOnly flag of their problems. Parameterized suites take their cases from tables whose
 * first member names the test. Banks count scenes from 1 while JSON arrays count from 0, so
 * bank[3] is scenes[2]. A test that exports with note names must import with the same names, or a
 * pad's "C4" could not be turned back into 60.
 */
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"
#include "scene/SettingTexts.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace nubi {
namespace {

using Json = nlohmann::ordered_json;

// Turns the bank into one stored image per scene, so that a comparison also covers bytes behind
// the name and the alignment bytes, which a comparison of settings alone would miss.
std::vector<RecordImage> Images(const SceneBank& bank) {
    std::vector<RecordImage> images;
    for (int scene = 1; scene <= SceneCount; ++scene) images.push_back(ToImage(bank[scene]));
    return images;
}

// Every field at one end of its range, or alternating ends; names with tails.
SceneBank Crafted(int pattern) {
    // Pattern 0 takes the minimum for each setting, 1 the maximum, 2 alternates between them.
    SceneBank bank;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        SceneRecord& r = bank[scene];
        // Counts elements across all settings of one scene and is not reset per setting, so
        // pattern 2 also alternates inside array fields.
        int n = 0;
        for (const SettingInfo& setting : SettingTable)
            for (std::int32_t& value : Elements(r, setting.Field)) {
                // Adding the scene number flips the alternation from scene to scene: the first
                // element (n = 0) is at its minimum in scene 1 and at its maximum in scene 2.
                // Swapped scenes would therefore show up in the comparison.
                const bool high = pattern == 1 || (pattern == 2 && (n + scene) % 2 == 0);
                value = high ? setting.Maximum : setting.Minimum;
                ++n;
            }
        // Pattern 1 fills the name with 0xF4 to 0xFF, all beyond ASCII. The others use 0, 21, 42
        // up to 231, so the name area starts with a zero byte and still has data behind it, which
        // a reader stopping at the first zero would lose.
        for (int i = 0; i < SceneNameCapacity; ++i)
            r.SceneName[static_cast<std::size_t>(i)] = static_cast<char>(pattern == 1 ? 0xF4 + i % 12 : i * 21);
        // The length is set apart from the bytes: 0, 12, or 2 to 5 for scenes 1 to 4 in pattern 2.
        // It can't be worked out from where the zeros are, so the export has to carry it.
        r.NameLength = static_cast<std::uint8_t>(pattern == 0 ? 0 : pattern == 1 ? 12 : scene + 1);
        // 0xFF makes the alignment nonzero in each pattern, which forces the export to write it;
        // the scene number tells the four scenes apart.
        r.Alignment = {static_cast<std::uint8_t>(pattern), 0xFF, static_cast<std::uint8_t>(scene)};
    }
    return bank;
}

// The parameter is the pattern handed to Crafted.
class JsonRoundTrip : public testing::TestWithParam<int> {};

// Nothing may be lost or rounded on the way through the text, including the values at the ends of
// their ranges, where a wrong offset between shown and stored value would be refused or come back
// changed.
TEST_P(JsonRoundTrip, ExportThenImportGivesTheSameBytes) {
    const SceneBank bank = Crafted(GetParam());
    const JsonImport back = BankFromJson(BankToJson(bank));
    ASSERT_TRUE(back.Ok()) << ProblemText(back.Problems.front());
    EXPECT_EQ(Images(back.Bank), Images(bank));
}

// 0 is all minimums, 1 all maximums, 2 alternating; a new pattern needs its own branch in Crafted
// before it is listed here.
INSTANTIATE_TEST_SUITE_P(RangeEnds, JsonRoundTrip, testing::Values(0, 1, 2));

// Notes 0..127 named as the shipped NotePara.ini names them.
NoteNames ShippedNotes() {
    // One name per line, the line's position being the note number. Note 60 gives names[0] and 60
    // / 12 - 1 = 4, so "C4"; note 0 is "C-1" and note 127 is "G9".
    std::string text;
    const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int note = 0; note < 128; ++note) text += names[note % 12] + std::to_string(note / 12 - 1) + "\n";
    return NoteNames(LineList::FromText(text));
}

// A zero bank but for the transposition, which is outside its range at 0.
SceneBank Untransposed() {
    SceneBank bank;
    // A stored 13 is shown as 0, the middle of -12..12. With a stored 0 left in place the import
    // would report each scene and no test could read the bank back.
    for (int scene = 1; scene <= SceneCount; ++scene) bank[scene].KeyTrans = 13;
    return bank;
}

// Fixes the exported form value by value, then reads the same document back to show that the shown
// values lead to the stored ones again. Settings left at 0 are checked too, for example
// KeyConstVelocity.
TEST(SceneJson, WritesValuesAsThePanelsShowThemWithEachControlsLabel) {
    SceneBank bank = Untransposed();
    SetName(bank[1], "AB\xE9");
    SceneRecord& r = bank[3];
    // Channels are stored from 0 and shown from 1, so 15 becomes 16; the stored 16 of the next
    // line has no number and becomes "Global". BendSpeed 3 is shown as 4, and KeyTrans 1 as 1 - 13
    // = -12.
    r.SceneMIDICh = 15;
    r.PianoKeyCh = 16;
    r.BendSpeed = 3;
    r.KeyTrans = 1;
    r.KeyVelocityCurve = 2;
    r.MIDICh[1] = 0;
    r.KonbEnable[2] = 1;
    r.KonbCCNumber[2] = 74;
    // Pads 1 and 2 are Note pads, pad 3 is a Control Change pad. Pads 1 and 3 both hold 60, so the
    // different output, "C4" against 60, can come from the assign type alone.
    r.PadAssignType = {2, 2, 1};
    r.PadCCNumber = {60, 127, 60};
    r.KeyBehavior[16] = 1;
    r.PadCB[7] = 9;
    const Json doc = Json::parse(BankToJson(bank, ShippedNotes()));
    EXPECT_EQ(doc["format"], "nubi-scenes");
    EXPECT_EQ(doc["version"], 2);
    EXPECT_EQ(doc["scenes"][0]["name"], "AB\xC3\xA9");  // 8-bit characters as their code points
    const Json& scene = doc["scenes"][2];
    // ordered_json keeps its keys in a sequence and compares them in that order, so these object
    // comparisons also fix the order in which the export writes the keys.
    EXPECT_EQ(scene["common"],
              Json::parse(R"({"SceneMIDICh": 16, "PianoKeyCh": "Global", "BendSpeed": 4, "KeyTrans": -12,
                  "KeyVelocityCurve": "Heavy", "KeyConstVelocity": 0, "PadVelocityCurve": "Light",
                  "PadConstVelocity": 0})"));
    EXPECT_EQ(scene["groups"][1], Json::parse(R"({"control": "Group Common-2", "MIDICh": 1})"));
    EXPECT_EQ(scene["knobs"][2],
              Json::parse(R"({"control": "Knob-3", "KonbEnable": "Enable", "KonbCCNumber": 74, "KonbURValue": 0,
                  "KonbLLValue": 0})"));
    // A Note pad by its note name, a CC pad by its number.
    EXPECT_EQ(scene["pads"][0]["PadAssignType"], "Note");
    EXPECT_EQ(scene["pads"][0]["PadCCNumber"], "C4");
    EXPECT_EQ(scene["pads"][1]["PadCCNumber"], "G9");
    EXPECT_EQ(scene["pads"][2]["PadAssignType"], "Control Change");
    EXPECT_EQ(scene["pads"][2]["PadCCNumber"], 60);
    EXPECT_EQ(scene["pads"][7]["PadCB"], 9);
    EXPECT_EQ(scene["keys"][16]["control"], "Key-17");
    EXPECT_EQ(scene["keys"][16]["KeyBehavior"], "Toggle");
    EXPECT_EQ(scene["keys"].size(), 25u);
    // A name followed by zeros needs neither its bytes nor alignment shown.
    EXPECT_FALSE(scene.contains("nameBytes"));
    EXPECT_FALSE(scene.contains("alignment"));

    // The document is written out again by dump(), so the import does not depend on the exporter's
    // own spacing or line breaks.
    const JsonImport back = BankFromJson(doc.dump(), ShippedNotes());
    ASSERT_TRUE(back.Ok()) << ProblemText(back.Problems.front());
    EXPECT_EQ(Images(back.Bank), Images(bank));
}

TEST(SceneJson, ANoteIsReadByNameOrNumber) {
    SceneBank bank = Untransposed();
    // A note name is accepted just on a pad whose type is Note, so pad 4 of scene 2 has to be one
    // before the names are tried.
    bank[2].PadAssignType[3] = 2;
    Json doc = Json::parse(BankToJson(bank, ShippedNotes()));
    // Three spellings of one value: names are read without regard to case or surrounding spaces,
    // and a plain number still works on a Note pad. C#3 is 12 * (3 + 1) + 1 = 49.
    for (const Json& note : {Json("C#3"), Json(" c#3 "), Json(49)}) {
        doc["scenes"][1]["pads"][3]["PadCCNumber"] = note;
        const JsonImport back = BankFromJson(doc.dump(), ShippedNotes());
        ASSERT_TRUE(back.Ok()) << note << ": " << ProblemText(back.Problems.front());
        EXPECT_EQ(back.Bank[2].PadCCNumber[3], 49) << note;
    }
}

// The name area after reading a "name" against the "nameBytes" (and
// "nameLength") the file holds.
struct NameCase {
    const char* name;
    // Copied over the exported scene key by key; a key left out here stays absent in the document.
    Json scene;  // the name keys of one scene
    std::string area;
    int length;
};

class JsonNameRule : public testing::TestWithParam<NameCase> {};

// Applies one table row to scene 2 of an otherwise valid export and looks at the raw name area and
// the stored length.
TEST_P(JsonNameRule, ANameOtherThanTheBytesHoldGetsZerosBehindIt) {
    Json doc = Json::parse(BankToJson(Crafted(0)));
    Json& scene = doc["scenes"][1];
    // Crafted(0) exports its own bytes and length, which would otherwise mix with those of the
    // case. Erasing by key does nothing if the key is absent.
    scene.erase("nameBytes");
    scene.erase("nameLength");
    for (const auto& [key, value] : GetParam().scene.items()) scene[key] = value;
    const JsonImport back = BankFromJson(doc.dump());
    ASSERT_TRUE(back.Ok()) << ProblemText(back.Problems.front());
    // The explicit 12 takes the whole area; building the string from the pointer alone would stop
    // at the first zero and hide the tail.
    EXPECT_EQ(std::string(back.Bank[2].SceneName.data(), 12), GetParam().area);
    EXPECT_EQ(back.Bank[2].NameLength, GetParam().length);
}

// "SCENE 1" with a tail the editor never shows, as an export writes it.
Json SceneOne(const char* name) {
    // The library stores character literals as integers, so 'S' becomes 83 and nameBytes is an
    // array of twelve numbers. The tail "TL" sits behind three zeros.
    return {{"name", name}, {"nameBytes", {'S', 'C', 'E', 'N', 'E', ' ', '1', 0, 0, 0, 'T', 'L'}}};
}

// The bytes win if the part of them that counts as the name equals "name"; otherwise the new name
// is written with zeros after it. With nameLength 2, "LI" matches the start of LIVE and all bytes
// stay, length 2. With nameLength 3 the bytes say "LIV", not "XY", so they are dropped together
// with that length. "SCENE" is a mere prefix of "SCENE 1" and counts as a rename. The areas give
// their size of 12 because they contain zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonNameRule,
    testing::Values(
        NameCase{"SameNameKeepsTheTail", SceneOne("SCENE 1"), std::string("SCENE 1\0\0\0TL", 12), 7},
        NameCase{"RenamedShorter", SceneOne("LIVE"), std::string("LIVE\0\0\0\0\0\0\0\0", 12), 4},
        NameCase{"RenamedToItsStart", SceneOne("SCENE"), std::string("SCENE\0\0\0\0\0\0\0", 12), 5},
        NameCase{"RenamedLonger", SceneOne("SCENE 12"), std::string("SCENE 12\0\0\0\0", 12), 8},
        NameCase{"NoBytes", {{"name", "AB"}}, std::string("AB\0\0\0\0\0\0\0\0\0\0", 12), 2},
        NameCase{"LengthShorterThanTheBytes",
                 {{"name", "LI"}, {"nameBytes", {'L', 'I', 'V', 'E', 0, 0, 0, 0, 0, 0, 0, 0}}, {"nameLength", 2}},
                 std::string("LIVE\0\0\0\0\0\0\0\0", 12),
                 2},
        NameCase{"StaleLengthAfterARename",
                 {{"name", "XY"}, {"nameBytes", {'L', 'I', 'V', 'E', 0, 0, 0, 0, 0, 0, 0, 0}}, {"nameLength", 3}},
                 std::string("XY\0\0\0\0\0\0\0\0\0\0", 12),
                 2}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// Version 1 files hold stored values where version 2 holds shown ones, so the same number means
// something else in each. The data file must stay in the old form for this test to have a meaning.
TEST(SceneJson, VersionOneStillReadsAsItWasWritten) {
    std::ifstream in(NUBI_TEST_DATA "/version1.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Stops the test if the file could not be opened, which leaves the text empty, or if it was
    // re-exported in a newer version.
    ASSERT_NE(text.find("\"version\": 1"), std::string::npos);
    const JsonImport back = BankFromJson(text);
    ASSERT_TRUE(back.Ok()) << ProblemText(back.Problems.front());
    // Stored values: list positions from 0, BendSpeed - 1, KeyTrans + 13.
    EXPECT_EQ(back.Bank[1].PianoKeyCh, 16);
    EXPECT_EQ(back.Bank[1].BendSpeed, 1);
    EXPECT_EQ(back.Bank[1].KeyTrans, 13);
    EXPECT_EQ(back.Bank[3].MIDICh[2], 1);
    EXPECT_EQ(back.Bank[2].PadAssignType[0], 2);
    EXPECT_EQ(back.Bank[2].PadCCNumber[0], 60);
    EXPECT_EQ(back.Bank[4].SliderURValue[0], 104);
    EXPECT_EQ(std::string(back.Bank[1].SceneName.data(), 12), std::string("LIVE1\0\0\0TAIL", 12));

    // A stored value out of its range, in version 1's terms.
    Json doc = Json::parse(text);
    // 0 is a fair transposition in version 2 but not as a stored value. The message has to speak
    // of 1..25, the range the file's author sees, and not of -12..12.
    doc["scenes"][0]["common"]["KeyTrans"] = 0;
    const JsonImport bad = BankFromJson(doc.dump());
    ASSERT_EQ(bad.Problems.size(), 1u);
    EXPECT_EQ(ProblemText(bad.Problems[0]), "scenes[0].common.KeyTrans: 0 is outside 1..25");
    EXPECT_TRUE(bad.Problems[0].ValueOnly);
}

// One way to damage a good document and the single problem expected from it.
struct BadCase {
    const char* name;
    // Changes the parsed document in place, before it is written out and imported.
    std::function<void(Json&)> damage;
    const char* path;
    const char* message;  // a part of the message
    // True where the setting has an acceptable JSON type but a value it can't take, such as 128
    // for a CC number. Wrong types, missing or unknown keys and bad name or alignment bytes are
    // false.
    bool valueOnly = false;
};

class JsonImportErrors : public testing::TestWithParam<BadCase> {};

TEST_P(JsonImportErrors, NameThePathAndGiveNoBank) {
    // The alternating pattern leaves the pad types to chance of position, so pad 8 is pinned: a
    // Note pad in scene 1, for the unknown note name, and a Control Change pad in scene 2, for a
    // note name where none is allowed.
    SceneBank bank = Crafted(2);
    bank[1].PadAssignType[7] = PadTypeNote;
    bank[1].PadCCNumber[7] = 60;
    bank[2].PadAssignType[7] = PadTypeControlChange;
    Json doc = Json::parse(BankToJson(bank, ShippedNotes()));
    GetParam().damage(doc);
    const JsonImport result = BankFromJson(doc.dump(), ShippedNotes());
    ASSERT_FALSE(result.Ok());
    // One fault must give one problem, without follow-ups: a missing group, say, is not also
    // reported field by field.
    ASSERT_EQ(result.Problems.size(), 1u) << ProblemText(result.Problems[1]);
    EXPECT_EQ(result.Problems[0].Path, GetParam().path);
    EXPECT_NE(result.Problems[0].Message.find(GetParam().message), std::string::npos) << result.Problems[0].Message;
    EXPECT_EQ(result.Problems[0].ValueOnly, GetParam().valueOnly);
    // With a single problem the result as a whole must agree with that problem's own flag.
    EXPECT_EQ(result.ValueOnly(), GetParam().valueOnly);
}

// Paths count from 0 while labels count from 1, so keys[1] is "Key-2". BendSpeed 0 and KeyTrans
// -13 are what a stored 0 would be in the wrong terms, and are refused. The huge channel is the
// largest unsigned 64-bit number; squeezed into a signed type it would turn into -1, so the range
// check has to come before any narrowing. The three bytes in NameBeyondEightBits are one
// character, U+20AC, above the 0xFF that a name byte can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonImportErrors,
    testing::Values(
        BadCase{"Text", [](Json& d) { d["scenes"][0]["knobs"][2]["KonbCCNumber"] = "74"; },
                "scenes[0].knobs[2].KonbCCNumber", "expected an integer, not string"},
        BadCase{"Fraction", [](Json& d) { d["scenes"][1]["common"]["BendSpeed"] = 1.5; }, "scenes[1].common.BendSpeed",
                "expected an integer, not number"},
        BadCase{"Boolean", [](Json& d) { d["scenes"][3]["keys"][24]["KeyBehavior"] = true; },
                "scenes[3].keys[24].KeyBehavior", "not boolean"},
        BadCase{"NameLengthTooBig", [](Json& d) { d["scenes"][0]["nameLength"] = 256; }, "scenes[0].nameLength",
                "256 is outside 0..255"},
        BadCase{"AboveRange", [](Json& d) { d["scenes"][0]["pads"][7]["PadCCNumber"] = 128; },
                "scenes[0].pads[7].PadCCNumber", "128 is outside 0..127", true},
        BadCase{"BelowRange", [](Json& d) { d["scenes"][2]["common"]["KeyTrans"] = -13; }, "scenes[2].common.KeyTrans",
                "-13 is outside -12..12", true},
        BadCase{"SpeedAsStored", [](Json& d) { d["scenes"][2]["common"]["BendSpeed"] = 0; },
                "scenes[2].common.BendSpeed", "0 is outside 1..4", true},
        BadCase{"ChannelSeventeen", [](Json& d) { d["scenes"][1]["pads"][2]["PadMIDICh"] = 17; },
                "scenes[1].pads[2].PadMIDICh", "17 is outside 1..16 or \"Global\"", true},
        BadCase{"GlobalWhereThereIsNone", [](Json& d) { d["scenes"][0]["common"]["SceneMIDICh"] = "Global"; },
                "scenes[0].common.SceneMIDICh", "is no channel; expected 1..16", true},
        BadCase{"UnknownItem", [](Json& d) { d["scenes"][0]["keys"][4]["KeyBehavior"] = "Toggel"; },
                "scenes[0].keys[4].KeyBehavior", "\"Toggel\" is none of \"Momentary\", \"Toggle\"", true},
        BadCase{"ItemByPosition", [](Json& d) { d["scenes"][0]["common"]["KeyVelocityCurve"] = 1; },
                "scenes[0].common.KeyVelocityCurve", "1 is no item", true},
        BadCase{"UnknownNote", [](Json& d) { d["scenes"][0]["pads"][7]["PadCCNumber"] = "H4"; },
                "scenes[0].pads[7].PadCCNumber", "\"H4\" is no note name", true},
        BadCase{"NoteOnACcPad", [](Json& d) { d["scenes"][1]["pads"][7]["PadCCNumber"] = "C4"; },
                "scenes[1].pads[7].PadCCNumber", "only with PadAssignType \"Note\"", true},
        BadCase{"WrongLabel", [](Json& d) { d["scenes"][3]["keys"][1]["control"] = "Key-3"; },
                "scenes[3].keys[1].control", "expected \"Key-2\""},
        BadCase{"Huge", [](Json& d) { d["scenes"][0]["groups"][0]["MIDICh"] = 18446744073709551615ull; },
                "scenes[0].groups[0].MIDICh", "is outside 1..16", true},
        BadCase{"MissingField", [](Json& d) { d["scenes"][3]["pads"][7].erase("PadCB"); }, "scenes[3].pads[7].PadCB",
                "missing"},
        BadCase{"MissingGroup", [](Json& d) { d["scenes"][1].erase("sliders"); }, "scenes[1].sliders", "missing"},
        BadCase{"MissingName", [](Json& d) { d["scenes"][1].erase("name"); }, "scenes[1].name", "missing"},
        BadCase{"TooFewKeys", [](Json& d) { d["scenes"][0]["keys"].erase(0); }, "scenes[0].keys",
                "an array of 25 objects"},
        BadCase{"ThreeScenes", [](Json& d) { d["scenes"].erase(3); }, "scenes", "an array of 4 scenes"},
        BadCase{"MisspeltField", [](Json& d) { d["scenes"][0]["knobs"][0]["KnobCCNumber"] = 1; },
                "scenes[0].knobs[0].KnobCCNumber", "unknown key"},
        BadCase{"UnknownVersion", [](Json& d) { d["version"] = 3; }, "version", "unknown version 3"},
        BadCase{"MissingVersion", [](Json& d) { d.erase("version"); }, "version", "missing"},
        BadCase{"OtherFormat", [](Json& d) { d["format"] = "something"; }, "format", "expected \"nubi-scenes\""},
        BadCase{"NameTooLong", [](Json& d) { d["scenes"][2]["name"] = "ABCDEFGHIJKLM"; }, "scenes[2].name",
                "longer than 12"},
        BadCase{"NameBeyondEightBits", [](Json& d) { d["scenes"][2]["name"] = "\xE2\x82\xAC"; }, "scenes[2].name",
                "beyond the 8-bit range"},
        BadCase{"NameBytesShort", [](Json& d) { d["scenes"][0]["nameBytes"].erase(0); }, "scenes[0].nameBytes",
                "an array of 12 bytes"},
        BadCase{"NameByteTooBig", [](Json& d) { d["scenes"][0]["nameBytes"][3] = 256; }, "scenes[0].nameBytes[3]",
                "256 is outside 0..255"},
        BadCase{"AlignmentNegative", [](Json& d) { d["scenes"][0]["alignment"][2] = -1; }, "scenes[0].alignment[2]",
                "-1 is outside 0..255"},
        BadCase{"NotAnObject", [](Json& d) { d = Json::array(); }, "", "expected an object"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(SceneJson, EveryProblemIsReported) {
    // The export writes values outside their range without refusing them; the check is made on
    // import.
    Json doc = Json::parse(BankToJson(SceneBank{}));
    // A zero bank holds KeyTrans 0, shown as -13: outside -12..12.
    doc["scenes"][3]["keys"][0]["KeyONValue"] = -3;
    const JsonImport result = BankFromJson(doc.dump());
    std::vector<std::string> paths;
    for (const JsonProblem& problem : result.Problems) paths.push_back(problem.Path);
    // Reading goes on after a problem, and the list follows the order of the document: each
    // scene's common settings, then the key at the end of scene 4.
    EXPECT_EQ(paths, (std::vector<std::string>{"scenes[0].common.KeyTrans", "scenes[1].common.KeyTrans",
                                               "scenes[2].common.KeyTrans", "scenes[3].common.KeyTrans",
                                               "scenes[3].keys[0].KeyONValue"}));
}

// 1e999 is valid JSON syntax but exceeds a double, and the library reports that with an error of
// its own kind, apart from syntax errors. It too has to arrive as a problem and not as an
// exception.
TEST(SceneJson, NumberBeyondEveryTypeIsAProblemNotACrash) {
    std::string text = BankToJson(Crafted(0));
    text.replace(text.find("\"KonbCCNumber\": 0"), 18, "\"KonbCCNumber\": 1e999");
    const JsonImport result = BankFromJson(text);
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_NE(result.Problems[0].Message.find("number overflow"), std::string::npos) << result.Problems[0].Message;
}

TEST(SceneJson, TextThatIsNoJsonSaysWhere) {
    const JsonImport result = BankFromJson("{\"format\": \"nubi-scenes\",\n \"version\": 1,,}");
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_EQ(result.Problems[0].Path, "");
    EXPECT_NE(result.Problems[0].Message.find("line 2"), std::string::npos) << result.Problems[0].Message;
    // An empty path is printed as "(document)". Searching backwards from position 0 can match just
    // at the start, so this tests for a prefix.
    EXPECT_EQ(ProblemText(result.Problems[0]).rfind("(document): parse error", 0), 0u);
}

// Nesting deep enough to overflow a recursive reader is refused at the
// first level too many, with where it is; the form's own depth passes.
struct DepthCase {
    const char* name;
    // Called inside the test, so the text with its 100,000 brackets is not built while the cases
    // are registered.
    std::function<std::string()> text;
    const char* path;
};

// Wraps the inner text in the given number of arrays: Nested("1", 2) is [[1]].
std::string Nested(const std::string& inner, int arrays) {
    return std::string(static_cast<std::size_t>(arrays), '[') + inner +
           std::string(static_cast<std::size_t>(arrays), ']');
}

class JsonDepth : public testing::TestWithParam<DepthCase> {};

// A single problem shows that reading stops at the first level too deep, with nothing added for
// the levels below it.
TEST_P(JsonDepth, IsRefusedWithItsPath) {
    const JsonImport result = BankFromJson(GetParam().text());
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_EQ(result.Problems[0].Path, GetParam().path);
    EXPECT_NE(result.Problems[0].Message.find("nested deeper than 6"), std::string::npos) << result.Problems[0].Message;
}

// The outermost value is level 1 and has an empty path, so the seventh of seven arrays is at six
// times [0]. In an object, the array under "format" is already level 2, which leaves five. In the
// knob case the document, scenes, scene, knobs and knob make five levels, the first bracket is the
// sixth and the second, at KonbCCNumber[0], is refused.
INSTANTIATE_TEST_SUITE_P(Table, JsonDepth,
                         testing::Values(DepthCase{"FiftyThousandArraysInAnObject",
                                                   [] { return "{\"format\": " + Nested("0", 50000) + "}"; },
                                                   "format[0][0][0][0][0]"},
                                         DepthCase{"SevenLevels", [] { return Nested("1", 7); }, "[0][0][0][0][0][0]"},
                                         DepthCase{"InsideAKnob",
                                                   [] {
                                                       std::string text = BankToJson(Crafted(0));
                                                       // The search hits the first knob of scene 1, because
                                                       // pattern 0 stores 0 there. It depends on the
                                                       // exporter putting one space after the colon; 17 is
                                                       // the length of the text searched for.
                                                       text.replace(text.find("\"KonbCCNumber\": 0"), 17,
                                                                    "\"KonbCCNumber\": [[0]]");
                                                       return text;
                                                   },
                                                   "scenes[0].knobs[0].KonbCCNumber[0]"}),
                         [](const testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

// The other side of the limit: six arrays pass the depth check and fail later, because the
// document is not an object.
TEST(SceneJson, SixLevelsAreNoDepthProblem) {
    const JsonImport result = BankFromJson(Nested("1", 6));
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_EQ(result.Problems[0].Message, "expected an object");
}

// The last of two values would win without a word: both are refused.
TEST(SceneJson, KeyTwiceInOneObjectIsAProblemAtItsPath) {
    // Duplicates have to be made in the text, since a parsed Json object can't hold a key twice.
    std::string text = BankToJson(Crafted(0));
    // The first value, 200, is also out of range, yet the expected list names just the duplicate.
    text.replace(text.find("\"KonbCCNumber\": 0"), 17, "\"KonbCCNumber\": 200, \"KonbCCNumber\": 5");
    // 11 is the length of the text searched for, so the insertion lands right behind the brace and
    // the exported SceneMIDICh becomes the second one.
    const std::size_t common = text.find("\"common\": {") + 11;
    text.insert(common, "\"SceneMIDICh\": 1, ");
    const JsonImport result = BankFromJson(text);
    std::vector<std::string> problems;
    for (const JsonProblem& problem : result.Problems) problems.push_back(ProblemText(problem));
    EXPECT_EQ(problems,
              (std::vector<std::string>{"scenes[0].common.SceneMIDICh: appears twice; each key once, please",
                                        "scenes[0].knobs[0].KonbCCNumber: appears twice; each key once, please"}));
    // The key x appears once in each of two objects. This document lacks the format and the rest,
    // so there is a first problem to look at.
    EXPECT_TRUE(BankFromJson(R"({"a": {"x": 1}, "b": {"x": 2}})").Problems.front().Message.find("twice") ==
                std::string::npos)
        << "the same key in two objects is no duplicate";
}

// A text editor's "Unicode" is often UTF-16: named, rather than a syntax error at byte 0.
struct EncodingCase {
    const char* name;
    std::string bytes;
    const char* encoding;
};

// Writes each ASCII character as one unit of 2 or 4 bytes, optionally after a byte order mark. For
// width 2, 'A' (0x41) becomes 00 41 when big is set, as the first shift is 8 * (2 - 1 - 0) = 8,
// and 41 00 when it is not.
std::string Widened(const std::string& ascii, int width, bool big, bool mark) {
    std::string out;
    const auto put = [&](unsigned code) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (big ? width - 1 - i : i);
            out += static_cast<char>((code >> shift) & 0xFF);
        }
    };
    // The mark goes through the same byte order as the text. In little-endian UTF-32 it is FF FE
    // 00 00, which begins like the UTF-16 mark FF FE, so a reader has to test for the longer one
    // first.
    if (mark) put(0xFEFF);
    for (const char c : ascii) put(static_cast<unsigned char>(c));
    return out;
}

class JsonEncodings : public testing::TestWithParam<EncodingCase> {};

// The whole message is compared, so its wording is fixed here.
TEST_P(JsonEncodings, AreNamed) {
    const JsonImport result = BankFromJson(GetParam().bytes);
    ASSERT_EQ(result.Problems.size(), 1u);
    EXPECT_EQ(result.Problems[0].Message, std::string("the text is ") + GetParam().encoding + "; only UTF-8 is read");
}

// Initialized before main runs, so BankToJson must work without any setup done there. The zero
// bank would fail on KeyTrans, but the encoding is refused before values are looked at, which
// keeps the count at one problem.
const std::string Document = BankToJson(SceneBank{});

// Without a mark the encoding has to be told from the zero bytes around the opening brace: 7B 00
// is little-endian UTF-16, 00 7B big-endian, and UTF-32 has three zeros in place of one.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonEncodings,
    testing::Values(EncodingCase{"Utf16LittleWithMark", Widened(Document, 2, false, true), "UTF-16 (little-endian)"},
                    EncodingCase{"Utf16BigWithMark", Widened(Document, 2, true, true), "UTF-16 (big-endian)"},
                    EncodingCase{"Utf16Little", Widened(Document, 2, false, false), "UTF-16 (little-endian)"},
                    EncodingCase{"Utf16Big", Widened(Document, 2, true, false), "UTF-16 (big-endian)"},
                    EncodingCase{"Utf32LittleWithMark", Widened(Document, 4, false, true), "UTF-32 (little-endian)"},
                    EncodingCase{"Utf32BigWithMark", Widened(Document, 4, true, true), "UTF-32 (big-endian)"},
                    EncodingCase{"Utf32Little", Widened(Document, 4, false, false), "UTF-32 (little-endian)"},
                    EncodingCase{"Utf32Big", Widened(Document, 4, true, false), "UTF-32 (big-endian)"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

// The mark is skipped and not taken for a syntax error. Pattern 1 puts names of two-byte UTF-8
// characters behind it, so the rest of the text must still be decoded as UTF-8.
TEST(SceneJson, Utf8WithAByteOrderMarkIsRead) {
    const JsonImport result = BankFromJson("\xEF\xBB\xBF" + BankToJson(Crafted(1)));
    ASSERT_TRUE(result.Ok()) << ProblemText(result.Problems.front());
    EXPECT_EQ(Images(result.Bank), Images(Crafted(1)));
}

}  // namespace
}  // namespace nubi
