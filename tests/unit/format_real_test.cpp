/*
 * Pins the text FormatReal produces for a double and a decimal separator. The cases pair a double
 * with its comma form, and both parameterized tests run over them: one compares directly, the
 * other derives the point form from the same string. NaN and a separator longer than one byte have
 * tests of their own.
 */
#include "commands/format_real.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {
namespace {

struct FormatCase {
  double value;
  std::string with_comma;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// text instead of as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.with_comma; }

class FormatRealTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatRealTest, WritesFifteenSignificantDigitsWithTheCommaSeparator) {
  EXPECT_EQ(FormatReal(GetParam().value, ","), GetParam().with_comma);
}

// Swapping the character in the expected text works because a comma occurs there only as the
// separator.
TEST_P(FormatRealTest, WritesThePointSeparatorInTheSamePlaces) {
  std::string with_point = GetParam().with_comma;
  std::replace(with_point.begin(), with_point.end(), ',', '.');
  EXPECT_EQ(FormatReal(GetParam().value, "."), with_point);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Rounding to fifteen digits turns 0.1 * 0.1, slightly above 0.01, into "0,01", and the exact tie
// 100000000000000.5 goes up to ...001. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Fixed, FormatRealTest,
    ::testing::Values(FormatCase{8, "8"}, FormatCase{-8, "-8"}, FormatCase{0.0, "0"},
                      FormatCase{-0.0, "0"}, FormatCase{6.25, "6,25"},
                      FormatCase{0.1 * 0.1, "0,01"}, FormatCase{2.0 / 3.0, "0,666666666666667"},
                      FormatCase{0.0001, "0,0001"}, FormatCase{100, "100"},
                      FormatCase{1234.5, "1234,5"}, FormatCase{1e14, "100000000000000"},
                      FormatCase{999999999999999.0, "999999999999999"},
                      FormatCase{100000000000000.5, "100000000000001"}, FormatCase{0.5, "0,5"},
                      FormatCase{-0.25, "-0,25"}, FormatCase{std::nextafter(1.0, 0.0), "1"}));

// The notation depends on the rounded value: 999999999999999.5 becomes 1E15, one digit too many
// for the fixed form, while 999999999999999 still fits. At the small end 0.0001 stays fixed and
// 0.00009 does not.
INSTANTIATE_TEST_SUITE_P(
    Scientific, FormatRealTest,
    ::testing::Values(FormatCase{0.00009, "9E-5"}, FormatCase{1e20, "1E20"},
                      FormatCase{1.5e-7, "1,5E-7"}, FormatCase{-2.5e-9, "-2,5E-9"},
                      FormatCase{999999999999999.5, "1E15"}, FormatCase{1.2e15, "1,2E15"},
                      FormatCase{1e15, "1E15"},
                      FormatCase{123456789012345678.0, "1,23456789012346E17"},
                      FormatCase{std::numeric_limits<double>::max(), "1,79769313486232E308"},
                      FormatCase{std::numeric_limits<double>::denorm_min(),
                                 "4,94065645841247E-324"},
                      FormatCase{kInf, "INF"}, FormatCase{-kInf, "-INF"}));

TEST(FormatRealNanTest, NotANumberIsWrittenAsNan) {
  EXPECT_EQ(FormatReal(std::nan(""), ","), "NAN");
  EXPECT_EQ(FormatReal(-std::nan(""), "."), "NAN");
}

TEST(FormatRealSeparatorTest, AMultiByteSeparatorIsWrittenWhole) {
  // The expected literal is split because a hex escape takes in every hex digit that follows, so
  // "\xab5" would be read as one escape.
  EXPECT_EQ(FormatReal(2.5, "\xd9\xab"),
            "2\xd9\xab"
            "5");
}

}  // namespace
}  // namespace zolt
