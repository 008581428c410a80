/*
 * Runs the sum, product, power and greatest common divisor commands against a scripted desktop and
 * compares what they leave there with exact expectations. Each test queues its answers first,
 * calls the command once, and then reads the pane, prompts and messages. The tables cover normal
 * reports and prompt texts, while the last two tests separate an overflow that ends in a message
 * from one that leaves the command as an exception.
 */
#include "algorithms/arithmetic_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/command_run.h"
#include "commands/failures.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

using Command = void (*)(Platform&);
constexpr std::nullopt_t kCancel = std::nullopt;

// One row of the report table. The answers are queued in order, and a prompt beyond them counts as
// cancelled, so each row lists an answer for every prompt of its command.
struct ReportCase {
  const char* name;
  Command command;
  std::vector<std::optional<std::string>> answers;  // kCancel stands for a cancelled prompt
  std::string separator;
  std::vector<std::string> lines;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ReportCase.
// Failures then show the row's name rather than its raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Here n is the number the command ends up using, not the one typed: a typed "0" is reported with
// "10". The blank lines hold one space, which the exact comparison needs.
std::vector<std::string> SumReport(const std::string& n, const std::string& result) {
  return {" ", "  Rekursive Summe der ersten " + n + " Zahlen", " ",
          "  1 + 2 + ... + " + n + " = " + result, " "};
}

std::vector<std::string> ProductReport(const std::string& n, const std::string& result) {
  return {" ", "  Rekursives Produkt der ersten " + n + " Zahlen", " ",
          "  1 * 2 * ... * " + n + " = " + result, " "};
}

// The heading ends in a blank, which is part of the expected text.
std::vector<std::string> PowerReport(const std::string& equation) {
  return {" ", "  Rekursive Potenzbildung ", " ", "  " + equation, " "};
}

std::vector<std::string> GcdReport(const std::string& equation) {
  return {" ", "  Rekursive GGT-Bildung ", " ", "  " + equation, " "};
}

class ArithmeticReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ArithmeticReportTest, ShowsThePaneWithTheReportLines) {
  const ReportCase& c = GetParam();
  ScriptedPlatform platform;
  platform.separator = c.separator;
  // The old line must be gone from the report, which shows that the command clears the pane before
  // it writes.
  platform.pane.lines = {"left over from an earlier command"};
  for (const std::optional<std::string>& answer : c.answers) platform.Respond(answer);

  c.command(platform);

  EXPECT_EQ(platform.pane.lines, c.lines);
  EXPECT_TRUE(platform.pane.visible);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.repaints, 0);
}

// Answers outside 1 to 1000 and text that is no number fall back to 10, so the sum is 55. "$1F" is
// read as hexadecimal 31, and 31 * 32 / 2 = 496.
INSTANTIATE_TEST_SUITE_P(
    Summe, ArithmeticReportTest,
    ::testing::Values(
        ReportCase{"Typed1000", SumCommand, {"1000"}, ",", SumReport("1000", "500500")},
        ReportCase{"Zero", SumCommand, {"0"}, ",", SumReport("10", "55")},
        ReportCase{"TooLarge", SumCommand, {"1001"}, ",", SumReport("10", "55")},
        ReportCase{"NotANumber", SumCommand, {"abc"}, ",", SumReport("10", "55")},
        ReportCase{"Hex", SumCommand, {"$1F"}, ",", SumReport("31", "496")},
        ReportCase{"Cancelled", SumCommand, {kCancel}, ",", SumReport("10", "55")}));

// Both ends of the range 1 to 10 are accepted. 11 falls back to 10, as a cancelled prompt does,
// and 10! is 3628800.
INSTANTIATE_TEST_SUITE_P(
    Produkt, ArithmeticReportTest,
    ::testing::Values(
        ReportCase{"Ten", ProductCommand, {"10"}, ",", ProductReport("10", "3628800")},
        ReportCase{"One", ProductCommand, {"1"}, ",", ProductReport("1", "1")},
        ReportCase{"Eleven", ProductCommand, {"11"}, ",", ProductReport("10", "3628800")},
        ReportCase{"Cancelled", ProductCommand, {kCancel}, ",", ProductReport("10", "3628800")}));

// Base and exponent fall back separately: "abc" with "2" becomes 2^2 = 4, and "2" with "11"
// becomes 2^3 = 8. The separator changes only the output, so "0.5" is shown as "0,5" while a typed
// "2,5" is refused. Infinite bases pass through to the report without a message. The square of
// 1E-200 would be 1E-400, below the smallest double, and is shown as 0.
INSTANTIATE_TEST_SUITE_P(
    Potenz, ArithmeticReportTest,
    ::testing::Values(
        ReportCase{"Defaults", PowerCommand, {kCancel, kCancel}, ",", PowerReport("2^3 = 8")},
        ReportCase{"NegativeBase", PowerCommand, {"-2", "3"}, ",", PowerReport("-2^3 = -8")},
        ReportCase{"Comma", PowerCommand, {"0.5", "2"}, ",", PowerReport("0,5^2 = 0,25")},
        ReportCase{"Point", PowerCommand, {"0.5", "2"}, ".", PowerReport("0.5^2 = 0.25")},
        ReportCase{"ExponentZero", PowerCommand, {"2", "0"}, ",", PowerReport("2^3 = 8")},
        ReportCase{"ExponentEleven", PowerCommand, {"2", "11"}, ",", PowerReport("2^3 = 8")},
        ReportCase{"BaseNotANumber", PowerCommand, {"abc", "2"}, ",", PowerReport("2^2 = 4")},
        ReportCase{"TypedComma", PowerCommand, {"2,5", "2"}, ",", PowerReport("2^2 = 4")},
        ReportCase{"Infinite", PowerCommand, {"1e5120", "3"}, ",", PowerReport("INF^3 = INF")},
        ReportCase{
            "MinusInfinite", PowerCommand, {"-1e5120", "2"}, ",", PowerReport("-INF^2 = INF")},
        ReportCase{"Tiny", PowerCommand, {"1e-200", "2"}, ",", PowerReport("1E-200^2 = 0")}));

