#include "commands/format_real.h"

#include <cmath>
#include <string>

#include "commands/exact_digits.h"

namespace zolt {
namespace {

constexpr int kSignificantDigits = 15;

// The magnitude as 0.d1 d2 ... dk * 10^exponent, d1 not zero, k at most 15, no trailing zeros.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Half away from zero, which the digit past the fifteenth decides: the digits are exact, so a
// 5 there means at least half a unit of the last place kept.
Decimal RoundedDecimal(double magnitude) {
  const LeadingDigits exact = ExactLeadingDigits(magnitude, kSignificantDigits + 1);
  Decimal rounded{exact.digits.substr(0, kSignificantDigits), exact.exponent};
  if (exact.digits[kSignificantDigits] >= '5') {
    size_t position = rounded.digits.size();
    while (position > 0 && rounded.digits[position - 1] == '9') {
      rounded.digits[--position] = '0';
    }
    if (position == 0) {
      rounded.digits = "1";
      ++rounded.exponent;
    } else {
      ++rounded.digits[position - 1];
    }
  }
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  return rounded;
}

std::string FixedPoint(const Decimal& d, std::string_view separator) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    return "0" + std::string(separator) + std::string(static_cast<size_t>(-d.exponent), '0') +
           d.digits;
  }
  if (count <= d.exponent) {
    return d.digits + std::string(static_cast<size_t>(d.exponent - count), '0');
  }
  const auto whole = static_cast<size_t>(d.exponent);
  return d.digits.substr(0, whole) + std::string(separator) + d.digits.substr(whole);
}

std::string Scientific(const Decimal& d, std::string_view separator) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += std::string(separator) + d.digits.substr(1);
  return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatReal(double value, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  const std::string sign = std::signbit(value) && value != 0.0 ? "-" : "";
  if (value == 0.0) return "0";
  if (std::isinf(value)) return sign + "INF";
  const Decimal d = RoundedDecimal(std::fabs(value));
  const bool fixed = d.exponent >= -3 && d.exponent <= 15;
  return sign + (fixed ? FixedPoint(d, separator) : Scientific(d, separator));
}

}  // namespace zolt
