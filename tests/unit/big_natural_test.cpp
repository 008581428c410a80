#include "commands/big_natural.h"

#include <gtest/gtest.h>

#include <string>

namespace zolt {
namespace {

struct DecimalCase {
  std::string typed;
  std::string written;
};

class BigNaturalDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(BigNaturalDecimalTest, WritesTheDigitsItWasReadFromWithoutLeadingZeros) {
  EXPECT_EQ(BigNatural::FromDecimal(GetParam().typed).ToDecimal(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigNaturalDecimalTest,
    ::testing::Values(DecimalCase{"0", "0"}, DecimalCase{"000123", "123"},
                      DecimalCase{"999999999", "999999999"},
                      DecimalCase{"1000000000", "1000000000"},
                      DecimalCase{"18446744073709551621", "18446744073709551621"},
                      DecimalCase{std::string(200, '9'), std::string(200, '9')}));

// n, an exponent, and n divided by 2 or by 5 to that power, the remainder dropped.
struct DivisionCase {
  std::string n;
  int exponent;
  std::string quotient;
};

class BigNaturalShiftRightTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(BigNaturalShiftRightTest, DividesByAPowerOfTwo) {
  BigNatural n = BigNatural::FromDecimal(GetParam().n);
  n.ShiftRight(GetParam().exponent);
  EXPECT_EQ(n, BigNatural::FromDecimal(GetParam().quotient));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigNaturalShiftRightTest,
    ::testing::Values(DivisionCase{"1267650600228229401496703205376", 37, "9223372036854775808"},
                      DivisionCase{"18446744073709551621", 1, "9223372036854775810"},
                      DivisionCase{"18446744073709551621", 32, "4294967296"},
                      DivisionCase{"18446744073709551621", 0, "18446744073709551621"},
                      DivisionCase{"18446744073709551621", 65, "0"},
                      DivisionCase{std::string(200, '9'), 333,
                                   "5714936956411374911078917741526704797259549974113993306075629"
                                   "216138163179533690978377240109300860148"}));

class BigNaturalDivideByPowerOfFiveTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(BigNaturalDivideByPowerOfFiveTest, DividesByAPowerOfFive) {
  BigNatural n = BigNatural::FromDecimal(GetParam().n);
  n.DivideByPowerOfFive(GetParam().exponent);
  EXPECT_EQ(n, BigNatural::FromDecimal(GetParam().quotient));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigNaturalDivideByPowerOfFiveTest,
    ::testing::Values(DivisionCase{"1000000000000000000000000000000", 30, "1073741824"},
                      DivisionCase{"667572021484378", 20, "7"}, DivisionCase{"1220703125", 13, "1"},
                      DivisionCase{"5960464477539062499", 26, "3"},
                      DivisionCase{"10000000000000000000000000000000000000017", 17,
                                   "13107200000000000000000000000"},
                      DivisionCase{"4", 1, "0"}, DivisionCase{"4", 0, "4"}));

}  // namespace
}  // namespace zolt
