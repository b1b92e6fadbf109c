/*
 * Runs ParseLevelNumber over a table of texts and compares each result with a 16-bit number or
 * with no value. Each table row becomes a test of its own, so one wrong row fails alone.
 */
#include "game/level_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvennel {
namespace {

struct NumberCase {
    std::string text;
    std::optional<std::int16_t> expected;
};

class LevelNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LevelNumberTest, ParsesAsTheLevelBoxReadsIt) {
    EXPECT_EQ(ParseLevelNumber(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// Range is judged after rounding: 32767.5 goes to the even 32768 and yields nothing, while
// -32768.5 goes to -32768 and still fits. 2.5000000000000000001 must give 3, yet as a double it is
// exactly 2.5, which would round to 2, so the digits beyond double precision have to count.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelNumberTest,
    ::testing::Values(
        NumberCase{"1", 1}, NumberCase{"  12\t", 12}, NumberCase{"+7", 7}, NumberCase{"-3", -3},
        NumberCase{"007", 7}, NumberCase{"32767", 32767}, NumberCase{"-32768", -32768},
        // Fractions round to the nearest whole number, halves to the even one.
        NumberCase{"2.5", 2}, NumberCase{"3.5", 4}, NumberCase{"-0.5", 0}, NumberCase{"-1.5", -2},
        NumberCase{"2.51", 3}, NumberCase{"2.4999999999999999999", 2},
        NumberCase{"2.5000000000000000001", 3}, NumberCase{".5", 0}, NumberCase{"4.", 4},
        NumberCase{"32767.4", 32767}, NumberCase{"-32768.5", -32768},
        // Nothing: empty, not a number, or out of range after rounding.
        NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
        NumberCase{"abc", std::nullopt}, NumberCase{"1a", std::nullopt},
        NumberCase{"1 2", std::nullopt}, NumberCase{"+", std::nullopt},
        NumberCase{".", std::nullopt}, NumberCase{"--1", std::nullopt},
        NumberCase{"0x10", std::nullopt}, NumberCase{"1e3", std::nullopt},
        NumberCase{"1,000", std::nullopt}, NumberCase{"32768", std::nullopt},
        NumberCase{"32767.5", std::nullopt}, NumberCase{"-32769", std::nullopt},
        NumberCase{"99999999999999999999999", std::nullopt}));

} // namespace
} // namespace corvennel
