// Any text: ParseReal must not crash or hang; an overflow may only escape as FloatOverflow.
#include <locale.h>  // NOLINT(modernize-deprecated-headers): POSIX newlocale
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): POSIX strtold_l

#include <cmath>
#include <string>

#include "commands/failures.h"
#include "commands/parse_real.h"
#include "tests/fuzz/fuzz_input.h"

using zolt::ParseReal;
using zolt::fuzz::Require;

namespace {

// Texts of digits, one point, "e"/"E" and signs: the grammar both readers share,
// without the infinity and hexadecimal forms that only the C library knows.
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
  std::optional<long double> value;
  try {
    value = ParseReal(text);
  } catch (const zolt::FloatOverflow&) {
    Require(UsesSharedAlphabet(text), "only a number can overflow");
    return 0;
  }
  if (!value) return 0;

  Require(UsesSharedAlphabet(text), "only digits, point, exponent and signs are accepted");
  Require(!std::isnan(*value), "never NaN");
  // Without a digit the value is zero, unless the exponent alone reaches the infinities.
  if (!HasMantissaDigit(text)) {
    Require(*value == 0 || std::isinf(*value), "no digit before the exponent reads as 0");
  }
  Require(ParseReal(" " + std::string(text)) == value, "a leading blank changes nothing");

  // Infinities and zeros come from the decimal exponent alone; every other value must be
  // the one the C library reads from the same text.
  if (HasMantissaDigit(text) && std::isfinite(*value) && *value != 0) {
    const std::string copy(text);
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const long double reference = strtold_l(copy.c_str(), &end, classic);
    if (*end == '\0') Require(reference == *value, "the value the C library reads");
  }
  return 0;
}
