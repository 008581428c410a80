#include "commands/round_to_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "commands/failures.h"

namespace zolt {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr long double kHalfwayToInfinity = 0x1.fffffffffffff8p1023L;

struct RoundCase {
  long double value;
  double expected;
};

class RoundToDoubleTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDoubleTest, GivesTheNearestDouble) {
  EXPECT_EQ(RoundToDouble(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToDoubleTest,
    ::testing::Values(RoundCase{0.1L, 0.1}, RoundCase{kMax, kMax},
                      RoundCase{std::nextafter(kHalfwayToInfinity, 0.0L), kMax},
                      RoundCase{-std::nextafter(kHalfwayToInfinity, 0.0L), -kMax},
                      RoundCase{1e-400L, 0.0}, RoundCase{0x1p-1074L, 0x1p-1074},
                      RoundCase{std::numeric_limits<long double>::infinity(), kInf},
                      RoundCase{-std::numeric_limits<long double>::infinity(), -kInf}));

TEST(RoundToDoubleOverflowTest, AFiniteValueThatRoundsBeyondTheLargestDoubleRaises) {
  for (const long double value : {kHalfwayToInfinity, -kHalfwayToInfinity, 1e400L, -1e4000L}) {
    EXPECT_THROW(RoundToDouble(value), FloatOverflow);
  }
}

}  // namespace
}  // namespace zolt
