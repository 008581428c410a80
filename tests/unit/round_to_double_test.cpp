/*
 * Checks RoundToDouble on extended values, each given as sign, infinity flag, 64-bit mantissa and
 * binary exponent, and worth mantissa * 2^exponent. The table covers ties, the upper limit,
 * subnormals, zeros and infinities. A separate test covers finite values too large for a double,
 * which must raise FloatOverflow instead of turning into infinity.
 */
#include "commands/round_to_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "commands/failures.h"
#include "tests/support/extended_real_print.h"

namespace zolt {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The mantissa of a power of two: with exponent -63 it is 1.0.
constexpr uint64_t kTopBit = uint64_t{1} << 63;
// The largest double, (2^53 - 1) * 2^971, and halfway from it to 2^1024, as extended values.
constexpr ExtendedReal kLargestDouble{false, false, 0xFFFFFFFFFFFFF800, 960};
// A double keeps 53 of the 64 mantissa bits, so the low 11 bits are rounded off; 0x400 in them is
// exactly half a unit.
constexpr ExtendedReal kHalfwayToInfinity{false, false, 0xFFFFFFFFFFFFFC00, 960};

// Works on its own copy, so the constants can be passed in.
ExtendedReal Negated(ExtendedReal value) {
  value.negative = !value.negative;
  return value;
}

struct RoundCase {
  ExtendedReal value;
  double expected;
};

class RoundToDoubleTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDoubleTest, GivesTheNearestDoubleTiesToEven) {
  const double rounded = RoundToDouble(GetParam().value);
  EXPECT_EQ(rounded, GetParam().expected);
  // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
  EXPECT_EQ(std::signbit(rounded), std::signbit(GetParam().expected));
}

// Half a unit is 0x400 in the low 11 bits. kTopBit + 0xC00 is one unit, 0x800, and a half: the
// kept part is odd, so it goes up to 0x1000, and 0x1000 * 2^-63 = 2^-51. One bit less than
// halfway, 0x3FF, goes down.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToDoubleTest,
    ::testing::Values(
        RoundCase{{false, false, 0xCCCCCCCCCCCCCCCD, -67}, 0.1},
        // 1 + 2^-53 and 1 + 3 * 2^-53 are halfway: to the even neighbour, down and up.
        RoundCase{{false, false, kTopBit + 0x400, -63}, 1.0},
        RoundCase{{false, false, kTopBit + 0xC00, -63}, 1.0 + 0x1p-51},
        RoundCase{{false, false, kTopBit + 0x401, -63}, 1.0 + 0x1p-52},
        RoundCase{{true, false, kTopBit + 0x3FF, -63}, -1.0},
        RoundCase{{false, false, ~uint64_t{0}, -64}, 1.0}, RoundCase{kLargestDouble, kMax},
        RoundCase{{false, false, 0xFFFFFFFFFFFFFBFF, 960}, kMax},
        RoundCase{Negated({false, false, 0xFFFFFFFFFFFFFBFF, 960}), -kMax},
        // Double subnormals keep fewer bits; half of the smallest goes to zero, a bit more up.
        RoundCase{{false, false, kTopBit, -1137}, 0x1p-1074},
        RoundCase{{false, false, kTopBit, -1138}, 0.0},
        RoundCase{{false, false, kTopBit + 1, -1138}, 0x1p-1074},
        RoundCase{{false, false, kTopBit + 0x800, -1086}, 0x1p-1023},
        RoundCase{{false, false, kTopBit + 0x1800, -1086}, 0x1.0000000000004p-1023},
        RoundCase{{false, false, ~uint64_t{0}, -1086}, 0x1p-1022},
        RoundCase{{false, false, kTopBit, -1300}, 0.0},
        RoundCase{{false, false, 0x663278E62, -16445}, 0.0}, RoundCase{{true, false, 0, 0}, -0.0},
        RoundCase{{false, true, 0, 0}, kInf}, RoundCase{{true, true, 0, 0}, -kInf}));

TEST(RoundToDoubleOverflowTest, AFiniteValueThatRoundsBeyondTheLargestDoubleRaises) {
  // The tie already counts as overflow, because its even neighbour is 2^1024; kTopBit with
  // exponent 961 is that power itself.
  for (const ExtendedReal& value :
       {kHalfwayToInfinity, Negated(kHalfwayToInfinity), ExtendedReal{false, false, kTopBit, 961},
        ExtendedReal{true, false, 0xFDE7F18A68067525, 16320}}) {
    EXPECT_THROW(RoundToDouble(value), FloatOverflow) << ::testing::PrintToString(value);
  }
}

}  // namespace
}  // namespace zolt
