#include "commands/decimal_to_extended.h"

#include <utility>

#include "commands/big_natural.h"
#include "commands/failures.h"

namespace zolt {
namespace {

// Beyond 10^4933 every value exceeds 2^16384; below 10^-4951 every value is nearer to zero
// than to the smallest subnormal, 2^-16445. Between the two, the digits decide exactly.
constexpr int64_t kOverflowingPowerOfTen = 4933;
constexpr int64_t kVanishingPowerOfTen = -4951;
// Quotient bits the division yields: 64 to keep, one to round by, two to spare.
constexpr int64_t kQuotientBits = 67;

// digits / 5^fives * 2^-fives: the quotient is cut to kQuotientBits by scaling either side, and
// a remainder makes it inexact, which is all the rounding needs to know of it.
ExtendedReal Divide(BigNatural dividend, int64_t fives, bool negative) {
  BigNatural divisor(1);
  divisor.MultiplyByPowerOfFive(fives);
  const int64_t scale = divisor.BitLength() - dividend.BitLength() + kQuotientBits;
  if (scale > 0) dividend.ShiftLeft(scale);
  if (scale < 0) divisor.ShiftLeft(-scale);
  // Now dividend / divisor < 2^(kQuotientBits + 1): one bit of quotient per step.
  divisor.ShiftLeft(kQuotientBits);
  BigNatural quotient;
  for (int64_t bit = kQuotientBits; bit >= 0; --bit) {
    quotient.ShiftLeft(1);
    if (dividend >= divisor) {
      dividend.Subtract(divisor);
      quotient.Add(1);
    }
    divisor.ShiftRight(1);
  }
  return RoundToExtended(quotient, !dividend.IsZero(), -scale - fives, negative);
}

}  // namespace

ExtendedReal ReadExtended(const Decimal& decimal, bool negative) {
  const auto digit_count = static_cast<int64_t>(decimal.digits.size());
  if (digit_count - 1 + decimal.exponent >= kOverflowingPowerOfTen) throw FloatOverflow();
  if (digit_count + decimal.exponent <= kVanishingPowerOfTen) return {.negative = negative};

  BigNatural digits = BigNatural::FromDecimal(decimal.digits);
  if (decimal.exponent < 0) return Divide(std::move(digits), -decimal.exponent, negative);
  digits.MultiplyByPowerOfFive(decimal.exponent);
  return RoundToExtended(digits, false, decimal.exponent, negative);
}

}  // namespace zolt
