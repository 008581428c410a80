/*
 * Pins which texts ParseInteger accepts as a 32-bit integer and what they yield. One parameterized
 * test compares the optional result with the expected one, and three groups of cases feed it:
 * decimal, hexadecimal and rejected input.
 */
#include "commands/parse_integer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zolt {
namespace {

struct IntegerCase {
  std::string text;
  // Empty means the text must be refused, so a refusal stays distinct from a parsed zero.
  std::optional<int32_t> expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsDecimalAndHexOrFails) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(ParseInteger(c.text), c.expected);
}

// The range is checked on the value, not on the number of digits: leading zeros may make the text
// longer than ten digits. The lowest value is accepted although its magnitude, 2^31, does not fit
// as a positive number.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseIntegerTest,
    ::testing::Values(IntegerCase{"12", 12}, IntegerCase{" 12", 12}, IntegerCase{"   -3", -3},
                      IntegerCase{"+7", 7}, IntegerCase{"-0", 0}, IntegerCase{"007", 7},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"00000000002147483647", 2147483647}, IntegerCase{"19", 19}));

// Hex digits give a 32-bit pattern, so $FFFFFFFF is -1. A minus then negates with wraparound:
// -$FFFFFFFF is 1, and -$80000000 stays at the lowest value.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerTest,
    ::testing::Values(IntegerCase{"$1F", 31}, IntegerCase{"x1F", 31}, IntegerCase{"X1f", 31},
                      IntegerCase{"0x1F", 31}, IntegerCase{"0XaB", 171}, IntegerCase{"-$10", -16},
                      IntegerCase{"+$10", 16}, IntegerCase{"$000000001F", 31},
                      IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"-$FFFFFFFF", 1},
                      IntegerCase{"$80000000", INT32_MIN}, IntegerCase{"-$80000000", INT32_MIN},
                      IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$0", 0},
                      IntegerCase{"$19", 25}, IntegerCase{"$A", 10}));

// Blanks are allowed only in front of the sign, and a tab does not count as one. A prefix needs at
// least one digit after it, and nine significant hex digits exceed 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseIntegerTest,
    ::testing::Values(IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
                      IntegerCase{"12 ", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"- 5", std::nullopt},
                      IntegerCase{"1.0", std::nullopt}, IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt},
                      IntegerCase{"99999999999999999999", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt},
                      IntegerCase{"$123456789", std::nullopt}, IntegerCase{"$1G", std::nullopt},
                      IntegerCase{"--5", std::nullopt}, IntegerCase{"\t5", std::nullopt},
                      IntegerCase{"5x", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                      IntegerCase{"$-5", std::nullopt}, IntegerCase{"0$5", std::nullopt},
                      IntegerCase{"\xc3\xbc", std::nullopt}));

}  // namespace
}  // namespace zolt
