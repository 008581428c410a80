/*
 * Checks ParseReal in two stages. Accepted and rejected spellings are judged on the double that
 * RoundToDouble makes of the result, while the extended cases compare sign, significand and
 * exponent directly, since a double would hide their last bits. A separate test covers finite
 * decimals too large for the extended format, which raise FloatOverflow instead of returning a
 * value.
 */
#include "commands/parse_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "commands/failures.h"
#include "commands/round_to_double.h"
#include "tests/support/extended_real_print.h"

namespace zolt {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The grammar, checked on the double the value is stored as.
struct ShapeCase {
  std::string text;
  // Empty means the text is not a number at all; zero and infinity are ordinary results here.
  std::optional<double> expected;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseRealShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParseRealShapeTest, ReadsTheNumberOrFails) {
  const ShapeCase& c = GetParam();
  const std::optional<ExtendedReal> value = ParseReal(c.text);
  // Both sides must agree on whether there is a value before either is dereferenced; the return
  // below then ends the rejected cases.
  ASSERT_EQ(value.has_value(), c.expected.has_value());
  if (!value) return;
  const double stored = RoundToDouble(*value);
  EXPECT_EQ(stored, *c.expected);
  // Needed in addition to the comparison because -0.0 == 0.0 holds, so a lost sign in "-." would
  // go unnoticed.
  EXPECT_EQ(std::signbit(stored), std::signbit(*c.expected));
}

// Missing digits count as zero once a point or an exponent is present: "." and "e5" are zero,
// whereas a lone sign is rejected. "1e-400" is still nonzero in the extended format and becomes
// zero only when rounded to double.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ParseRealShapeTest,
    ::testing::Values(ShapeCase{"2.5", 2.5}, ShapeCase{"1e3", 1000.0}, ShapeCase{" -3", -3.0},
                      ShapeCase{"+4", 4.0}, ShapeCase{".5", 0.5}, ShapeCase{"5.", 5.0},
                      ShapeCase{"-.5", -0.5}, ShapeCase{".", 0.0}, ShapeCase{"-.", -0.0},
                      ShapeCase{"e5", 0.0}, ShapeCase{"E-5", 0.0}, ShapeCase{"1E+2", 100.0},
                      ShapeCase{"12.5e-1", 1.25}, ShapeCase{"0.1", 0.1},
                      ShapeCase{"-1e-300", -1e-300}, ShapeCase{"0012.50e1", 125.0},
                      ShapeCase{"1e-400", 0.0}, ShapeCase{"4.9406564584124654e-324", 0x1p-1074}));

// A typed exponent of 5120 or more gives infinity whatever the digits are, even for "0e5120", and
// one of -5120 or less gives zero; the sign is kept. "12345e-5116" and "1e-4960" stay inside these
// limits and reach zero by rounding. The very long exponents must not overflow while being read.
INSTANTIATE_TEST_SUITE_P(
    ExponentLimits, ParseRealShapeTest,
    ::testing::Values(ShapeCase{"1e5120", kInf}, ShapeCase{"0e5120", kInf},
                      ShapeCase{"e5120", kInf}, ShapeCase{"-1e5120", -kInf},
                      ShapeCase{"1.5e5121", kInf}, ShapeCase{"1e-5120", 0.0},
                      ShapeCase{"-1e-5120", -0.0}, ShapeCase{"12345e-5116", 0.0},
                      ShapeCase{"1e99999999999", kInf}, ShapeCase{"1e-99999999999", 0.0},
                      ShapeCase{"1e99999999999999999999999999", kInf}, ShapeCase{"1e-4960", 0.0}));

// The comma is not accepted as a separator, nor are the words for infinity and NaN. An exponent
// needs at least one digit and has to be whole, and nothing may follow the number, not even a
// blank.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseRealShapeTest,
    ::testing::Values(ShapeCase{"", std::nullopt}, ShapeCase{"   ", std::nullopt},
                      ShapeCase{"2,5", std::nullopt}, ShapeCase{"3 ", std::nullopt},
                      ShapeCase{"-", std::nullopt}, ShapeCase{"+", std::nullopt},
                      ShapeCase{"1e", std::nullopt}, ShapeCase{"1e+", std::nullopt},
                      ShapeCase{"1.5.2", std::nullopt}, ShapeCase{"- 1", std::nullopt},
                      ShapeCase{"abc", std::nullopt}, ShapeCase{"inf", std::nullopt},
                      ShapeCase{"nan", std::nullopt}, ShapeCase{"0x10", std::nullopt},
                      ShapeCase{"1e5.0", std::nullopt}, ShapeCase{"\t1", std::nullopt},
                      ShapeCase{"1\xc3\xbc", std::nullopt}));

