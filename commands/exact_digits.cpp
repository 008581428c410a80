#include "commands/exact_digits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "commands/big_natural.h"

namespace zolt {
namespace {

constexpr int kFractionBits = 52;
constexpr uint64_t kFractionMask = (uint64_t{1} << kFractionBits) - 1;
constexpr int kExponentBias = 1075;  // of the lowest significand bit, not of the leading one
constexpr int kSubnormalPower = 1 - kExponentBias;

// significand * 2^power, read from the bits so that no floating-point operation is involved.
struct Binary {
  uint64_t significand = 0;
  int power = 0;
};

Binary BinaryOf(double magnitude) {
  uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);  // std::bit_cast, which not every library has
  const auto biased = static_cast<int>(bits >> kFractionBits);
  if (biased == 0) return {bits & kFractionMask, kSubnormalPower};
  return {(bits & kFractionMask) | (kFractionMask + 1), biased - kExponentBias};
}

// floor(magnitude / 10^scale): an integer whose decimal digits are the magnitude's first ones.
struct Scaled {
  BigNatural integer;
  int scale = 0;
};

// A lower bound on the digits of significand * 2^twos * 5^fives, from log10(2) and log10(5)
// cut short.
int FewestDigits(uint64_t significand, int twos, int fives) {
  const int bits = static_cast<int>(std::bit_width(significand)) - 1 + twos;
  return (bits * 30102 + fives * 69897) / 100000 + 1;
}

// Only the first `count` digits are wanted, so the powers of ten below them are divided out as
// the integer is made, which keeps it a few limbs long: significand * 2^power / 10^d is
// significand * 2^(power - d) / 5^d, and with a negative power the magnitude is
// significand * 5^fives / 10^fives, whose share of 10^d is significand * 5^(fives - d) / 2^d.
Scaled ScaledToDigits(const Binary& b, int count) {
  BigNatural integer(b.significand);
  if (b.power >= 0) {
    const int dropped = std::clamp(FewestDigits(b.significand, b.power, 0) - count, 0, b.power);
    integer.ShiftLeft(b.power - dropped);
    integer.DivideByPowerOfFive(dropped);
    return {integer, dropped};
  }
  const int fives = -b.power;
  const int dropped = std::clamp(FewestDigits(b.significand, 0, fives) - count, 0, fives);
  integer.MultiplyByPowerOfFive(fives - dropped);
  integer.ShiftRight(dropped);
  return {integer, dropped - fives};
}

}  // namespace

LeadingDigits ExactLeadingDigits(double magnitude, int count) {
  const Scaled scaled = ScaledToDigits(BinaryOf(magnitude), count);
  std::string digits = scaled.integer.ToDecimal();
  const int exponent = static_cast<int>(digits.size()) + scaled.scale;
  // Where nothing was divided out, the digits after the integer's are zeros.
  digits.resize(static_cast<size_t>(count), '0');
  return {digits, exponent};
}

}  // namespace zolt
