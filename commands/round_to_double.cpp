#include "commands/round_to_double.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "commands/failures.h"

namespace zolt {
namespace {

constexpr int kDoubleSignificandBits = 53;
constexpr int64_t kDoubleLowestExponent = -1074;

// Halfway between the largest double and 2^1024, (2^53 - 1/2) * 2^971 as an extended value:
// from here on, values round to infinity.
constexpr uint64_t kFirstOverflowingSignificand = 0xFFFF'FFFF'FFFF'FC00;
constexpr int32_t kFirstOverflowingExponent = 960;

bool RoundsBeyondTheLargestDouble(const ExtendedReal& value) {
  return value.exponent > kFirstOverflowingExponent ||
         (value.exponent == kFirstOverflowingExponent &&
          value.significand >= kFirstOverflowingSignificand);
}

// The significand rounded to nearest, ties to even, after `dropped` bits are taken off.
uint64_t DropBits(uint64_t significand, int64_t dropped) {
  if (dropped > 64) return 0;
  const uint64_t kept = dropped == 64 ? 0 : significand >> dropped;
  const uint64_t half = uint64_t{1} << (dropped - 1);
  const uint64_t rest = significand & ((half << 1) - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) return kept + 1;
  return kept;
}

}  // namespace

double RoundToDouble(const ExtendedReal& value) {
  const double sign = value.negative ? -1.0 : 1.0;
  if (value.infinite) return sign * std::numeric_limits<double>::infinity();
  if (value.significand == 0) return sign * 0.0;
  // Decided on the extended value itself, before any double exists that could overflow.
  if (RoundsBeyondTheLargestDouble(value)) throw FloatOverflow();

  const int64_t top = value.exponent + static_cast<int64_t>(std::bit_width(value.significand)) - 1;
  const int64_t lowest =
      std::max<int64_t>(top - (kDoubleSignificandBits - 1), kDoubleLowestExponent);
  const int64_t dropped = lowest - value.exponent;
  // At most 2^53 times a power of two within the double range: every step below is exact.
  const uint64_t kept =
      dropped <= 0 ? value.significand << -dropped : DropBits(value.significand, dropped);
  return sign * std::ldexp(static_cast<double>(kept), static_cast<int>(lowest));
}

}  // namespace zolt
