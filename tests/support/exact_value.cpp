/*
 * Decides with exact integer arithmetic whether a binary floating-point result is the right
 * rounding of a value. A Natural is a row of 32-bit limbs, lowest first, with no zero limb at the
 * top, so zero has no limbs; the functions that build one keep this through Trim. A Value stands
 * for n * 2^twos * 5^fives, which holds decimals and binary numbers alike without loss. Compare
 * brings two Values to naturals, and IsNearest and RoundsToOverflow use it to place a value
 * against the midpoints between representable numbers.
 */
#include "tests/support/exact_value.h"

#include <algorithm>
#include <utility>

namespace zolt::exact {
namespace {

// Compare takes the longer number for the larger, so with a zero limb left on top {1, 0} would
// count as more than {2}.
void Trim(Natural& n) {
  while (!n.limbs.empty() && n.limbs.back() == 0) n.limbs.pop_back();
}

// n * factor + addend, in place.
void MultiplyAdd(Natural& n, uint32_t factor, uint32_t addend) {
  // The addend enters as the first carry, so a zero without limbs becomes the addend. The sum
  // can't overflow: (2^32 - 1)^2 + 2^32 - 1 is below 2^64.
  uint64_t carry = addend;
  for (uint32_t& limb : n.limbs) {
    carry += uint64_t{limb} * factor;
    limb = static_cast<uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) n.limbs.push_back(static_cast<uint32_t>(carry));
  Trim(n);
}

// floor(n / divisor) in place; returns the remainder.
uint32_t DivideInPlace(Natural& n, uint32_t divisor) {
  uint64_t remainder = 0;
  for (size_t i = n.limbs.size(); i-- > 0;) {
    // Long division from the top limb down. The remainder is below the divisor, so the quotient of
    // this step fits in 32 bits. The divisor must not be 0.
    const uint64_t current = (remainder << 32) | n.limbs[i];
    n.limbs[i] = static_cast<uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim(n);
  return static_cast<uint32_t>(remainder);
}

// The last power of five asked for, since checks of one decimal ask for the same one often.
const Natural& CachedPowerOfFive(int64_t exponent) {
  // Starts as 5^0 = 1, a true entry. One per thread, so threads don't overwrite each other's; the
  // returned reference holds its value only until the same thread asks for another exponent.
  static thread_local std::pair<int64_t, Natural> last{0, FromInteger(1)};
  if (last.first != exponent) last = {exponent, PowerOfFive(exponent)};
  return last.second;
}

// Both exponents must be 0 or more; Compare ensures it by subtracting the smaller of the two
// sides.
Natural Scaled(const Value& v, int64_t twos, int64_t fives) {
  Natural n = v.n;
  if (fives > 0) n = Times(n, CachedPowerOfFive(fives));
  return ShiftedLeft(n, twos);
}

}  // namespace

// Works on a Natural because for a 64-bit significand 2n + 1 needs 65 bits.
Natural TwicePlusOne(uint64_t n) {
  Natural result = FromInteger(n);
  MultiplyAdd(result, 2, 1);
  return result;
}

Natural FromInteger(uint64_t value) {
  Natural n{{static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32)}};
  Trim(n);
  return n;
}

Natural FromDigits(const std::string& decimal_digits) {
  Natural n;
  // Nine digits at a time, since 10^9 still fits in 32 bits. The last chunk may be shorter and
  // scales by its own length: 1234567890 is 123456789, then * 10 + 0. An empty text gives zero.
  for (size_t i = 0; i < decimal_digits.size(); i += 9) {
    const std::string chunk = decimal_digits.substr(i, 9);
    uint32_t scale = 1;
    for (size_t k = 0; k < chunk.size(); ++k) scale *= 10;
    MultiplyAdd(n, scale, static_cast<uint32_t>(std::stoul(chunk)));
  }
  return n;
}

std::string ToDigits(Natural n) {
  std::string digits;
  while (!n.limbs.empty()) {
    uint32_t chunk = DivideInPlace(n, 1'000'000'000);
    // Digits come out lowest first and are reversed at the end. Below the top chunk all nine must
    // be written, zeros included: 1000000005 gives chunk 5 with 1 still left, so 500000000, then
    // 1. The top chunk stops at its last nonzero digit.
    for (int k = 0; k < 9 && (chunk != 0 || !n.limbs.empty()); ++k, chunk /= 10) {
      digits.push_back(static_cast<char>('0' + chunk % 10));
    }
  }
  if (digits.empty()) digits.push_back('0');
  std::reverse(digits.begin(), digits.end());
  return digits;
}

Natural Times(const Natural& a, const Natural& b) {
  Natural product;
  product.limbs.assign(a.limbs.size() + b.limbs.size() + 1, 0);
  for (size_t i = 0; i < a.limbs.size(); ++i) {
    uint64_t carry = 0;
    size_t k = i;
    for (size_t j = 0; j < b.limbs.size(); ++j, ++k) {
      // The product plus the limb already there plus the carry is at most (2^32 - 1)^2 + 2 * (2^32
      // - 1) = 2^64 - 1, which just fits.
      carry += uint64_t{a.limbs[i]} * b.limbs[j] + product.limbs[k];
      product.limbs[k] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    for (; carry != 0; ++k) {
      carry += product.limbs[k];
      product.limbs[k] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
  }
  Trim(product);
  return product;
}

Natural PowerOfFive(int64_t exponent) {
  Natural n = FromInteger(1);
  // 1220703125 is 5^13, the highest power of five that fits in a limb. Exponent 30 takes two of
  // these steps and four single ones.
  for (; exponent >= 13; exponent -= 13) MultiplyAdd(n, 1220703125, 0);
  for (; exponent > 0; --exponent) MultiplyAdd(n, 5, 0);
  return n;
}

Natural ShiftedLeft(const Natural& n, int64_t bits) {
  if (n.limbs.empty()) return n;
  Natural shifted;
  shifted.limbs.assign(static_cast<size_t>(bits / 32), 0);
  const int part = static_cast<int>(bits % 32);
  uint32_t carry = 0;
  for (uint32_t limb : n.limbs) {
    // A shift by whole limbs is handled apart, because shifting a 32-bit limb by 32 is undefined.
    // For 35 bits one zero limb goes in front and the rest move by 3.
    shifted.limbs.push_back(part == 0 ? limb : (limb << part) | carry);
    carry = part == 0 ? 0 : limb >> (32 - part);
  }
  shifted.limbs.push_back(carry);
  Trim(shifted);
  return shifted;
}

Natural ShiftedRight(const Natural& n, int64_t bits) {
  const auto whole = static_cast<size_t>(bits / 32);
  if (whole >= n.limbs.size()) return {};
  const int part = static_cast<int>(bits % 32);
  Natural shifted;
  for (size_t i = whole; i < n.limbs.size(); ++i) {
    // Past the top limb the bits moving in are zero; the bits pushed out at the bottom are lost,
    // so the result is rounded down.
    const uint32_t high = i + 1 < n.limbs.size() ? n.limbs[i + 1] : 0;
    shifted.limbs.push_back(part == 0 ? n.limbs[i] : (n.limbs[i] >> part) | (high << (32 - part)));
  }
  Trim(shifted);
  return shifted;
}

// Rounding down in steps ends at the same number as one division by 10^count, so the steps of nine
// are only for speed.
Natural DroppedDecimalDigits(Natural n, int64_t count) {
  for (; count >= 9; count -= 9) DivideInPlace(n, 1'000'000'000);
  for (; count > 0; --count) DivideInPlace(n, 10);
  return n;
}

Natural PlusOne(Natural n) {
  MultiplyAdd(n, 1, 1);
  return n;
}

int Compare(const Natural& a, const Natural& b) {
  if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
  for (size_t i = a.limbs.size(); i-- > 0;) {
    if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
  }
  return 0;
}

Value Decimal(const std::string& digits, int64_t exponent) {
  return {FromDigits(digits), exponent, exponent};
}

Value Binary(uint64_t significand, int64_t exponent) {
  return {FromInteger(significand), exponent, 0};
}

int Compare(const Value& a, const Value& b) {
  // Both sides times 2^-min(twos) * 5^-min(fives): two naturals.
  const int64_t twos = std::min(a.twos, b.twos);
  const int64_t fives = std::min(a.fives, b.fives);
  // For 5 * 10^-1 against 1 * 2^-1 the smaller exponents are -1 and -1, which leaves 5 on the left
  // and 1 * 5 on the right: equal.
  return Compare(Scaled(a, a.twos - twos, a.fives - fives),
                 Scaled(b, b.twos - twos, b.fives - fives));
}

// The pair must first be a zero, normal or subnormal number in the format's own form; then the
// value must lie between the midpoints to both neighbours. A value exactly on a midpoint counts
// only for an even significand.
bool IsNearest(const Value& value, uint64_t significand, int64_t exponent, const Format& format) {
  const bool is_zero = significand == 0 && exponent == 0;
  // True when the top bit is exactly bit precision - 1; for a precision of 53 that is 2^52 up to
  // 2^53 - 1.
  const bool full_width = significand >> (format.precision - 1) == 1;
  const bool is_normal = full_width && exponent >= format.lowest_exponent &&
                         exponent + format.precision <= format.overflow_power;
  const bool is_subnormal = significand != 0 && significand >> (format.precision - 1) == 0 &&
                            exponent == format.lowest_exponent;
  if (!is_zero && !is_normal && !is_subnormal) return false;

  const bool even = significand % 2 == 0;
  const Value upper{TwicePlusOne(significand), exponent - 1, 0};
  if (is_zero) {
    // Zero has no neighbour below, so only half the smallest subnormal matters, and a tie there
    // goes to zero, which is even.
    const int below_half = Compare(value, Binary(1, format.lowest_exponent - 1));
    return below_half < 0 || (below_half == 0 && even);
  }
  // Below the lowest significand of a binade the neighbour is only half a step away.
  const bool binade_start =
      significand == uint64_t{1} << (format.precision - 1) && exponent > format.lowest_exponent;
  // With precision 3, 4 * 2^0 has 3.5 below it, and the midpoint 3.75 is (2 * 7 + 1) * 2^-2. For a
  // precision of 64, 2 * significand wraps to 0 and the subtraction still gives the right 2^64 -
  // 1.
  const Value lower = binade_start ? Value{TwicePlusOne(2 * significand - 1), exponent - 2, 0}
                                   : Value{TwicePlusOne(significand - 1), exponent - 1, 0};
  const int above_lower = Compare(value, lower);
  // The arguments are swapped, so that a positive result means inside on both sides.
  const int below_upper = Compare(upper, value);
  return (above_lower > 0 || (above_lower == 0 && even)) &&
         (below_upper > 0 || (below_upper == 0 && even));
}

bool RoundsToOverflow(const Value& value, const Format& format) {
  // Halfway from the largest value, (2^precision - 1) * 2^(overflow_power - precision), on.
  const uint64_t largest = ~uint64_t{0} >> (64 - format.precision);
  const Value halfway{TwicePlusOne(largest), format.overflow_power - format.precision - 1, 0};
  // The tie counts as overflow because the largest significand is odd, and ties go to the even
  // neighbour above it.
  return Compare(value, halfway) >= 0;
}

}  // namespace zolt::exact
