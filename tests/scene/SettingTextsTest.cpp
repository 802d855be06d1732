/*
 * Pins the texts a setting shows its user. Table rows give a field with the length and end items
 * of its drop-down list, while two plain tests cover number fields, channel texts and quoted
 * names. The tests share no state, so they can run in any order.
 */
#include "scene/SettingTexts.h"

#include <gtest/gtest.h>

namespace nubi {
namespace {

struct ListCase {
    FieldId field;
    std::size_t count;
    const char* first;
    const char* last;
};

class PanelLists : public testing::TestWithParam<ListCase> {};

TEST_P(PanelLists, ItemsAreThePanelsDropDownTexts) {
    const std::vector<std::string> items = ListItems(SettingOf(GetParam().field).Editor);
    // The size is asserted rather than expected because front and back have no meaning on an empty
    // list, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), GetParam().count);
    EXPECT_EQ(items.front(), GetParam().first);
    EXPECT_EQ(items.back(), GetParam().last);
    // The editor's range is exactly the list's positions.
    EXPECT_EQ(SettingOf(GetParam().field).Minimum, 0);
    EXPECT_EQ(SettingOf(GetParam().field).Maximum, static_cast<std::int32_t>(items.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PanelLists,
                         testing::Values(ListCase{FieldId::SceneMIDICh, 16, "1", "16"},
                                         ListCase{FieldId::PianoKeyCh, 17, "1", "Global"},
                                         ListCase{FieldId::PadMIDICh, 17, "1", "Global"},
                                         ListCase{FieldId::KeyVelocityCurve, 4, "Light", "Const"},
                                         ListCase{FieldId::SliderEnable, 2, "Disable", "Enable"},
                                         ListCase{FieldId::PadAssignType, 3, "No Assign", "Note"},
                                         ListCase{FieldId::KeyBehavior, 2, "Momentary", "Toggle"},
                                         ListCase{FieldId::PadCB, 128, "0", "127"}));

TEST(SettingTexts, NumberFieldsHaveNoItemsAndShowTheirOffset) {
    EXPECT_TRUE(ListItems(SettingOf(FieldId::KonbCCNumber).Editor).empty());
    EXPECT_EQ(ShownValue(SettingOf(FieldId::BendSpeed), 0, NoteNames{}), "1");
    // The shown number is the stored one plus the field's offset: here the offset is -13, so 25
    // shows as 12 and 0 as -13.
    EXPECT_EQ(ShownValue(SettingOf(FieldId::KeyTrans), 25, NoteNames{}), "12");
    EXPECT_EQ(ShownValue(SettingOf(FieldId::KeyTrans), 0, NoteNames{}), "-13");
    EXPECT_EQ(SettingOf(FieldId::KonbURValue).Caption, "Upper/Right Value");
}

TEST(SettingTexts, ChannelTextsAndQuotedNames) {
    EXPECT_EQ(ChannelText(0), "1");
    EXPECT_EQ(ChannelText(15), "16");
    EXPECT_EQ(ChannelText(16), "Global");
    // Stored channels count from 0 and 16 stands for "Global"; a value on either side of 0..16
    // gives an empty text.
    EXPECT_EQ(ChannelText(17), "");
    EXPECT_EQ(ChannelText(-1), "");
    // The length 5 is spelled out because the text holds a zero byte, where a plain C string would
    // end. The quote and the backslash come out as hex too, so the closing quote stays
    // unambiguous.
    EXPECT_EQ(QuotedName(std::string("A\"\\\0\xFF", 5)), "\"A\\x22\\x5C\\x00\\xFF\"");
}

}  // namespace
}  // namespace nubi
