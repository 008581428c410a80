// The exact digits of doubles: known expansions, then a fixed sample of hard doubles, each
// prefix held between two decimals by exact arithmetic on every build, and compared digit for
// digit with the standard library's exact scientific output where it has one.
#include "commands/exact_digits.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/exact_value.h"

namespace zolt {
namespace {

struct DigitsCase {
  double magnitude;
  std::string digits;
  int exponent;
};

void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.digits << "E" << c.exponent; }

class ExactDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ExactDigitsTest, SpellsTheBinaryValueCutOffNotRounded) {
  const DigitsCase c = GetParam();
  const LeadingDigits d = ExactLeadingDigits(c.magnitude, static_cast<int>(c.digits.size()));
  EXPECT_EQ(d.digits, c.digits);
  EXPECT_EQ(d.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Known, ExactDigitsTest,
    ::testing::Values(DigitsCase{1.0, "1000000000000000000000", 1}, DigitsCase{0.5, "5", 0},
                      DigitsCase{0.1, "1000000000000000055511151231257827021181", 0},
                      DigitsCase{0.3, "2999999999999999888977697537484345957636", 0},
                      DigitsCase{0.0001, "10000000000000000479217", -3},
                      DigitsCase{1e23, "99999999999999991611392000", 23},
                      DigitsCase{1234567890123455.0, "1234567890123455", 16},
                      DigitsCase{9007199254740991.0, "90071992547409910", 16},
                      DigitsCase{std::numeric_limits<double>::max(),
                                 "1797693134862315708145274237317043567980", 309},
                      DigitsCase{std::numeric_limits<double>::denorm_min(),
                                 "4940656458412465441765687928682213723650", -323},
                      DigitsCase{3 * std::numeric_limits<double>::denorm_min(),
                                 "14821969375237396325", -322}));

// A fixed sequence of doubles where digits go wrong most easily. mt19937_64's output is fixed
// by the standard and only its raw bits and exact operations are used, so every machine draws
// the same doubles.
class HardDoubles {
 public:
  explicit HardDoubles(uint64_t seed) : random_(seed) {}

  double Next() {
    switch (Below(5)) {
      case 0:
        return AnyFinite();
      case 1:
        return Subnormal();
      case 2:
        return NearShortDecimal();
      case 3:
        return HalfwayLooking();
      default:
        return NearPowerOfTen();
    }
  }

 private:
  uint64_t Below(uint64_t n) { return random_() % n; }
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<uint64_t>(high - low) + 1));
  }
  static double FromBits(uint64_t exponent_field, uint64_t fraction) {
    const uint64_t bits = exponent_field << 52 | (fraction & ((uint64_t{1} << 52) - 1));
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  double AnyFinite() {
    const uint64_t exponent_field = Below(2047);
    return FromBits(exponent_field, random_());
  }

  // Down to the few lowest bits, where the expansion is hundreds of digits long.
  double Subnormal() {
    const uint64_t fraction = random_() >> Between(12, 63);
    return FromBits(0, fraction | 1);
  }

  // The double nearest to one to three digits times a power of ten, and its neighbours: long
  // runs of zeros or nines after the first digits, as 0.1 and 0.3 have.
  double NearShortDecimal() {
    const uint64_t digits = 1 + Below(999);
    const int exponent = Between(-321, 305);
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    return Neighbour(std::strtod(text.c_str(), nullptr));
  }

  // Sixteen digits ending in 5 below 2^53, so exact, scaled by a power of two: exactly halfway
  // between two 15-digit decimals, or with a short expansion ending in 5.
  double HalfwayLooking() {
    const auto fifteen = static_cast<double>(100'000'000'000'000 + Below(800'000'000'000'000));
    return std::ldexp(fifteen * 10 + 5, Between(-40, 40));
  }

  double NearPowerOfTen() {
    const std::string text = "1e" + std::to_string(Between(-323, 308));
    return Neighbour(std::strtod(text.c_str(), nullptr));
  }

  double Neighbour(double value) {
    switch (Below(3)) {
      case 0:
        return std::nextafter(value, 0.0);
      case 1:
        return value;
      default:
        return std::nextafter(value, HUGE_VAL);
    }
  }

  std::mt19937_64 random_;
};

constexpr int kSampleSize = 20'000;
constexpr uint64_t kSeed = 20260312;
constexpr int kLongestPrefix = 40;

