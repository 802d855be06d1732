/*
 * Checks how a SceneBank is packed into the flat device image and read back from it. The tests set
 * fields through Elements or directly, pack the bank through the Packed helper, and compare single
 * bytes, whole images or the bank that UnpackDeviceImage fills. The layout they pin down is one
 * block per scene, with a 12-byte name area first and one byte for each field element after it.
 * Out-of-range values and names with odd bytes have tests of their own, because packing loses part
 * of the former and must lose nothing of the latter.
 */
#include "device/DeviceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>

namespace nubi {
namespace {

using Image = std::array<std::uint8_t, DeviceImageSize>;

Image Packed(const SceneBank& bank) {
    Image image;
    // Prefilled with a nonzero byte, so a position that PackDeviceImage leaves unwritten shows up
    // as 0xEE in the tests that expect zero.
    image.fill(0xEE);
    PackDeviceImage(bank, image);
    return image;
}

void SetAll(SceneBank& bank, std::int32_t value) {
    for (int scene = 1; scene <= SceneCount; ++scene) {
        for (const FieldInfo& info : SceneFields) {
            // The loop variable has to be a reference: Elements gives a view into the scene, and a
            // copy would leave the bank unchanged.
            for (std::int32_t& element : Elements(bank[scene], info.id)) element = value;
        }
    }
}

// The byte ranges of a scene image, as the device documents them.
struct Range {
    // The field under test, the offset of its first byte within one scene's block, and its number
    // of elements, each of which takes one byte.
    FieldId field;
    std::size_t first;
    int count;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Range. Failures
// then show the field's name.
void PrintTo(const Range& range, std::ostream* out) { *out << InfoOf(range.field).name; }

class DeviceImageRange : public testing::TestWithParam<Range> {};

// Numbers the elements from 1, so that each written byte is nonzero and its value tells its place.
// The largest field has 25 elements, so the numbers fit in a byte.
TEST_P(DeviceImageRange, HoldsItsFieldInElementOrder) {
    constexpr int Scene = 3;
    SceneBank bank;
    std::span<std::int32_t> elements = Elements(bank[Scene], GetParam().field);
    ASSERT_EQ(static_cast<int>(elements.size()), GetParam().count);
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i] = static_cast<std::int32_t>(i + 1);

    const Image image = Packed(bank);
    // Scenes count from 1 but blocks from 0. With 253 bytes per scene, scene 3 starts at 506, and
    // its KeyBehavior at 506 + 45 = 551.
    const std::size_t block = SceneImageSize * (Scene - 1);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(image[block + GetParam().first + i], i + 1) << "element " << i;
    }
    // Counting nonzero bytes over the whole image shows that the field spilled into no other field
    // or scene. This needs a fresh bank to pack as zeros.
    EXPECT_EQ(std::count_if(image.begin(), image.end(), [](std::uint8_t b) { return b != 0; }), GetParam().count);
}

// The ranges join without gaps: each first plus its count is the next first, from 12, right after
// the name, to 245 + 8 = 253, the end of the block. The lambda's result becomes part of the test
// name, so field names must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    DeviceImageTest, DeviceImageRange,
    testing::Values(
        Range{FieldId::SceneMIDICh, 12, 1}, Range{FieldId::PianoKeyCh, 13, 1}, Range{FieldId::BendSpeed, 14, 1},
        Range{FieldId::KeyTrans, 15, 1}, Range{FieldId::KeyVelocityCurve, 16, 1},
        Range{FieldId::KeyConstVelocity, 17, 1}, Range{FieldId::PadVelocityCurve, 18, 1},
        Range{FieldId::PadConstVelocity, 19, 1}, Range{FieldId::KeyAssignType, 20, 25},
        Range{FieldId::KeyBehavior, 45, 25}, Range{FieldId::KeyCCNumber, 70, 25}, Range{FieldId::KeyONValue, 95, 25},
        Range{FieldId::KeyOFFValue, 120, 25}, Range{FieldId::MIDICh, 145, 4}, Range{FieldId::KonbEnable, 149, 4},
        Range{FieldId::KonbCCNumber, 153, 4}, Range{FieldId::KonbURValue, 157, 4}, Range{FieldId::KonbLLValue, 161, 4},
        Range{FieldId::SliderEnable, 165, 4}, Range{FieldId::SliderCCNumber, 169, 4},
        Range{FieldId::SliderURValue, 173, 4}, Range{FieldId::SliderLLValue, 177, 4},
        Range{FieldId::PadAssignType, 181, 8}, Range{FieldId::PadCCNumber, 189, 8}, Range{FieldId::PadMIDICh, 197, 8},
        Range{FieldId::PadBehavior, 205, 8}, Range{FieldId::PadONValue, 213, 8}, Range{FieldId::PadOFFValue, 221, 8},
        Range{FieldId::PadCR, 229, 8}, Range{FieldId::PadCG, 237, 8}, Range{FieldId::PadCB, 245, 8}),
    [](const testing::TestParamInfo<Range>& info) { return std::string(InfoOf(info.param.field).name); });

// Fixed offsets, worked out apart from SceneImageSize: 253 + 45 + 0 = 298 for the first, and 3 *
// 253 + 245 + 7 = 1011, the last byte of the image, for the second.
TEST(DeviceImageTest, KeyOneBehaviorOfSceneTwoAndPadEightBlueOfSceneFour) {
    SceneBank bank;
    Elements(bank[2], FieldId::KeyBehavior)[0] = 0x21;
    Elements(bank[4], FieldId::PadCB)[7] = 0x42;
    const Image image = Packed(bank);
    EXPECT_EQ(image[298], 0x21);
    EXPECT_EQ(image[1011], 0x42);
}

