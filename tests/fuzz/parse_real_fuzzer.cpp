// Any text: ParseReal must not crash or hang; an overflow may only escape as FloatOverflow,
// and what it reads is a well-formed extended value. tests/fuzz/parse_real_strtold_fuzzer.cpp
// compares the values themselves with the C library.
#include <string>

#include "commands/failures.h"
#include "commands/parse_real.h"
#include "tests/fuzz/fuzz_input.h"

using zolt::ParseReal;
using zolt::fuzz::Require;

namespace {

// Texts of digits, one point, "e"/"E" and signs.
bool UsesSharedAlphabet(std::string_view text) {
  return text.find_first_not_of(" +-.0123456789eE") == std::string_view::npos;
}

bool HasMantissaDigit(std::string_view text) {
  const size_t end = text.find_first_of("eE");
  return text.substr(0, end).find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = zolt::fuzz::AsText(data, size);
  std::optional<zolt::ExtendedReal> value;
  try {
    value = ParseReal(text);
  } catch (const zolt::FloatOverflow&) {
    Require(UsesSharedAlphabet(text), "only a number can overflow");
    return 0;
  }
  if (!value) return 0;

  Require(UsesSharedAlphabet(text), "only digits, point, exponent and signs are accepted");
  const bool normal = (value->significand >> 63) != 0;
  Require(!value->infinite || value->significand == 0, "an infinity has no significand");
  const int32_t unnormal_exponent = value->significand == 0 ? 0 : zolt::kExtendedLowestExponent;
  Require(normal || value->exponent == unnormal_exponent,
          "a zero has exponent 0, a subnormal the lowest");
  // Without a digit the value is zero, unless the exponent alone reaches the infinities.
  if (!HasMantissaDigit(text)) {
    Require(value->significand == 0, "no digit before the exponent reads as 0 or infinity");
  }
  Require(ParseReal(" " + std::string(text)) == value, "a leading blank changes nothing");
  return 0;
}
