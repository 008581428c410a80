// Decimals that lie as near as can be to the midpoints between two 64-bit significands, where
// a reader that is not exact rounds the wrong way, checked against exact arithmetic that
// decides the rounding by comparing each decimal with the midpoints themselves.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "commands/failures.h"
#include "commands/parse_real.h"
#include "commands/round_to_double.h"
#include "tests/support/exact_value.h"

namespace zolt {
namespace {

using exact::kDouble;
using exact::kExtended;

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The typed text and its exact magnitude, digits * 10^exponent.
struct SampleDecimal {
  std::string text;
  bool negative = false;
  exact::Value value;
};

// A fixed sequence of decimals near midpoints. mt19937_64's output is fixed by the standard,
// and only its raw bits are used, so every machine draws the same sample.
class MidpointDecimals {
 public:
  explicit MidpointDecimals(uint64_t seed) : random_(seed) {}

  SampleDecimal Next() {
    const uint64_t kind = Below(1000);
    if (kind < 700) return NearDoubleRange();
    if (kind < 990) return NearTie();
    if (kind < 995) return NearAnywhere();
    return NearTheEnds();
  }

 private:
  uint64_t Below(uint64_t n) { return random_() % n; }
  int64_t Between(int64_t low, int64_t high) {
    return low + static_cast<int64_t>(Below(static_cast<uint64_t>(high - low + 1)));
  }
  uint64_t Significand() { return random_() | uint64_t{1} << 63; }
  int64_t Digits() { return Between(21, 40); }

  // Every draw is a statement of its own: the order in which a call's arguments are
  // evaluated differs between compilers, and the sample must not.
  SampleDecimal Near(uint64_t significand, int64_t exponent, int64_t digits) {
    return Near(significand, exponent, digits, Below(2) == 0);
  }

  // Half of these sit next to a 64-bit value that is itself halfway between two doubles:
  // the decimals where rounding twice can differ from rounding once.
  SampleDecimal NearDoubleRange() {
    uint64_t significand = Significand();
    if (Below(2) == 0) significand = (significand & ~uint64_t{0x7FF}) | (0x400 - Below(2));
    const int64_t exponent = Between(-1137, 960);
    return Near(significand, exponent, Digits());
  }

  // Short enough that 45 digits often hold the whole midpoint: exact ties.
  SampleDecimal NearTie() {
    const uint64_t significand = Significand();
    return Near(significand, Between(-24, 80), 45);
  }

  SampleDecimal NearAnywhere() {
    const uint64_t significand = Significand();
    const int64_t exponent = Between(-16445, 16320);
    return Near(significand, exponent, Digits());
  }

  SampleDecimal NearTheEnds() {
    switch (Below(3)) {
      case 0: {
        const uint64_t significand = ~uint64_t{0} - Below(4);
        return Near(significand, 16320, Digits());
      }
      case 1: {
        const uint64_t significand = Below(1000);
        return Near(significand, -16445, Digits());
      }
      default: {
        const uint64_t bits = random_();
        const uint64_t significand = bits >> Below(64);
        return Near(significand, -16445, Digits());
      }
    }
  }

  // The first `digits` digits of (2m + 1) * 2^(exponent - 1), or the decimal one unit of
  // their last place above; the whole midpoint when it has no more digits than that.
  SampleDecimal Near(uint64_t m, int64_t exponent, int64_t digits, bool above) {
    // Its number of decimal digits, from its number of bits, in integers alone so that every
    // machine counts alike; one more or less only changes the length of the decimal.
    const int64_t bits = static_cast<int64_t>(std::bit_width(m)) + exponent;
    const int64_t scale = digits - 1 - FloorDivide(bits * 30103, 100000);
    exact::Natural n = exact::TwicePlusOne(m);
    if (scale >= 0) {
      n = exact::Times(n, exact::PowerOfFive(scale));
      const int64_t twos = exponent - 1 + scale;
      n = twos >= 0 ? exact::ShiftedLeft(n, twos) : exact::ShiftedRight(n, -twos);
    } else {
      n = exponent - 1 >= 0 ? exact::ShiftedLeft(n, exponent - 1)
                            : exact::ShiftedRight(n, 1 - exponent);
      n = exact::DroppedDecimalDigits(n, -scale);
    }
    if (above) n = exact::PlusOne(n);
    return Typed(exact::ToDigits(n), -scale);
  }