TEST(DeviceImageTest, FillsEveryByteOfTheImage) {
    const Image image = Packed(SceneBank{});
    EXPECT_TRUE(std::all_of(image.begin(), image.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(DeviceImageTest, ShortNameGoesWithItsZeroTailAndComesBackWithoutIt) {
    SceneBank bank;
    SetName(bank[1], "AB");
    const Image image = Packed(bank);
    EXPECT_EQ(image[0], 'A');
    EXPECT_EQ(image[1], 'B');
    EXPECT_TRUE(std::all_of(image.begin() + 2, image.begin() + 12, [](std::uint8_t b) { return b == 0; }));

    SceneBank back;
    UnpackDeviceImage(image, back);
    EXPECT_EQ(back[1].NameLength, 2);
    EXPECT_EQ(NameOf(back[1]), "AB");
    // Packing the unpacked bank again must give the same image, so the tail is still zero in the
    // bank too.
    EXPECT_EQ(Packed(back), image);
}

TEST(DeviceImageTest, RenamedSceneSendsZeroBytesAfterTheName) {
    SceneBank bank;
    SetName(bank[2], "DEVICE A");
    // The second name is two characters shorter. Without clearing, the blank and the 'A' of the
    // first would remain at bytes 6 and 7.
    SetName(bank[2], "EDITED");
    const Image image = Packed(bank);
    const std::size_t block = SceneImageSize;
    EXPECT_EQ(std::string(image.begin() + block, image.begin() + block + 6), "EDITED");
    EXPECT_TRUE(
        std::all_of(image.begin() + block + 6, image.begin() + block + 12, [](std::uint8_t b) { return b == 0; }));
}

TEST(DeviceImageTest, NameBytesGoVerbatimIncludingBlanksAndHighBytes) {
    SceneBank bank;
    const char name[12] = {'S', ' ', '\xE9', 'x', ' ', ' ', '\0', 'q', '\x7F', '\x80', ' ', '!'};
    std::memcpy(bank[4].SceneName.data(), name, sizeof name);
    // Set to disagree with the zero byte at index 6: packing must copy all 12 bytes whatever the
    // length says.
    bank[4].NameLength = 3;
    const Image image = Packed(bank);
    EXPECT_EQ(std::memcmp(image.data() + 3 * SceneImageSize, name, sizeof name), 0);

    // The name ends at the zero byte; the bytes behind it stay in the area and go out again.
    SceneBank back;
    UnpackDeviceImage(image, back);
    // Six characters, since the two blanks before the zero byte belong to the name and are not
    // trimmed.
    EXPECT_EQ(NameOf(back[4]), std::string_view(name, 6));
    EXPECT_EQ(std::memcmp(back[4].SceneName.data(), name, sizeof name), 0);
    EXPECT_EQ(Packed(back), image);
}

TEST(DeviceImageTest, ValuesOutsideAByteKeepTheirLowEightBits) {
    SceneBank bank;
    bank[1].SceneMIDICh = 256;
    bank[1].PianoKeyCh = -1;
    bank[1].BendSpeed = 0x12345;
    bank[1].KeyTrans = -256;
    const Image image = Packed(bank);
    EXPECT_EQ(image[12], 0);
    EXPECT_EQ(image[13], 255);
    EXPECT_EQ(image[14], 0x45);
    EXPECT_EQ(image[15], 0);

    SceneBank back;
    UnpackDeviceImage(image, back);
    // The sign is gone: -1 went out as 255 and comes back as 255. Only values from 0 to 255
    // survive a round trip.
    EXPECT_EQ(back[1].PianoKeyCh, 255);
}

TEST(DeviceImageTest, UnpackOverwritesEveryFieldWithAByteValue) {
    Image image;
    // The step of 7 is odd, so values repeat only after 256 bytes. Neighbours differ, and so do
    // equal offsets in adjacent scenes, which makes a shifted read visible.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    SceneBank bank;
    // No byte unpacks to -5, so an element that UnpackDeviceImage skips fails the lower bound
    // below.
    SetAll(bank, -5);
    UnpackDeviceImage(image, bank);
    for (int scene = 1; scene <= SceneCount; ++scene) {
        for (const FieldInfo& info : SceneFields) {
            for (std::int32_t value : Elements(bank[scene], info.id)) {
                EXPECT_GE(value, 0) << info.name;
                EXPECT_LE(value, 255) << info.name;
            }
        }
    }
    EXPECT_EQ(Packed(bank), image);
}

TEST(DeviceImageTest, RoundTripKeepsByteValuesAndNames) {
    SceneBank bank;
    std::int32_t next = 0;
    for (int scene = 1; scene <= SceneCount; ++scene) {
        for (const FieldInfo& info : SceneFields) {
            // Steps through the byte values by 37 and wraps at 256: 37, 74, and so on to 222, then
            // 3. Staying below 256 is what lets the banks compare equal at the end.
            for (std::int32_t& element : Elements(bank[scene], info.id)) element = (next += 37) % 256;
        }
        SetName(bank[scene], "SCENE " + std::to_string(scene));
    }
    SceneBank back;
    UnpackDeviceImage(Packed(bank), back);
    EXPECT_EQ(back, bank);
}

}  // namespace
}  // namespace nubi
