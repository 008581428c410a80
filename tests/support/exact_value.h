// Exact arithmetic for checking a reader of reals from the outside: numbers n * 2^a * 5^b
// compared without any rounding, and whether a binary value is the one nearest to such a
// number in a given format. Written apart from the reader, with only + and * on integers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zolt::exact {

// A natural number in base 2^32, least significant limb first, no leading zero limbs.
struct Natural {
  std::vector<uint32_t> limbs;
};

Natural FromDigits(const std::string& decimal_digits);
Natural FromInteger(uint64_t value);
std::string ToDigits(Natural n);
Natural Times(const Natural& a, const Natural& b);
Natural PowerOfFive(int64_t exponent);
Natural ShiftedLeft(const Natural& n, int64_t bits);
// floor(n / 2^bits)
Natural ShiftedRight(const Natural& n, int64_t bits);
// floor(n / 10^count)
Natural DroppedDecimalDigits(Natural n, int64_t count);
Natural PlusOne(Natural n);
// 2n + 1, which for a 64-bit n needs a 65th bit: twice a significand plus one is a midpoint.
Natural TwicePlusOne(uint64_t n);
int Compare(const Natural& a, const Natural& b);

// n * 2^twos * 5^fives; the exponents may be negative.
struct Value {
  Natural n;
  int64_t twos = 0;
  int64_t fives = 0;
};

Value Decimal(const std::string& digits, int64_t exponent);
Value Binary(uint64_t significand, int64_t exponent);
// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Value& a, const Value& b);

// A binary floating-point format: significand bits, the exponent of the lowest significand
// bit of a subnormal, and the power of two that every finite value stays below.
struct Format {
  int precision;
  int64_t lowest_exponent;
  int64_t overflow_power;
};
inline constexpr Format kExtended{64, -16445, 16384};
inline constexpr Format kDouble{53, -1074, 1024};

// Whether significand * 2^exponent is a value of `format` (zero has both 0) and the one
// nearest to `value`, ties to the even significand.
bool IsNearest(const Value& value, uint64_t significand, int64_t exponent, const Format& format);
// Whether `value` is at least halfway from the largest finite value to the overflow power.
bool RoundsToOverflow(const Value& value, const Format& format);

}  // namespace zolt::exact