// Each double with the number of digits asked of it, every count from 1 to 40 in turn.
struct Sampled {
  double magnitude;
  int count;
};

std::vector<Sampled> Sample() {
  using Limits = std::numeric_limits<double>;
  std::vector<Sampled> sample = {{Limits::denorm_min(), kLongestPrefix},
                                 {Limits::min(), kLongestPrefix},
                                 {std::nextafter(Limits::min(), 0.0), kLongestPrefix},
                                 {Limits::max(), kLongestPrefix},
                                 {999999999999999.5, kLongestPrefix}};
  sample.reserve(sample.size() + kSampleSize);
  HardDoubles doubles(kSeed);
  for (int i = 0; i < kSampleSize; ++i) {
    const double magnitude = doubles.Next();
    sample.push_back({magnitude, 1 + i % kLongestPrefix});
  }
  return sample;
}

// The double's value computed apart from the code under test, through frexp.
exact::Value ExactValueOf(double magnitude) {
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  return exact::Binary(static_cast<uint64_t>(std::ldexp(fraction, 53)), int64_t{exponent} - 53);
}

// Whether 0.digits * 10^exponent <= magnitude < that plus one unit of the last digit.
bool BracketsExactly(const LeadingDigits& d, double magnitude) {
  if (d.digits.empty() || d.digits[0] == '0') return false;
  const auto scale = int64_t{d.exponent} - static_cast<int64_t>(d.digits.size());
  const exact::Value low = exact::Decimal(d.digits, scale);
  const exact::Value high{exact::PlusOne(exact::FromDigits(d.digits)), scale, scale};
  const exact::Value value = ExactValueOf(magnitude);
  return exact::Compare(low, value) <= 0 && exact::Compare(value, high) < 0;
}

TEST(ExactDigitsPropertyTest, EveryPrefixLiesWithinOneUnitBelowTheValue) {
  int failures = 0;
  const std::vector<Sampled> sample = Sample();
  for (const Sampled& s : sample) {
    const LeadingDigits d = ExactLeadingDigits(s.magnitude, s.count);
    const bool holds =
        static_cast<int>(d.digits.size()) == s.count && BracketsExactly(d, s.magnitude);
    if (!holds && ++failures <= 10) {
      ADD_FAILURE() << s.magnitude << ": " << d.digits << "E" << d.exponent;
    }
  }
  EXPECT_EQ(failures, 0);
  std::cout << "[ sample   ] " << sample.size() << " doubles bracketed exactly, " << failures
            << " wrong\n";
}

#if defined(__cpp_lib_to_chars)
// The standard library's digits with more precision than any double has, so none is rounded.
LeadingDigits StandardLibraryDigits(double magnitude, int count) {
  constexpr int kEveryDigit = 770;
  std::array<char, kEveryDigit + 16> buffer{};
  const std::to_chars_result written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                    std::chars_format::scientific, kEveryDigit);
  const std::string text(buffer.data(), written.ptr);
  const size_t e_position = text.find('e');
  const std::string digits = text.substr(0, 1) + text.substr(2, e_position - 2);
  return {digits.substr(0, static_cast<size_t>(count)), std::stoi(text.substr(e_position + 1)) + 1};
}
#endif

TEST(ExactDigitsPropertyTest, AgreesWithTheStandardLibrarysExactScientificDigits) {
#if defined(__cpp_lib_to_chars)
  int failures = 0;
  const std::vector<Sampled> sample = Sample();
  for (const Sampled& s : sample) {
    const LeadingDigits ours = ExactLeadingDigits(s.magnitude, s.count);
    const LeadingDigits theirs = StandardLibraryDigits(s.magnitude, s.count);
    if ((ours.digits != theirs.digits || ours.exponent != theirs.exponent) && ++failures <= 10) {
      ADD_FAILURE() << s.magnitude << ": " << ours.digits << "E" << ours.exponent << " against "
                    << theirs.digits << "E" << theirs.exponent;
    }
  }
  EXPECT_EQ(failures, 0);
  std::cout << "[ sample   ] " << sample.size() << " doubles compared with std::to_chars, "
            << failures << " differ\n";
#else
  GTEST_SKIP() << "this C++ library has no std::to_chars for doubles with a precision";
#endif
}

}  // namespace
}  // namespace zolt