  // The digits as a user could type them: a sign, a point anywhere, leading zeros, "e"/"E".
  SampleDecimal Typed(const std::string& digits, int64_t exponent) {
    SampleDecimal sample{"", Below(4) == 0, exact::Decimal(digits, exponent)};
    if (sample.negative) sample.text = "-";
    if (Below(8) == 0) sample.text += "000";
    const auto point = static_cast<size_t>(Below(digits.size() + 1));
    sample.text += digits.substr(0, point) + "." + digits.substr(point);
    const int64_t typed_exponent = exponent + static_cast<int64_t>(digits.size() - point);
    if (typed_exponent != 0 || Below(2) == 0) {
      sample.text += (Below(2) == 0 ? "e" : "E") + std::to_string(typed_exponent);
    }
    return sample;
  }

  std::mt19937_64 random_;
};

// A double as significand and exponent of its lowest bit, as the exact checks take it.
struct BinaryDouble {
  uint64_t significand = 0;
  int64_t exponent = 0;
};

BinaryDouble Decompose(double value) {
  if (value == 0) return {};
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  BinaryDouble binary{static_cast<uint64_t>(std::ldexp(fraction, 53)), int64_t{exponent} - 53};
  if (binary.exponent < kDouble.lowest_exponent) {
    binary.significand >>= kDouble.lowest_exponent - binary.exponent;
    binary.exponent = kDouble.lowest_exponent;
  }
  return binary;
}

bool IsNearestDouble(const exact::Value& value, double candidate) {
  if (!std::isfinite(candidate)) return false;
  const BinaryDouble binary = Decompose(candidate);
  return exact::IsNearest(value, binary.significand, binary.exponent, kDouble);
}

struct Tally {
  int64_t checked = 0;
  int64_t double_rounding = 0;
  int failures = 0;
};

void Fail(Tally& tally, const SampleDecimal& sample, const char* what) {
  if (++tally.failures <= 10) ADD_FAILURE() << '"' << sample.text << "\": " << what;
}

// Whether the read value is the extended value nearest to the decimal, its double the one
// nearest to that, and, where the double is not the one nearest to the decimal itself,
// whether the nearest is its neighbour: a double-rounding case, counted.
void Check(const SampleDecimal& sample, Tally& tally) {
  ++tally.checked;
  std::optional<ExtendedReal> read;
  try {
    read = ParseReal(sample.text);
  } catch (const FloatOverflow&) {
    if (!exact::RoundsToOverflow(sample.value, kExtended)) Fail(tally, sample, "overflow");
    return;
  }
  if (!read || read->infinite || read->negative != sample.negative) {
    return Fail(tally, sample, "not read as a finite value of its sign");
  }
  if (!exact::IsNearest(sample.value, read->significand, read->exponent, kExtended)) {
    return Fail(tally, sample, "not the nearest extended value");
  }
  const exact::Value extended = exact::Binary(read->significand, read->exponent);
  double stored = 0;
  try {
    stored = std::fabs(RoundToDouble(*read));
  } catch (const FloatOverflow&) {
    if (!exact::RoundsToOverflow(extended, kDouble)) Fail(tally, sample, "double overflow");
    return;
  }
  if (!IsNearestDouble(extended, stored)) return Fail(tally, sample, "not the nearest double");
  if (IsNearestDouble(sample.value, stored)) return;
  ++tally.double_rounding;
  if (!IsNearestDouble(sample.value, std::nextafter(stored, 0.0)) &&
      !IsNearestDouble(sample.value, std::nextafter(stored, HUGE_VAL))) {
    Fail(tally, sample, "rounding once would not give a neighbour");
  }
}

TEST(ParseRealPropertyTest, ReadsDecimalsNearMidpointsAsTheExtendedModelRoundsThem) {
  constexpr int kSampleSize = 100'000;
  MidpointDecimals decimals(20261216);
  Tally tally;
  for (int i = 0; i < kSampleSize; ++i) Check(decimals.Next(), tally);

  EXPECT_EQ(tally.failures, 0);
  // Without such cases the sample would not test the second rounding at all.
  EXPECT_GT(tally.double_rounding, 0);
  RecordProperty("double_rounding_cases", std::to_string(tally.double_rounding));
  std::cout << "[ sample   ] " << tally.checked << " decimals near midpoints, "
            << tally.double_rounding << " double-rounding cases, " << tally.failures
            << " read wrong\n";
}

}  // namespace
}  // namespace zolt
