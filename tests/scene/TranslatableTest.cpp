/*
 * Tests the filling of numbered patterns and the sentences built from them, with and without a
 * translation. FillIn is checked alone first, row by row. The later tests then pass Words, a small
 * language of their own, to the sentence builders and compare the result with the untranslated
 * text of the same data. A pattern has to match a key of Words letter for letter, or it stays
 * untranslated and the comparison fails.
 */
#include "scene/MappingCheck.h"
#include "scene/MessageLookup.h"
#include "scene/NoteNames.h"
#include "scene/SettingTexts.h"
#include "scene/Translatable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace nubi {
namespace {

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> arguments;
    const char* text;
};

class Filling : public testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsEachArgumentInItsPlace) {
    const FillCase& c = GetParam();
    std::string text;
    // A braced list has its length fixed in the source, so the row's vector cannot be passed on as
    // it is and each supported count has its own call.
    switch (c.arguments.size()) {
    case 1: text = FillIn(c.pattern, {c.arguments[0]}); break;
    case 2: text = FillIn(c.pattern, {c.arguments[0], c.arguments[1]}); break;
    case 3: text = FillIn(c.pattern, {c.arguments[0], c.arguments[1], c.arguments[2]}); break;
    default: FAIL() << "rows take 1 to 3 arguments";
    }
    EXPECT_EQ(text, c.text);
}

// The function at the end names a test after its row. GoogleTest wants these names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Patterns, Filling,
                         testing::Values(FillCase{"InOrder", "Scene %1: %2", {"1", "Knob-1"}, "Scene 1: Knob-1"},
                                         FillCase{
                                             "Reordered", "%2 (Szene %1)", {"1", "Regler-1"}, "Regler-1 (Szene 1)"},
                                         FillCase{"Twice", "%1 and %1", {"x"}, "x and x"},
                                         // An argument holding "%2" is not filled in again.
                                         FillCase{"ArgumentsStayAsTheyAre", "%1 %2", {"50%2", "y"}, "50%2 y"},
                                         FillCase{"MissingArgumentStays", "%1 %3", {"a", "b"}, "a %3"},
                                         FillCase{"PercentAlone", "100% %1", {"ok"}, "100% ok"},
                                         FillCase{"PercentAtTheEnd", "%1 %", {"ok"}, "ok %"}),
                         [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// A language of the test's own: it puts the parts in another order and names
// the controls and settings in its own words.
std::string Words(const char* text) {
    static const std::map<std::string, std::string> words{
        {"Knob-", "Regler-"},
        {"Common", "Allgemein"},
        {"CC Number", "CC-Nr."},
        {"Pitch Bend Speed", "PB-Tempo"},
        {"Scene %1: %2 both send %3", "%3 <- %2 [%1]"},
        {"CC %1 on channel %2", "Kanal %2/CC %1"},
        {"Scene %1: %2 %3 %4 is outside %5..%6", "[%1] %2 %3 = %4 nicht in %5..%6"},
        {" (stored %1)", " (roh %1)"},
        {"%1 · CC %2 · value %3", "%1 | CC %2 = %3"},
        {"not sent by any control of scene %1", "keiner in %1"},
    };
    const auto found = words.find(text);
    // A text without an entry comes back unchanged, so words the table leaves out show up in
    // English.
    return found == words.end() ? text : found->second;
}

TEST(TranslatedSentences, TakeTheLanguagesOrderAndWords) {
    const Clash clash{2, ControlMessage{MessageKind::ControlChange, 0, 7}, {5, 6}};
    // Translation happens in two layers: the message becomes "Kanal 1/CC 7" by its own pattern,
    // and that text then fills %3 of the clash pattern. The stored channel 0 is shown as 1, and
    // entries 5 and 6 are the first two knobs.
    EXPECT_EQ(ClashText(clash, Words), "Kanal 1/CC 7 <- Regler-1, Regler-2 [2]");
    EXPECT_EQ(ClashText(clash), "Scene 2: Knob-1, Knob-2 both send CC 7 on channel 1");

    const OutOfRange bend{3, 0, FieldId::BendSpeed, 7, 0, 3};
    // Value and limits are shifted alike by the field's offset of 1: stored 7 shows as 8 and the
    // range 0..3 as 1..4. The raw 7 follows from a pattern of its own.
    EXPECT_EQ(OutOfRangeText(bend, Words), "[3] Allgemein PB-Tempo = 8 nicht in 1..4 (roh 7)");
    EXPECT_EQ(OutOfRangeText(bend), "Scene 3: Common Pitch Bend Speed 8 is outside 1..4 (stored 7)");

    const NoteNames notes;
    // 0xB0 is a control change on the first channel, followed by controller 74 and value 63.
    EXPECT_EQ(DescribeMessage(5, 1, MessageBytes{0xB0, 74, 63}, notes, Words), "Regler-1 | CC 74 = 63");
    // Without a sending control the message bytes do not appear; the sentence names just the
    // scene.
    EXPECT_EQ(DescribeMessage(std::nullopt, 4, MessageBytes{0xB0, 74, 63}, notes, Words), "keiner in 4");
    EXPECT_EQ(DescribeMessage(5, 1, MessageBytes{0xB0, 74, 63}, notes), "Knob-1 · CC 74 · value 63");
}

}  // namespace
}  // namespace nubi
