/*
 * Checks natural numbers of arbitrary size: reading and writing decimals, and dividing by powers
 * of two and five. The first table sends a string through FromDecimal and ToDecimal. The second
 * changes a number in place by ShiftRight or DivideByPowerOfFive and compares it with the quotient
 * read from decimal, so the division tests rely on FromDecimal being right.
 */
#include "commands/big_natural.h"

#include <gtest/gtest.h>

#include <ostream>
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

// 18446744073709551621 is 2^64 + 5, just too large for 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNaturalDecimalTest,
    ::testing::Values(DecimalCase{"0", "0"}, DecimalCase{"000123", "123"},
                      DecimalCase{"999999999", "999999999"},
                      DecimalCase{"1000000000", "1000000000"},
                      DecimalCase{"18446744073709551621", "18446744073709551621"},
                      DecimalCase{std::string(200, '9'), std::string(200, '9')}));

// n divided by base^exponent, the remainder dropped; the base is 2 or 5.
struct DivisionCase {
  std::string n;
  int base;
  int exponent;
  std::string quotient;
};

void PrintTo(const DivisionCase& c, std::ostream* os) {
  *os << c.n << " / " << c.base << "^" << c.exponent;
}

class BigNaturalDivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(BigNaturalDivisionTest, DropsTheRemainderOfAPowerOfTwoOrOfFive) {
  const DivisionCase c = GetParam();
  BigNatural n = BigNatural::FromDecimal(c.n);
  // Any base other than 2 is taken as five, so a mistyped base in the table wouldn't be noticed
  // here.
  if (c.base == 2) {
    n.ShiftRight(c.exponent);
  } else {
    n.DivideByPowerOfFive(c.exponent);
  }
  // Compares numbers, not text: a result that shrank to zero must equal one freshly read from "0".
  EXPECT_EQ(n, BigNatural::FromDecimal(c.quotient));
}

// 2^100 shifted by 37 leaves 2^63, and 10^30 / 5^30 leaves 2^30. 5960464477539062499 is 4 * 5^26 -
// 1, so its quotient must be 3, the closest a remainder comes to the next one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNaturalDivisionTest,
    ::testing::Values(
        DivisionCase{"1267650600228229401496703205376", 2, 37, "9223372036854775808"},
        DivisionCase{"18446744073709551621", 2, 1, "9223372036854775810"},
        DivisionCase{"18446744073709551621", 2, 32, "4294967296"},
        DivisionCase{"18446744073709551621", 2, 0, "18446744073709551621"},
        DivisionCase{"18446744073709551621", 2, 65, "0"},
        DivisionCase{std::string(200, '9'), 2, 333,
                     "5714936956411374911078917741526704797259549974113993306075629216138163179533"
                     "690978377240109300860148"},
        DivisionCase{"1000000000000000000000000000000", 5, 30, "1073741824"},
        DivisionCase{"667572021484378", 5, 20, "7"}, DivisionCase{"1220703125", 5, 13, "1"},
        DivisionCase{"5960464477539062499", 5, 26, "3"},
        DivisionCase{"10000000000000000000000000000000000000017", 5, 17,
                     "13107200000000000000000000000"},
        DivisionCase{"4", 5, 1, "0"}, DivisionCase{"4", 5, 0, "4"}));

}  // namespace
}  // namespace zolt
