#include "algorithms/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

#include "commands/failures.h"

namespace zolt {
namespace {

struct CountCase {
  int32_t n, expected;
};

class RecursiveSumTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(RecursiveSumTest, AddsOneToNWrappingAt32Bits) {
  EXPECT_EQ(RecursiveSum(GetParam().n), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecursiveSumTest,
                         ::testing::Values(CountCase{0, 0}, CountCase{-5, 0}, CountCase{1, 1},
                                           CountCase{10, 55}, CountCase{1000, 500500},
                                           CountCase{65536, -2147450880}));

class RecursiveProductTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(RecursiveProductTest, MultipliesOneToNKeepingTheLow32Bits) {
  EXPECT_EQ(RecursiveProduct(GetParam().n), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecursiveProductTest,
                         ::testing::Values(CountCase{0, 1}, CountCase{-3, 1}, CountCase{1, 1},
                                           CountCase{10, 3628800}, CountCase{13, 1932053504},
                                           CountCase{17, -288522240}, CountCase{20, -2102132736}));

struct PowerCase {
  double x;
  int32_t n;
  double expected;
};

// Without it the rows are named by their bytes, the padding among them, and so by chance.
void PrintTo(const PowerCase& c, std::ostream* os) {
  *os << std::setprecision(17) << c.x << '^' << c.n;
}

class RecursivePowerTest : public ::testing::TestWithParam<PowerCase> {};

TEST_P(RecursivePowerTest, MultipliesTheBaseNTimes) {
  const double power = RecursivePower(GetParam().x, GetParam().n);
  EXPECT_EQ(power, GetParam().expected);
  EXPECT_EQ(std::signbit(power), std::signbit(GetParam().expected));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, RecursivePowerTest,
                         ::testing::Values(PowerCase{2, 3, 8}, PowerCase{-2, 3, -8},
                                           PowerCase{0.5, 2, 0.25}, PowerCase{7, 0, 1},
                                           PowerCase{7, -4, 1}, PowerCase{10, 22, 1e22},
                                           PowerCase{kInf, 3, kInf}, PowerCase{-kInf, 2, kInf},
                                           PowerCase{-kInf, 3, -kInf}, PowerCase{1e-200, 2, 0.0},
                                           PowerCase{1e-160, 2, 1e-320}, PowerCase{0, 10, 0},
                                           PowerCase{-0.0, 3, -0.0}, PowerCase{1, 3, 1}));

// Squares whose exact value lies just off a halfway point between two doubles, so close that
// the 64-bit product lands on it and then goes to the even double: a single rounding to 53
// bits would give the other neighbour.
INSTANTIATE_TEST_SUITE_P(ExtendedProducts, RecursivePowerTest,
                         ::testing::Values(PowerCase{0x1.32e59b896dbfap+0, 2, 0x1.6fe9b5c42cbc2p+0},
                                           PowerCase{0x1.b944f9ef8ed3cp+0, 2, 0x1.7c4f5bd88aaeap+1},
                                           PowerCase{0x1.817cad40b358p+0, 2,
                                                     0x1.223c1eea73ae8p+1}));

// A square whose exact value lies exactly halfway between two 64-bit significands, the lower
// one even: ties-to-even keeps it, and it is in turn exactly halfway between two doubles, so
// the even double below is stored. A product rounded as if inexact, or off by the smallest
// amount, goes to the 64-bit significand above and so to the double above.
INSTANTIATE_TEST_SUITE_P(ExactTies, RecursivePowerTest,
                         ::testing::Values(PowerCase{0x1.00000401p+0, 2, 0x1.00000802001p+0}));

TEST(RecursivePowerOverflowTest, AFiniteProductBeyondTheDoubleRangeRaises) {
  EXPECT_THROW(RecursivePower(1e300, 2), FloatOverflow);
  EXPECT_THROW(RecursivePower(-1e200, 3), FloatOverflow);
  EXPECT_THROW(RecursivePower(2, 1024), FloatOverflow);
  EXPECT_EQ(RecursivePower(2, 1023), std::ldexp(1.0, 1023));
}

struct GcdCase {
  int32_t a, b, expected;
};

class RecursiveGcdTest : public ::testing::TestWithParam<GcdCase> {};

TEST_P(RecursiveGcdTest, FollowsEuclidWithTruncatingRemainder) {
  const GcdCase c = GetParam();
  EXPECT_EQ(RecursiveGcd(c.a, c.b), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecursiveGcdTest,
                         ::testing::Values(GcdCase{12, 18, 6}, GcdCase{7, 5, 1}, GcdCase{12, 0, 12},
                                           GcdCase{0, 18, 18}, GcdCase{0, 0, 0},
                                           GcdCase{12, -18, 12}, GcdCase{-12, 18, 18},
                                           GcdCase{INT32_MIN, 1, 1},
                                           GcdCase{INT32_MIN, -1, INT32_MIN},
                                           GcdCase{INT32_MAX, 2, 1}));

}  // namespace
}  // namespace zolt
