/*
 * Parses typed text into an extended real in two stages. ParseShape consumes the text from the
 * front through TakeDigits and TakeExponent, gathering the digits without the point and an
 * exponent that makes up for it; anything left over makes the text invalid. ParseReal then settles
 * infinity and zero itself and hands the remaining numbers, stripped of outer zeros, to
 * ReadExtended.
 */
#include "commands/parse_real.h"

#include <cstdint>
#include <string>

#include "commands/decimal_to_extended.h"

namespace zolt {
namespace {

constexpr int64_t kInfinityExponent = 5120;
// Far beyond any exponent that matters, yet safe from overflow when digits are subtracted.
constexpr int64_t kSaturatedExponent = int64_t{1} << 40;

struct RealShape {
  bool negative = false;
  std::string mantissa;  // every digit typed before the exponent, point removed
  int64_t decimal_exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TakeDigits(std::string_view& text) {
  size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

int64_t SaturatedValue(std::string_view digits) {
  int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Stopping here keeps the value below 2^40 before each multiplication, so a long exponent
    // cannot overflow.
    if (value >= kSaturatedExponent) return kSaturatedExponent;
  }
  return value;
}

// The typed exponent after "e" or "E", or empty when it is malformed.
std::optional<int64_t> TakeExponent(std::string_view& text) {
  text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const std::string_view digits = TakeDigits(text);
  if (digits.empty()) return std::nullopt;
  const int64_t value = SaturatedValue(digits);
  return negative ? -value : value;
}

std::optional<RealShape> ParseShape(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);

  RealShape shape;
  shape.negative = text.starts_with('-');
  if (shape.negative || text.starts_with('+')) text.remove_prefix(1);
  // A sign alone is not a number.
  if (text.empty()) return std::nullopt;

  shape.mantissa = TakeDigits(text);
  int64_t fraction_digits = 0;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    const std::string_view fraction = TakeDigits(text);
    shape.mantissa += fraction;
    fraction_digits = static_cast<int64_t>(fraction.size());
  }
  int64_t typed_exponent = 0;
  if (text.starts_with('e') || text.starts_with('E')) {
    const std::optional<int64_t> exponent = TakeExponent(text);
    if (!exponent) return std::nullopt;
    typed_exponent = *exponent;
  }
  if (!text.empty()) return std::nullopt;
  // "1.25e3" gives the mantissa 125 and the exponent 3 - 2 = 1.
  shape.decimal_exponent = typed_exponent - fraction_digits;
  return shape;
}

// The digits from the first to the last that is not zero, and the exponent that goes with them.
Decimal Significant(const RealShape& shape) {
  // The result views shape.mantissa, so the shape must outlive it, and at least one digit must be
  // nonzero. With exponent 0, "0012500" gives "125" and exponent 2.
  const std::string_view all = shape.mantissa;
  const size_t first = all.find_first_not_of('0');
  const size_t last = all.find_last_not_of('0');
  return {all.substr(first, last - first + 1),
          shape.decimal_exponent + static_cast<int64_t>(all.size() - last - 1)};
}

}  // namespace

std::optional<ExtendedReal> ParseReal(std::string_view text) {
  const std::optional<RealShape> shape = ParseShape(text);
  if (!shape) return std::nullopt;
  // Tested before the digits are looked at, so a zero mantissa with such an exponent is infinite
  // too.
  if (shape->decimal_exponent >= kInfinityExponent) {
    return ExtendedReal{.negative = shape->negative, .infinite = true};
  }
  // Significant needs a nonzero digit, so an all-zero or empty mantissa, as from ".", ends here as
  // a signed zero.
  if (shape->decimal_exponent <= -kInfinityExponent ||
      shape->mantissa.find_first_not_of('0') == std::string::npos) {
    return ExtendedReal{.negative = shape->negative};
  }
  return ReadExtended(Significant(*shape), shape->negative);
}

}  // namespace zolt
