// The extended format a real is read into before it is stored as a double: a 64-bit
// significand with x87's exponent range, held in plain integers so that every machine reads,
// multiplies and rounds alike, whatever its `long double` is.
#pragma once
#include <cstdint>

#include "commands/big_natural.h"

namespace zolt {

// The value is significand * 2^exponent. A normal value has bit 63 of its significand set;
// a subnormal one has the lowest exponent and a smaller significand; zero and infinity
// have both fields 0.
struct ExtendedReal {
  bool negative = false;
  bool infinite = false;
  uint64_t significand = 0;
  int32_t exponent = 0;

  friend bool operator==(const ExtendedReal&, const ExtendedReal&) = default;
};

// Exponent of the lowest significand bit of the smallest subnormal, 2^-16445.
constexpr int32_t kExtendedLowestExponent = -16382 - 63;
// Every finite value lies below 2^kExtendedOverflowPower.
constexpr int32_t kExtendedOverflowPower = 16384;

// The value (n + f) * 2^exponent, 0 <= f < 1 and f > 0 exactly when `inexact`, rounded to
// nearest with ties to even. With `inexact`, n must have at least 65 bits.
// Throws FloatOverflow when the rounded value reaches 2^16384.
ExtendedReal RoundToExtended(const BigNatural& n, bool inexact, int64_t exponent, bool negative);

// The exact product of two finite doubles, rounded as one extended operation.
ExtendedReal ExtendedProduct(double a, double b);

}  // namespace zolt