// A negative second number gives the first number back, so (12,-18) yields 12, and (-12,18) yields
// 18 rather than 6. "1.5" is no whole number and falls back to 18. "$FFFFFFFF" fills all 32 bits
// and is read as -1.
INSTANTIATE_TEST_SUITE_P(
    GGT, ArithmeticReportTest,
    ::testing::Values(
        ReportCase{"Defaults", GcdCommand, {kCancel, kCancel}, ",", GcdReport("GGT(12,18) = 6")},
        ReportCase{"Coprime", GcdCommand, {"7", "5"}, ",", GcdReport("GGT(7,5) = 1")},
        ReportCase{"SecondZero", GcdCommand, {"12", "0"}, ",", GcdReport("GGT(12,0) = 12")},
        ReportCase{"FirstZero", GcdCommand, {"0", "18"}, ",", GcdReport("GGT(0,18) = 18")},
        ReportCase{"BothZero", GcdCommand, {"0", "0"}, ",", GcdReport("GGT(0,0) = 0")},
        ReportCase{"SecondNegative", GcdCommand, {"12", "-18"}, ",", GcdReport("GGT(12,-18) = 12")},
        ReportCase{"FirstNegative", GcdCommand, {"-12", "18"}, ",", GcdReport("GGT(-12,18) = 18")},
        ReportCase{"Fallbacks", GcdCommand, {"x", "1.5"}, ",", GcdReport("GGT(12,18) = 6")},
        ReportCase{"Extremes",
                   GcdCommand,
                   {"-2147483648", "$FFFFFFFF"},
                   ",",
                   GcdReport("GGT(-2147483648,-1) = -2147483648")}));

struct PromptCase {
  const char* name;
  Command command;
  std::vector<testing::RecordedPrompt> prompts;
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

class ArithmeticPromptTest : public ::testing::TestWithParam<PromptCase> {};

// Nothing is queued, so each prompt is cancelled and returns its default, which lets the command
// go on to its last prompt. Comparing whole vectors checks the number, order, captions and
// defaults together.
TEST_P(ArithmeticPromptTest, AsksItsPromptsInOrder) {
  ScriptedPlatform platform;
  GetParam().command(platform);
  EXPECT_EQ(platform.prompts, GetParam().prompts);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ArithmeticPromptTest,
    ::testing::Values(PromptCase{"Summe",
                                 SumCommand,
                                 {{"Rekursive Summen-Bildung", "Zahlen von 1 bis 1000", "10"}}},
                      PromptCase{"Produkt",
                                 ProductCommand,
                                 {{"Rekursive Produkt-Bildung", "Zahlen von 1 bis 10", "10"}}},
                      PromptCase{"Potenz",
                                 PowerCommand,
                                 {{"Rekursive Potenzbildung", "Reelle Grundzahl (1 ..10)", "2"},
                                  {"Rekursive Potenzbildung", "Ganze Hochzahl (1 .. 10)", "3"}}},
                      PromptCase{"GGT",
                                 GcdCommand,
                                 {{"Rekursive GGT-Bildung", "Erste ganze Zahl", "12"},
                                  {"Rekursive GGT-Bildung", "Zweite ganze Zahl", "18"}}}));

// The parameter is whether the pane is visible before the command starts.
class PowerGuardTest : public ::testing::TestWithParam<bool> {};

// Both answers fit a double, but 1e300 squared is 1e600, far above the largest double of about
// 1.8e308. The failure therefore comes from the calculation, after both prompts, and is turned
// into a message.
TEST_P(PowerGuardTest, OverflowingPowerShowsTheGuardMessageAndKeepsThePaneVisibility) {
  ScriptedPlatform platform;
  platform.pane.visible = GetParam();
  platform.pane.lines = {"earlier"};
  platform.Answer("1e300");
  platform.Answer("2");

  PowerCommand(platform);

  EXPECT_EQ(platform.messages, std::vector<std::string>{" Fehler-Abbruch "});
  // The pane held "earlier", so it was cleared before the calculation failed.
  EXPECT_TRUE(platform.pane.lines.empty());
  EXPECT_EQ(platform.pane.visible, GetParam());
}

// Both starting states are needed: with one alone, a command that always showed or always hid the
// pane could still pass.
INSTANTIATE_TEST_SUITE_P(Visibility, PowerGuardTest, ::testing::Bool());

// These bases already fail when the first answer is taken, so only one prompt is recorded and no
// message appears. Not every huge base ends this way: 1e5120 in the table above is reported as
// INF.
TEST(PowerUnhandledFailureTest, ABaseBeyondTheDoubleRangeEscapesBeforeTheExponentPrompt) {
  for (const char* base : {"1e400", "-1e400", "1e5000"}) {
    ScriptedPlatform platform;
    platform.Answer(base);
    EXPECT_THROW(PowerCommand(platform), FloatOverflow) << base;
    EXPECT_EQ(platform.prompts.size(), 1u) << base;
    EXPECT_TRUE(platform.messages.empty()) << base;
    EXPECT_TRUE(platform.pane.lines.empty()) << base;
  }
}

}  // namespace
}  // namespace zolt
