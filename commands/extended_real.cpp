/*
 * Rounds exact integers to a 64-bit significand and builds the product of doubles on that.
 * RoundToExtended first picks the lowest bit the format can keep, then rounds by what lies below
 * it. ExtendedProduct takes both doubles apart into integers, multiplies them exactly and rounds
 * once.
 */
#include "commands/extended_real.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "commands/failures.h"

namespace zolt {
namespace {

constexpr int kSignificandBits = 64;
constexpr int kDoubleSignificandBits = 53;

ExtendedReal Zero(bool negative) { return ExtendedReal{.negative = negative}; }

// The significand bits of a finite double as an integer, with the exponent of its last bit.
struct Binary {
  uint64_t integer;
  int64_t exponent;
};

Binary Decompose(double value) {
  int exponent = 0;
  // The fraction of a nonzero value lies in [0.5, 1), so scaling by 2^53 gives an exact integer:
  // 1.0 becomes 2^52 with exponent -52.
  const double fraction = std::frexp(std::fabs(value), &exponent);
  return {static_cast<uint64_t>(std::ldexp(fraction, kDoubleSignificandBits)),
          int64_t{exponent} - kDoubleSignificandBits};
}

}  // namespace

ExtendedReal RoundToExtended(const BigNatural& n, bool inexact, int64_t exponent, bool negative) {
  if (n.IsZero()) return Zero(negative);
  const int64_t top = n.BitLength() - 1 + exponent;
  // Normally 63 below the top bit; near the bottom of the range the fixed lowest exponent wins and
  // fewer bits are kept.
  int64_t lowest = std::max<int64_t>(top - (kSignificandBits - 1), kExtendedLowestExponent);
  const int64_t dropped = lowest - exponent;

  uint64_t significand = 0;
  if (dropped <= 0) {
    significand = n.BitsFrom(0) << -dropped;
  } else {
    significand = n.BitsFrom(dropped);
    const bool half = n.Bit(dropped - 1);
    const bool beyond_half = inexact || n.AnyBitBelow(dropped - 1);
    // An exact half rounds up only when the last kept bit is odd.
    if (half && (beyond_half || (significand & 1) != 0)) {
      ++significand;
      // A carry out of the top bit leaves 2^64, one bit wider than the format.
      if (significand == 0) {
        significand = uint64_t{1} << (kSignificandBits - 1);
        ++lowest;
      }
    }
  }
  if (significand == 0) return Zero(negative);
  // Checked after rounding, since a carry can push a value up to the limit.
  if (lowest + static_cast<int64_t>(std::bit_width(significand)) > kExtendedOverflowPower)
    throw FloatOverflow();
  return ExtendedReal{
      .negative = negative, .significand = significand, .exponent = static_cast<int32_t>(lowest)};
}

ExtendedReal ExtendedProduct(double a, double b) {
  const bool negative = std::signbit(a) != std::signbit(b);
  if (a == 0 || b == 0) return Zero(negative);
  const Binary x = Decompose(a);
  const Binary y = Decompose(b);
  return RoundToExtended(BigNatural(x.integer) * BigNatural(y.integer), false,
                         x.exponent + y.exponent, negative);
}

}  // namespace zolt
