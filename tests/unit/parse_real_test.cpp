#include "commands/parse_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "commands/failures.h"

namespace zolt {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct RealCase {
  std::string text;
  std::optional<long double> expected;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ParseRealTest, ReadsTheValueCorrectlyRoundedOrFails) {
  const RealCase& c = GetParam();
  const std::optional<long double> value = ParseReal(c.text);
  ASSERT_EQ(value.has_value(), c.expected.has_value());
  if (!value) return;
  EXPECT_EQ(*value, *c.expected);
  EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ParseRealTest,
    ::testing::Values(RealCase{"2.5", 2.5L}, RealCase{"1e3", 1000.0L}, RealCase{" -3", -3.0L},
                      RealCase{"+4", 4.0L}, RealCase{".5", 0.5L}, RealCase{"5.", 5.0L},
                      RealCase{"-.5", -0.5L}, RealCase{".", 0.0L}, RealCase{"-.", -0.0L},
                      RealCase{"e5", 0.0L}, RealCase{"E-5", 0.0L}, RealCase{"1E+2", 100.0L},
                      RealCase{"12.5e-1", 1.25L}, RealCase{"0.1", 0.1L},
                      RealCase{"3.14159265358979323846", 3.14159265358979323846L},
                      RealCase{"1e400", 1e400L}, RealCase{"-1e-300", -1e-300L},
                      RealCase{"1.18e4932", 1.18e4932L}));

INSTANTIATE_TEST_SUITE_P(
    ExponentLimits, ParseRealTest,
    ::testing::Values(RealCase{"1e5120", kInf}, RealCase{"0e5120", kInf}, RealCase{"e5120", kInf},
                      RealCase{"-1e5120", -kInf}, RealCase{"1.5e5121", kInf},
                      RealCase{"1e-5120", 0.0L}, RealCase{"-1e-5120", -0.0L},
                      RealCase{"12345e-5116", 0.0L}, RealCase{"1e99999999999", kInf},
                      RealCase{"1e-99999999999", 0.0L},
                      RealCase{"1e99999999999999999999999999", kInf}, RealCase{"1e-4960", 0.0L}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseRealTest,
    ::testing::Values(RealCase{"", std::nullopt}, RealCase{"   ", std::nullopt},
                      RealCase{"2,5", std::nullopt}, RealCase{"3 ", std::nullopt},
                      RealCase{"-", std::nullopt}, RealCase{"+", std::nullopt},
                      RealCase{"1e", std::nullopt}, RealCase{"1e+", std::nullopt},
                      RealCase{"1.5.2", std::nullopt}, RealCase{"- 1", std::nullopt},
                      RealCase{"abc", std::nullopt}, RealCase{"inf", std::nullopt},
                      RealCase{"nan", std::nullopt}, RealCase{"0x10", std::nullopt},
                      RealCase{"1e5.0", std::nullopt}, RealCase{"\t1", std::nullopt},
                      RealCase{"1\xc3\xbc", std::nullopt}));

TEST(ParseRealLimitsTest, ValueTooSmallForTheExtendedFormatBecomesSubnormal) {
  const std::optional<long double> value = ParseReal("1e-4940");
  ASSERT_TRUE(value.has_value());
  EXPECT_GT(*value, 0.0L);
  EXPECT_LT(*value, std::numeric_limits<long double>::min());
}

TEST(ParseRealLimitsTest, ValueBeyondTheExtendedFormatRaisesOverflow) {
  for (const char* text : {"1e5000", "-1.2e4932", "15e5118", "100000e4930"}) {
    EXPECT_THROW(ParseReal(text), FloatOverflow) << text;
  }
}

}  // namespace
}  // namespace zolt
