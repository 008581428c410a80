// Any number, base and digits text: ToBase and FromBase must not crash, must undo each other
// on the bases 2..35, and FromBase must wrap like 32-bit arithmetic, digit by digit.
#include <cstring>
#include <string>

#include "algorithms/base_conversion.h"
#include "tests/fuzz/fuzz_input.h"

using zolt::FromBase;
using zolt::ToBase;
using zolt::fuzz::Require;

namespace {

// Plain ASCII ranges, so the locale has no say and bytes of multi-byte characters count as no
// digits.
bool IsDigitCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Four bytes for the number and four for the base; what follows, possibly nothing, is the digits
  // text.
  if (size < 8) return 0;
  int32_t z = 0;
  int32_t any_base = 0;
  std::memcpy(&z, data, sizeof z);
  std::memcpy(&any_base, data + 4, sizeof any_base);
  const std::string_view digits = zolt::fuzz::AsText(data + 8, size - 8);
  // The remainder is taken unsigned, so a negative input also lands in 2..35: -1 leaves 17 and
  // gives base 19.
  const int32_t base = static_cast<int32_t>(static_cast<uint32_t>(any_base) % 34u) + 2;

  const bool base_valid = any_base >= 2 && any_base <= 35;
  if (!base_valid) {
    Require(ToBase(z, any_base).empty(), "no digits outside the bases 2..35");
    Require(FromBase(digits, any_base) == 0, "no value outside the bases 2..35");
  }

  // Adding 1 before negating avoids overflow at the lowest value: -2147483648 becomes 2147483647,
  // and -1 becomes 0.
  const int32_t natural = z < 0 ? -(z + 1) : z;  // every non-negative 32-bit value
  const std::string written = ToBase(natural, base);
  Require(written.starts_with('0'), "the digits begin with 0");
  Require(written.size() <= 33, "at most a 0 and 32 binary digits");
  for (char c : written)
    Require(zolt::DigitValue(c) >= 0 && zolt::DigitValue(c) < base, "only digits of the base");
  Require(FromBase(written, base) == natural, "FromBase undoes ToBase");

  const int32_t value = FromBase(digits, base);
  // An empty text keeps this true and goes on to the digit check below.
  bool all_digits = true;
  for (char c : digits) all_digits = all_digits && IsDigitCharacter(c);
  if (!all_digits) {
    Require(value == 0, "a character outside 0-9, A-Z and a-z gives 0");
    return 0;
  }
  // "Z" is tried on small bases too, so a digit too large for the base must still count with its
  // full value.
  for (char c : std::string_view("0Zz")) {
    // Unsigned arithmetic wraps by definition, where the same sum in int32_t could overflow, which
    // is undefined.
    const uint32_t expected = static_cast<uint32_t>(value) * static_cast<uint32_t>(base) +
                              static_cast<uint32_t>(zolt::DigitValue(zolt::UpperCaseLetter(c)));
    Require(FromBase(std::string(digits) + c, base) == static_cast<int32_t>(expected),
            "one more digit multiplies by the base and adds its value, wrapping at 32 bits");
  }
  return 0;
}
