// Any 64-bit pattern as a double, NaNs included: FormatReal must not crash or loop, and a
// finite value's text must be a number of at most 15 significant digits that reads back.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "commands/failures.h"
#include "commands/format_real.h"
#include "commands/parse_real.h"
#include "commands/round_to_double.h"
#include "tests/fuzz/fuzz_input.h"

using zolt::FormatReal;
using zolt::fuzz::Require;

namespace {

int SignificantDigits(std::string_view text) {
  std::string digits;
  for (char c : text.substr(0, text.find('E'))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(double)) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  const bool comma = size > sizeof value && (data[sizeof value] & 1) != 0;
  const std::string text = FormatReal(value, comma ? "," : ".");

  if (std::isnan(value)) {
    Require(text == "NAN", "NaN is written NAN");
    return 0;
  }
  if (std::isinf(value)) {
    Require(text == (value < 0 ? "-INF" : "INF"), "infinities are written INF");
    return 0;
  }
  Require(text.find_first_not_of(comma ? "-0123456789,E" : "-0123456789.E") == std::string::npos,
          "digits, one separator, E and minus signs only");
  Require(SignificantDigits(text) <= 15, "at most 15 significant digits");
  Require(text.size() <= 22, "no longer than sign, 15 digits, point and exponent");

  std::string with_point = text;
  if (comma) std::replace(with_point.begin(), with_point.end(), ',', '.');
  const std::optional<zolt::ExtendedReal> read = zolt::ParseReal(with_point);
  Require(read.has_value(), "the text reads back as a real");
  double stored = 0;
  try {
    stored = zolt::RoundToDouble(*read);
  } catch (const zolt::FloatOverflow&) {
    // Rounding to 15 digits can carry the largest doubles past the double range.
    Require(std::fabs(value) > 1.797693134862315e308, "only the largest doubles round over");
    return 0;
  }
  // 15 digits, halves away from zero, then the double nearest to them.
  Require(std::fabs(stored - value) <= 5.2e-15 * std::fabs(value),
          "rounded to 15 digits, half away from zero");
  Require(FormatReal(stored, comma ? "," : ".") == text, "the text reads back to itself");
  return 0;
}
