// Reads a decimal number into the extended format exactly, with integer arithmetic only.
#pragma once
#include <cstdint>
#include <string_view>

#include "commands/extended_real.h"

namespace zolt {

// Decimal digits, the first and the last of them not zero, worth digits * 10^exponent.
struct Decimal {
  std::string_view digits;
  int64_t exponent = 0;
};

// The value correctly rounded, ties to even, to a 64-bit significand: subnormal below
// 2^-16382, zero below half of 2^-16445. Throws FloatOverflow when it rounds to 2^16384 or
// beyond.
ExtendedReal ReadExtended(const Decimal& decimal, bool negative);

}  // namespace zolt
