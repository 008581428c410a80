/*
 * Checks the two commands that convert whole numbers to and from another base, using a scripted
 * desktop. One parameterised test serves both directions: each row gives two answers and the full
 * five-line report expected from them. Two further tests pin the wording and order of the prompts,
 * including a caption that depends on the base just entered.
 */
#include "algorithms/base_conversion_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::RecordedPrompt;
using testing::ScriptedPlatform;

using Command = void (*)(Platform&);

// A cancelled prompt and an empty answer are different things here: for the digits, a cancelled
// prompt yields the default "0111", while "" stays an empty number with the value 0.
struct ConversionCase {
  const char* name;
  Command command;
  std::optional<std::string> base;    // empty: the prompt is cancelled
  std::optional<std::string> number;  // the second answer, likewise
  std::vector<std::string> lines;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

// Takes the base and number the command settles on, which differ from the answers when those are
// refused.
std::vector<std::string> KonvertReport(const std::string& base, const std::string& z,
                                       const std::string& digits) {
  return {" ", "  Systembasis = " + base, "  Gegebene Dezimalzahl = " + z,
          "  Konvertierte Zahl = " + digits, " "};
}

std::vector<std::string> RekonvertReport(const std::string& base, const std::string& digits,
                                         const std::string& value) {
  return {" ", "  Systembasis = " + base, "  Gegebene Zahl = " + digits, "  Dezimalzahl = " + value,
          " "};
}

class ConversionReportTest : public ::testing::TestWithParam<ConversionCase> {};

// The answers are queued base first, in the order the commands ask for them. The pane starts with
// an old line, so the exact comparison also proves that it was cleared.
TEST_P(ConversionReportTest, ShowsThePaneWithTheFiveReportLines) {
  const ConversionCase& c = GetParam();
  ScriptedPlatform platform;
  platform.pane.lines = {"left over from an earlier command"};
  platform.Respond(c.base);
  platform.Respond(c.number);

  c.command(platform);

  EXPECT_EQ(platform.pane.lines, c.lines);
  EXPECT_TRUE(platform.pane.visible);
  EXPECT_TRUE(platform.messages.empty());
}

// Binds the row to one command, so the same test body serves both tables. The arguments are taken
// by value and moved into the row.
ConversionCase Konvert(const char* name, std::optional<std::string> base,
                       std::optional<std::string> z, std::vector<std::string> lines) {
  return {name, ToBaseCommand, std::move(base), std::move(z), std::move(lines)};
}

ConversionCase Rekonvert(const char* name, std::optional<std::string> base,
                         std::optional<std::string> digits, std::vector<std::string> lines) {
  return {name, FromBaseCommand, std::move(base), std::move(digits), std::move(lines)};
}

// Nonzero results carry a leading 0: 7 is 111 in base 2 and is shown as "0111", while zero is a
// lone "0". Digits above 9 are letters, so 34 in base 35 is Y. A refused base becomes 2. A refused
// number becomes 10, shown as "01010", not the 7 that a cancelled prompt gives. The largest
// number, 2^31 - 1, has 31 ones after its leading 0.
INSTANTIATE_TEST_SUITE_P(
    Konvert, ConversionReportTest,
    ::testing::Values(Konvert("Defaults", std::nullopt, std::nullopt,
                              KonvertReport("2", "7", "0111")),
                      Konvert("Zero", "2", "0", KonvertReport("2", "0", "0")),
                      Konvert("Hexadecimal", "16", "255", KonvertReport("16", "255", "0FF")),
                      Konvert("HighestDigit", "35", "34", KonvertReport("35", "34", "0Y")),
                      Konvert("BaseItself", "35", "35", KonvertReport("35", "35", "010")),
                      Konvert("Decimal", "10", "1000", KonvertReport("10", "1000", "01000")),
                      Konvert("Base36", "36", "7", KonvertReport("2", "7", "0111")),
                      Konvert("Base1", "1", "7", KonvertReport("2", "7", "0111")),
                      Konvert("BaseNotANumber", "zwei", "7", KonvertReport("2", "7", "0111")),
                      Konvert("Negative", "2", "-5", KonvertReport("2", "10", "01010")),
                      Konvert("NotANumber", "2", "abc", KonvertReport("2", "10", "01010")),
                      Konvert("Largest", "2", "2147483647",
                              KonvertReport("2", "2147483647", "0" + std::string(31, '1'))),
                      Konvert("HexTyped", "$10", "$FF", KonvertReport("16", "255", "0FF"))));

// Blanks and control characters are stripped from the ends and ASCII letters are raised, but other
// bytes stay as typed. A digit is not held to the base, so "9" in base 2 is 9, whereas a character
// that is no digit or letter makes the value 0. Values wrap at 32 bits: FFFFFFFF gives -1, and
// 100000000 in base 16 is 2^32 and gives 0. Some literals are split because a hex escape would
// otherwise swallow the "b" or "7" after it.
INSTANTIATE_TEST_SUITE_P(
    Rekonvert, ConversionReportTest,
    ::testing::Values(
        Rekonvert("Defaults", std::nullopt, std::nullopt, RekonvertReport("2", "0111", "7")),
        Rekonvert("LowerCase", "16", "ff", RekonvertReport("16", "FF", "255")),
        Rekonvert("BlanksAround", "10", "  7 ", RekonvertReport("10", "7", "7")),
        Rekonvert("ControlsAround", "16", "\t\r\n ff\x01\x1f ", RekonvertReport("16", "FF", "255")),
        Rekonvert("DigitTooLargeForTheBase", "2", "9", RekonvertReport("2", "9", "9")),
        Rekonvert("InnerBlank", "10", "1 2", RekonvertReport("10", "1 2", "0")),
        Rekonvert("Sign", "10", "-5", RekonvertReport("10", "-5", "0")),
        Rekonvert("Umlaut", "10", "\xc3\xbc", RekonvertReport("10", "\xc3\xbc", "0")),
        Rekonvert("UmlautKeptAsTyped", "16",
                  "\xc3\xa4"
                  "b",
                  RekonvertReport("16",
                                  "\xc3\xa4"
                                  "B",
                                  "0")),
        Rekonvert("NoBreakSpaceIsNotStripped", "10",
                  " \xc2\xa0"
                  "7",
                  RekonvertReport("10",
                                  "\xc2\xa0"
                                  "7",
                                  "0")),
        Rekonvert("Empty", "10", "", RekonvertReport("10", "", "0")),
        Rekonvert("BlanksOnly", "10", "   ", RekonvertReport("10", "", "0")),
        Rekonvert("WrapsToMinusOne", "16", "FFFFFFFF", RekonvertReport("16", "FFFFFFFF", "-1")),
        Rekonvert("WrapsToZero", "16", "100000000", RekonvertReport("16", "100000000", "0")),
        Rekonvert("Base36", "36", "0111", RekonvertReport("2", "0111", "7")),
        Rekonvert("Base1", "1", "0111", RekonvertReport("2", "0111", "7"))));

// Only the base is answered; the digits prompt is cancelled but still recorded. For "99" and "x"
// the second caption must show 2, so it is built from the base after the fallback and not from the
// typed text.
TEST(FromBaseCommandTest, CaptionsTheDigitsPromptWithTheBaseJustChosen) {
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"16", "16"}, {"35", "35"}, {"99", "2"}, {"x", "2"}}) {
    ScriptedPlatform platform;
    platform.Answer(typed);
    FromBaseCommand(platform);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(platform.prompts, (std::vector<RecordedPrompt>{
                                    {"Zahlen-Rekonvertierung", "Systembasis (2 bis 35)", "2"},
                                    {"Systembasis = " + shown, "Zahl (0 bis ...)", "0111"}}))
        << typed;
  }
}

// With nothing queued both prompts are cancelled, and the second must still appear. Unlike in the
// opposite direction, both share one fixed caption.
TEST(ToBaseCommandTest, AsksForTheBaseThenTheNumber) {
  ScriptedPlatform platform;
  ToBaseCommand(platform);
  EXPECT_EQ(platform.prompts,
            (std::vector<RecordedPrompt>{
                {"Rekursive Zahlen-Konvertierung", "Systembasis (2 bis 35)", "2"},
                {"Rekursive Zahlen-Konvertierung", "Ganze Dezimalzahl (0 bis ...)", "7"}}));
}

}  // namespace
}  // namespace zolt
