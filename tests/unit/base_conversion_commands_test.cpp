#include "algorithms/base_conversion_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::RecordedPrompt;
using testing::ScriptedPlatform;

struct ConversionCase {
  const char* name;
  std::optional<std::string> base;    // empty: the prompt is cancelled
  std::optional<std::string> number;  // the second answer, likewise
  std::string shown_base;
  std::string shown_number;
  std::string result;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

void Answer(ScriptedPlatform& platform, const std::optional<std::string>& typed) {
  typed ? platform.Answer(*typed) : platform.Cancel();
}

class ToBaseCommandTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ToBaseCommandTest, ReportsTheBaseTheNumberAndItsDigits) {
  const ConversionCase& c = GetParam();
  ScriptedPlatform platform;
  platform.pane.lines = {"left over from an earlier command"};
  Answer(platform, c.base);
  Answer(platform, c.number);

  ToBaseCommand(platform);

  EXPECT_EQ(platform.pane.lines,
            (std::vector<std::string>{" ", "  Systembasis = " + c.shown_base,
                                      "  Gegebene Dezimalzahl = " + c.shown_number,
                                      "  Konvertierte Zahl = " + c.result, " "}));
  EXPECT_TRUE(platform.pane.visible);
  EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Konvert, ToBaseCommandTest,
    ::testing::Values(ConversionCase{"Defaults", std::nullopt, std::nullopt, "2", "7", "0111"},
                      ConversionCase{"Zero", "2", "0", "2", "0", "0"},
                      ConversionCase{"Hexadecimal", "16", "255", "16", "255", "0FF"},
                      ConversionCase{"HighestDigit", "35", "34", "35", "34", "0Y"},
                      ConversionCase{"BaseItself", "35", "35", "35", "35", "010"},
                      ConversionCase{"Decimal", "10", "1000", "10", "1000", "01000"},
                      ConversionCase{"Base36", "36", "7", "2", "7", "0111"},
                      ConversionCase{"Base1", "1", "7", "2", "7", "0111"},
                      ConversionCase{"BaseNotANumber", "zwei", "7", "2", "7", "0111"},
                      ConversionCase{"Negative", "2", "-5", "2", "10", "01010"},
                      ConversionCase{"NotANumber", "2", "abc", "2", "10", "01010"},
                      ConversionCase{"Largest", "2", "2147483647", "2", "2147483647",
                                     "0" + std::string(31, '1')},
                      ConversionCase{"HexTyped", "$10", "$FF", "16", "255", "0FF"}));

class FromBaseCommandTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(FromBaseCommandTest, ReportsTheBaseTheCleanedDigitsAndTheirValue) {
  const ConversionCase& c = GetParam();
  ScriptedPlatform platform;
  platform.pane.lines = {"left over from an earlier command"};
  Answer(platform, c.base);
  Answer(platform, c.number);

  FromBaseCommand(platform);

  EXPECT_EQ(platform.pane.lines, (std::vector<std::string>{" ", "  Systembasis = " + c.shown_base,
                                                           "  Gegebene Zahl = " + c.shown_number,
                                                           "  Dezimalzahl = " + c.result, " "}));
  EXPECT_TRUE(platform.pane.visible);
  EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rekonvert, FromBaseCommandTest,
    ::testing::Values(ConversionCase{"Defaults", std::nullopt, std::nullopt, "2", "0111", "7"},
                      ConversionCase{"LowerCase", "16", "ff", "16", "FF", "255"},
                      ConversionCase{"BlanksAround", "10", "  7 ", "10", "7", "7"},
                      ConversionCase{"ControlsAround", "16", "\t\r\n ff\x01\x1f ", "16", "FF",
                                     "255"},
                      ConversionCase{"DigitTooLargeForTheBase", "2", "9", "2", "9", "9"},
                      ConversionCase{"InnerBlank", "10", "1 2", "10", "1 2", "0"},
                      ConversionCase{"Sign", "10", "-5", "10", "-5", "0"},
                      ConversionCase{"Umlaut", "10", "\xc3\xbc", "10", "\xc3\xbc", "0"},
                      ConversionCase{"UmlautKeptAsTyped", "16",
                                     "\xc3\xa4"
                                     "b",
                                     "16",
                                     "\xc3\xa4"
                                     "B",
                                     "0"},
                      ConversionCase{"NoBreakSpaceIsNotStripped", "10",
                                     " \xc2\xa0"
                                     "7",
                                     "10",
                                     "\xc2\xa0"
                                     "7",
                                     "0"},
                      ConversionCase{"Empty", "10", "", "10", "", "0"},
                      ConversionCase{"BlanksOnly", "10", "   ", "10", "", "0"},
                      ConversionCase{"WrapsToMinusOne", "16", "FFFFFFFF", "16", "FFFFFFFF", "-1"},
                      ConversionCase{"WrapsToZero", "16", "100000000", "16", "100000000", "0"},
                      ConversionCase{"Base36", "36", "0111", "2", "0111", "7"},
                      ConversionCase{"Base1", "1", "0111", "2", "0111", "7"}));

TEST(FromBaseCommandTest, CaptionsTheDigitsPromptWithTheBaseJustChosen) {
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"16", "16"}, {"35", "35"}, {"99", "2"}, {"x", "2"}}) {
    ScriptedPlatform platform;
    platform.Answer(typed);
    FromBaseCommand(platform);
    EXPECT_EQ(platform.prompts, (std::vector<RecordedPrompt>{
                                    {"Zahlen-Rekonvertierung", "Systembasis (2 bis 35)", "2"},
                                    {"Systembasis = " + shown, "Zahl (0 bis ...)", "0111"}}))
        << typed;
  }
}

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
