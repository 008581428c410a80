/*
 * ToBase splits digits off the low end by division, and FromBase folds them in from the high end.
 * Both use the same digit order, so a text from ToBase reads back as the same number in the same
 * base.
 */
#include "algorithms/base_conversion.h"

namespace zolt {
namespace {

bool IsBase(int32_t base) { return base >= 2 && base <= 35; }

char DigitCharacter(int32_t value) {
  return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

}  // namespace

std::string ToBase(int32_t z, int32_t base) {
  if (!IsBase(base) || z < 0) return "";
  // The call for quotient 0 supplies the leading zero: 7 in base 2 gives "0", "01", "011", "0111".
  const std::string prefix = z > 0 ? ToBase(z / base, base) : "";
  return prefix + DigitCharacter(z % base);
}

int32_t FromBase(std::string_view digits, int32_t base) {
  if (!IsBase(base)) return 0;
  uint32_t value = 0;
  for (const char c : digits) {
    const int32_t digit = DigitValue(UpperCaseLetter(c));
    if (digit < 0) return 0;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int32_t DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

}  // namespace zolt
