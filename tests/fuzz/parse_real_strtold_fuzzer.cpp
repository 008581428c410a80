// Any text the reader accepts: where long double is x87's extended format, the C library's
// strtold_l under the "C" locale must read the same value, bit for bit, and overflow alike.
// Only the infinities and zeros that the decimal exponent alone decides are left out.
#include <locale.h>  // NOLINT(modernize-deprecated-headers): POSIX newlocale
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): POSIX strtold_l

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "commands/failures.h"
#include "commands/parse_real.h"
#include "tests/fuzz/fuzz_input.h"

using zolt::fuzz::Require;

namespace {

// Printed at exit, so that a run can say how much it compared.
struct ComparedCount {
  long long texts = 0;
  ComparedCount() = default;
  ComparedCount(const ComparedCount&) = delete;
  ComparedCount& operator=(const ComparedCount&) = delete;
  ComparedCount(ComparedCount&&) = delete;
  ComparedCount& operator=(ComparedCount&&) = delete;
  ~ComparedCount() { std::fprintf(stderr, "zolt: %lld texts compared with strtold_l\n", texts); }
};
// The fuzzer's one counter, raised by every comparison of the run.
ComparedCount compared;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

constexpr long long kSaturated = 1'000'000'000;

// The typed exponent minus the digits after the point, as the reader counts it.
long long DecimalExponent(std::string_view text) {
  const size_t point = text.find('.');
  const size_t e = text.find_first_of("eE");
  long long fraction_digits = 0;
  if (point != std::string_view::npos) {
    fraction_digits = static_cast<long long>(std::min(e, text.size()) - point - 1);
  }
  long long exponent = 0;
  if (e != std::string_view::npos) {
    for (char c : text.substr(e + 1)) {
      if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), kSaturated);
    }
    if (text.substr(e + 1).starts_with('-')) exponent = -exponent;
  }
  return exponent - fraction_digits;
}

bool HasMantissaDigit(std::string_view text) {
  return text.substr(0, text.find_first_of("eE")).find_first_of("0123456789") !=
         std::string_view::npos;
}

// What the reader made of a text: a value, an overflow, or nothing when it refused it.
struct Reading {
  std::optional<zolt::ExtendedReal> value;
  bool overflow = false;
};

Reading Read(std::string_view text) {
  try {
    return {zolt::ParseReal(text), false};
  } catch (const zolt::FloatOverflow&) {
    return {std::nullopt, true};
  }
}

#if LDBL_MANT_DIG == 64

struct Reference {
  long double value;
  bool overflow;
};

Reference ReadWithTheCLibrary(std::string_view text) {
  static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const long double value = strtold_l(copy.c_str(), &end, classic);
  Require(*end == '\0', "the C library reads the whole text");
  return {value, errno == ERANGE && std::isinf(value)};
}

// The 80 bits x87 keeps of an extended value; the padding after them is left undefined.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

long double AsLongDouble(const zolt::ExtendedReal& value) {
  const long double magnitude =
      std::ldexp(static_cast<long double>(value.significand), value.exponent);
  return value.negative ? -magnitude : magnitude;
}

void Compare(std::string_view text, const Reading& reading) {
  const long long exponent = DecimalExponent(text);
  if (!HasMantissaDigit(text) || exponent >= 5120 || exponent <= -5120) return;
  const Reference reference = ReadWithTheCLibrary(text);
  ++compared.texts;
  Require(reading.overflow == reference.overflow, "overflows where the C library does");
  if (!reading.overflow) {
    Require(SameBits(AsLongDouble(*reading.value), reference.value), "the C library's value");
  }
}

#else

void Compare(std::string_view, const Reading&) {}

#endif

// Bytes outside the reader's alphabet become digits, so that most mutations still leave a
// number to compare, and one near the same midpoint when only a late digit changed.
std::string AsNumberText(const uint8_t* data, size_t size) {
  std::string text(zolt::fuzz::AsText(data, size));
  for (char& c : text) {
    if (std::string_view(" +-.0123456789eE").find(c) == std::string_view::npos) {
      c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = AsNumberText(data, size);
  const Reading reading = Read(text);
  if (!reading.value && !reading.overflow) return 0;
  // The reader skips only blanks, so the C library is given the text after them.
  const std::string_view number(text);
  Compare(number.substr(std::min(number.find_first_not_of(' '), number.size())), reading);
  return 0;
}
