/*
 * Checks number parsing, which takes the whole text or nothing, and the trimming of blanks, which
 * is a separate step.
 */
#include "scene/IntegerText.h"

#include <gtest/gtest.h>

namespace nubi {
namespace {

// An expected nullopt means that the text must be refused.
struct ParseCase {
    const char* text;
    std::optional<std::int32_t> expected;
};

class ParseIntegerCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerCases, ReadsTheWholeText) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Leading spaces, one sign and then a prefix are accepted in that order, so "-$10" is -16. A
// leading tab or anything behind the digits fails. Hex does not wrap into negative numbers:
// "$80000000" is 2147483648, one above the largest value, and is refused, while "-2147483648" just
// fits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerCases,
    testing::Values(ParseCase{"0", 0}, ParseCase{"127", 127}, ParseCase{"  42", 42}, ParseCase{"+5", 5},
                    ParseCase{"-12", -12}, ParseCase{"$1F", 31}, ParseCase{"x10", 16}, ParseCase{"X10", 16},
                    ParseCase{"0x7f", 127}, ParseCase{"0XFF", 255}, ParseCase{"-$10", -16}, ParseCase{" -0x10", -16},
                    ParseCase{"2147483647", 2147483647}, ParseCase{"-2147483648", INT32_MIN}, ParseCase{"007", 7},
                    // failures
                    ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"13 ", std::nullopt},
                    ParseCase{"13\t", std::nullopt}, ParseCase{"\t13", std::nullopt}, ParseCase{"+", std::nullopt},
                    ParseCase{"-", std::nullopt}, ParseCase{"$", std::nullopt}, ParseCase{"0x", std::nullopt},
                    ParseCase{"12a", std::nullopt}, ParseCase{"$G", std::nullopt}, ParseCase{"+-1", std::nullopt},
                    ParseCase{"- 1", std::nullopt}, ParseCase{"2147483648", std::nullopt},
                    ParseCase{"-2147483649", std::nullopt}, ParseCase{"$80000000", std::nullopt},
                    ParseCase{"99999999999999999999", std::nullopt}, ParseCase{"1e3", std::nullopt}));

// The trailing blank makes "13 " fail as a whole, so the result is the fallback 0 and not the 13
// in front.
TEST(ParseInteger, FallbackIsUsedOnlyWhenTheTextFails) {
    EXPECT_EQ(ParseInteger("13 ", 0), 0);
    EXPECT_EQ(ParseInteger("13", 0), 13);
}

// Blanks inside the text stay, and a text of control characters alone becomes empty.
TEST(TrimBlanks, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(TrimBlanks(" \t1012\r\n "), "1012");
    EXPECT_EQ(TrimBlanks("C 4"), "C 4");
    EXPECT_EQ(TrimBlanks("\x01\x1f"), "");
}

}  // namespace
}  // namespace nubi
