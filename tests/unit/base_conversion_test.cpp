/*
 * Checks the conversion of 32-bit numbers to and from digit strings in bases 2 to 35. Tables of
 * cases feed parameterized tests that call ToBase, FromBase and DigitValue directly, and a last
 * test chains ToBase into FromBase for each base. Writing puts a zero in front of the digits and
 * answers a bad base or a negative number with an empty string. Reading is looser: it takes small
 * letters and digits too large for the base, wraps at 32 bits and gives 0 for a bad base or a
 * foreign character.
 */
#include "algorithms/base_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zolt {
namespace {

struct ToBaseCase {
  int32_t z, base;
  // Empty when ToBase refuses the input, which keeps a refusal distinct from zero, written as "0".
  std::string digits;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ToBaseCase.
void PrintTo(const ToBaseCase& c, std::ostream* os) { *os << c.z << " base " << c.base; }

class ToBaseTest : public ::testing::TestWithParam<ToBaseCase> {};

TEST_P(ToBaseTest, WritesTheDigitsBehindALeadingZero) {
  EXPECT_EQ(ToBase(GetParam().z, GetParam().base), GetParam().digits);
}

// Zero gets no second digit behind its leading zero. In base 35 the largest digit is Y for 34, and
// 35 carries over to "10" behind the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToBaseTest,
    ::testing::Values(
        ToBaseCase{7, 2, "0111"}, ToBaseCase{0, 2, "0"}, ToBaseCase{0, 35, "0"},
        ToBaseCase{255, 16, "0FF"}, ToBaseCase{34, 35, "0Y"}, ToBaseCase{35, 35, "010"},
        ToBaseCase{1000, 10, "01000"}, ToBaseCase{10, 2, "01010"}, ToBaseCase{9, 10, "09"},
        ToBaseCase{10, 16, "0A"}, ToBaseCase{2147483647, 2, "0" + std::string(31, '1')},
        ToBaseCase{2147483647, 16, "07FFFFFFF"}, ToBaseCase{2147483647, 35, "015V22UM"},
        ToBaseCase{7, 36, ""}, ToBaseCase{7, 1, ""}, ToBaseCase{7, 0, ""}, ToBaseCase{7, -2, ""},
        ToBaseCase{7, INT32_MIN, ""}, ToBaseCase{-5, 10, ""}, ToBaseCase{INT32_MIN, 2, ""}));

struct FromBaseCase {
  std::string digits;
  int32_t base, value;
};

void PrintTo(const FromBaseCase& c, std::ostream* os) {
  *os << '"' << c.digits << "\" base " << c.base;
}

class FromBaseTest : public ::testing::TestWithParam<FromBaseCase> {};

TEST_P(FromBaseTest, EvaluatesDigitsWrappingAt32BitsAndGivesZeroForAnyOtherCharacter) {
  EXPECT_EQ(FromBase(GetParam().digits, GetParam().base), GetParam().value);
}

// Digits aren't checked against the base: "19" in base 2 is 1 * 2 + 9 = 11. Overflow keeps the low
// 32 bits, so 4294967297, which is 2^32 + 1, reads as 1. One foreign character discards the digits
// before it, too.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromBaseTest,
    ::testing::Values(
        FromBaseCase{"0111", 2, 7}, FromBaseCase{"FF", 16, 255}, FromBaseCase{"ff", 16, 255},
        FromBaseCase{"0y", 35, 34}, FromBaseCase{"010", 35, 35}, FromBaseCase{"9", 2, 9},
        FromBaseCase{"Z", 2, 35}, FromBaseCase{"19", 2, 11}, FromBaseCase{"", 10, 0},
        FromBaseCase{"1 2", 10, 0}, FromBaseCase{" 7", 10, 0}, FromBaseCase{"-5", 10, 0},
        FromBaseCase{"+5", 10, 0}, FromBaseCase{"\xc3\xbc", 10, 0},
        FromBaseCase{"12\xc3\xbc", 10, 0}, FromBaseCase{"@", 16, 0}, FromBaseCase{"[", 16, 0},
        FromBaseCase{"`", 16, 0}, FromBaseCase{"{", 16, 0}, FromBaseCase{"7FFFFFFF", 16, INT32_MAX},
        FromBaseCase{"80000000", 16, INT32_MIN}, FromBaseCase{"FFFFFFFF", 16, -1},
        FromBaseCase{"100000000", 16, 0}, FromBaseCase{"100000007", 16, 7},
        FromBaseCase{"4294967297", 10, 1}, FromBaseCase{"ZZZZZZZZZZZZZZZZZZZZ", 35, -2135031272},
        FromBaseCase{"7", 36, 0}, FromBaseCase{"7", 1, 0}, FromBaseCase{"7", INT32_MAX, 0},
        FromBaseCase{"a", 16, 10}, FromBaseCase{"z", 35, 35}));

struct DigitCase {
  char c;
  int32_t value;
};

class DigitValueTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitValueTest, CountsDigitsAndCapitalsOnly) {
  EXPECT_EQ(DigitValue(GetParam().c), GetParam().value);
}

// Small letters give -1 here although FromBase accepts them, so FromBase has to deal with case
// itself. The characters / : @ [ are the direct neighbours of the two accepted ranges.
INSTANTIATE_TEST_SUITE_P(Cases, DigitValueTest,
                         ::testing::Values(DigitCase{'0', 0}, DigitCase{'9', 9}, DigitCase{'A', 10},
                                           DigitCase{'Y', 34}, DigitCase{'Z', 35},
                                           DigitCase{'/', -1}, DigitCase{':', -1},
                                           DigitCase{'@', -1}, DigitCase{'[', -1},
                                           DigitCase{'a', -1}, DigitCase{' ', -1},
                                           DigitCase{'\0', -1}, DigitCase{'\xc3', -1},
                                           DigitCase{'\xff', -1}));

TEST(BaseRoundTripTest, ReadingTheWrittenDigitsGivesTheNumberBackInEveryBase) {
  std::mt19937 random(35);
  std::uniform_int_distribution<int32_t> any(0, INT32_MAX);
  std::vector<int32_t> sample = {0, 1, 2, 34, 35, 36, INT32_MAX - 1, INT32_MAX};
  // The seed is fixed, but the standard leaves the algorithm of uniform_int_distribution open, so
  // another library may draw other numbers.
  for (int i = 0; i < 500; ++i) sample.push_back(any(random));
  for (int32_t base = 2; base <= 35; ++base) {
    for (const int32_t z : sample) {
      const std::string digits = ToBase(z, base);
      ASSERT_EQ(digits.front(), '0') << z << " base " << base;
      ASSERT_EQ(FromBase(digits, base), z) << digits << " base " << base;
    }
  }
}

}  // namespace
}  // namespace zolt
