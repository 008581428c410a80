// Unsigned integers of any size, just the operations that reading and writing a real exactly
// need.
#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

class BigNatural {
 public:
  BigNatural() = default;
  explicit BigNatural(uint64_t value);

  // The number the decimal digits "0" to "9" spell; any other character is not expected.
  static BigNatural FromDecimal(std::string_view digits);
  // Its decimal digits, most significant first, without leading zeros; "0" for zero.
  std::string ToDecimal() const;

  bool IsZero() const { return limbs_.empty(); }
  // The number of bits up to and including the highest one set; 0 for zero.
  int64_t BitLength() const;
  bool Bit(int64_t position) const;
  // Whether any bit below `position` is set.
  bool AnyBitBelow(int64_t position) const;
  // The 64 bits from `position` upwards.
  uint64_t BitsFrom(int64_t position) const;

  void Add(uint32_t addend);
  void MultiplyBy(uint32_t factor);
  void MultiplyByPowerOfFive(int64_t exponent);
  // Divides by 5^exponent, dropping the remainder.
  void DivideByPowerOfFive(int64_t exponent);
  void ShiftLeft(int64_t bits);
  // Divides by 2^bits, dropping the remainder.
  void ShiftRight(int64_t bits);
  // Requires `other` <= *this.
  void Subtract(const BigNatural& other);

  friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
  friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
  friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

 private:
  void Trim();

  std::vector<uint32_t> limbs_;  // least significant first, no leading zero limb
};

}  // namespace zolt