// The extended value itself, where rounding to 64 bits decides: ties, the subnormals and the
// edges of the range. Expected values are significand and exponent of the exact rounding.
struct ExtendedCase {
  std::string text;
  // The value is significand * 2^exponent with the sign held apart. For "-2.5" the significand
  // 0xA000000000000000 is 10 * 2^60, and times 2^-62 that is 2.5.
  ExtendedReal expected;
};

void PrintTo(const ExtendedCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseRealExtendedTest : public ::testing::TestWithParam<ExtendedCase> {};

TEST_P(ParseRealExtendedTest, RoundsToNearest64BitSignificandTiesToEven) {
  const std::optional<ExtendedReal> value = ParseReal(GetParam().text);
  // Has to be fatal, as the next line dereferences the optional.
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, GetParam().expected);
}

// The lowest significand with all 64 bits in use. Times 2^1 it is 2^64, where neighbouring values
// lie 2 apart, which makes the odd integers just above it ties.
constexpr uint64_t kTopBit = uint64_t{1} << 63;

// Several cases come in pairs that differ in the last decimal digit and fall on opposite sides of
// a rounding boundary. The one ending in 417e-4956 gives the largest subnormal and 418e-4956 the
// smallest normal value, both with exponent -16445. At the bottom, ...203e-4975 still rounds up to
// significand 1, while ...202e-4975 becomes a zero that keeps its minus.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRealExtendedTest,
    ::testing::Values(
        ExtendedCase{"0.1", {false, false, 0xCCCCCCCCCCCCCCCD, -67}},
        ExtendedCase{"-2.5", {true, false, 0xA000000000000000, -62}},
        ExtendedCase{"3.14159265358979323846", {false, false, 0xC90FDAA22168C235, -62}},
        ExtendedCase{"1e400", {false, false, 0xDA763FC8CB9FF9E6, 1265}},
        // 2^64 + 1 and 2^64 + 3 lie halfway between two significands: the even one wins.
        ExtendedCase{"18446744073709551617", {false, false, kTopBit, 1}},
        ExtendedCase{"18446744073709551619", {false, false, kTopBit + 2, 1}},
        ExtendedCase{"18446744073709551617.00000000000000000000000000001",
                     {false, false, kTopBit + 1, 1}},
        ExtendedCase{"1.18e4932", {false, false, 0xFDE7F18A68067525, 16320}},
        ExtendedCase{"1189731495357231765053511e4908", {false, false, ~uint64_t{0}, 16320}},
        // Subnormals: fewer bits below 2^-16382, down to half of 2^-16445.
        ExtendedCase{"1e-4940", {false, false, 0x663278E62, -16445}},
        ExtendedCase{"3362103143112093506080417e-4956", {false, false, kTopBit - 1, -16445}},
        ExtendedCase{"3362103143112093506080418e-4956", {false, false, kTopBit, -16445}},
        ExtendedCase{"1822599765941237301264203e-4975", {false, false, 1, -16445}},
        ExtendedCase{"-1822599765941237301264202e-4975", {true, false, 0, 0}}));

// These exponents lie below 5120, so the shortcut to infinity does not apply and the size of the
// value decides. The digits count too: "15e5118" is 1.5e5119. The long decimal ending in 512e4908
// is one unit above the one ending in 511e4908, which still rounds to the largest finite value.
TEST(ParseRealOverflowTest, ValueThatRoundsBeyondTheExtendedFormatRaises) {
  for (const char* text : {"1e5000", "-1.2e4932", "15e5118", "100000e4930",
                           "1189731495357231765053512e4908", "1e4933"}) {
    EXPECT_THROW(ParseReal(text), FloatOverflow) << text;
  }
}

}  // namespace
}  // namespace zolt
