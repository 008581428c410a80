/*
 * Checks the frame that commands run in, against a scripted platform that supplies prompt answers
 * and records what is shown. Constructing a CommandRun empties the output pane, Guarded turns
 * whatever the algorithm throws into one message and a false result, and Report shows the pane and
 * fills it. The Ask overloads turn a prompt's text into an integer, a real or a plain string.
 * ClearAll wipes both drawings and pane.
 */
#include "commands/command_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/clear_all.h"
#include "commands/failures.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

TEST(CommandRunTest, ClearsThePaneWithoutChangingItsVisibilityOrRepainting) {
  // Both starting states are needed: with one alone, a constructor that always hid or always
  // showed the pane could pass.
  for (const bool visible : {false, true}) {
    ScriptedPlatform platform;
    platform.pane.visible = visible;
    platform.pane.lines = {"a", "b"};
    CommandRun run(platform);
    // The run is still alive here, so it is the constructor that empties the pane, not the
    // destructor.
    EXPECT_TRUE(platform.pane.lines.empty());
    EXPECT_EQ(platform.pane.visible, visible);
    EXPECT_EQ(platform.repaints, 0);
  }
}

TEST(CommandRunTest, ReportShowsThePaneThenAddsTheLinesInOrder) {
  ScriptedPlatform platform;
  CommandRun run(platform);
  run.Report({" ", "  x", " "});
  EXPECT_TRUE(platform.pane.visible);
  EXPECT_EQ(platform.pane.lines, (std::vector<std::string>{" ", "  x", " "}));
}

struct IntegerAnswerCase {
  // Also the answer when the prompt is cancelled, and then it passes the same parsing and range
  // check as typed text.
  std::string default_text;
  std::optional<std::string> typed;  // empty: the prompt is cancelled
  int32_t expected;
};

class IntegerPromptTest : public ::testing::TestWithParam<IntegerAnswerCase> {};

TEST_P(IntegerPromptTest, RepairsAnswersOutsideTheRangeWithTheFallback) {
  const IntegerAnswerCase& c = GetParam();
  ScriptedPlatform platform;
  platform.Respond(c.typed);
  // The numbers are the lowest and highest accepted value and the fallback: -5 and 20 pass, -6 and
  // 21 become 7.
  EXPECT_EQ(Ask(platform, IntegerRow{"Titel", "Frage", c.default_text, -5, 20, 7}), c.expected);
  ASSERT_EQ(platform.prompts.size(), 1u);
  EXPECT_EQ(platform.prompts[0].default_text, c.default_text);
}

// A dollar sign marks hexadecimal, so "$14" is 20 and just fits. Cancelling returns the default
// "3" as 3, but the default "99" is out of range and gives 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerPromptTest,
    ::testing::Values(IntegerAnswerCase{"3", "-5", -5}, IntegerAnswerCase{"3", "20", 20},
                      IntegerAnswerCase{"3", "-6", 7}, IntegerAnswerCase{"3", "21", 7},
                      IntegerAnswerCase{"3", "", 7}, IntegerAnswerCase{"3", "$14", 20},
                      IntegerAnswerCase{"3", std::nullopt, 3},
                      IntegerAnswerCase{"$A", std::nullopt, 10},
                      IntegerAnswerCase{"99", std::nullopt, 7},
                      IntegerAnswerCase{"abc", std::nullopt, 7}));

TEST(RealPromptTest, CancelledPromptParsesItsDefaultAndRepairsWithTheFallback) {
  ScriptedPlatform platform;
  platform.Cancel();
  platform.Cancel();
  EXPECT_EQ(Ask(platform, RealRow{"T", "P", "2.5", 9.0}), 2.5);
  // A comma is no decimal separator here, so "2,5" doesn't parse and the fallback 9.0 is returned.
  EXPECT_EQ(Ask(platform, RealRow{"T", "P", "2,5", 9.0}), 9.0);
}

TEST(RealPromptTest, AFiniteValueBeyondTheDoubleRangeFailsWhenStored) {
  ScriptedPlatform platform;
  platform.Answer("1.797693134862316e308");
  // The typed number lies above the largest double, 1.7976931348623157e308. Unlike unparsable text
  // it isn't replaced by the fallback 2.0; the exception leaves Ask.
  EXPECT_THROW(Ask(platform, RealRow{"T", "P", "2", 2.0}), FloatOverflow);
  platform.Answer("1.7976931348623157e308");
  EXPECT_EQ(Ask(platform, RealRow{"T", "P", "2", 2.0}), 1.7976931348623157e308);
}

TEST(TextPromptTest, ReturnsTheTextAsTypedOrTheDefaultWhenCancelled) {
  ScriptedPlatform platform;
  // Scripted responses are used up in order: the first Ask gets the typed text, the second the
  // cancellation.
  platform.Answer("  ff ");
  platform.Cancel();
  EXPECT_EQ(Ask(platform, TextRow{"T", "P", "0111"}), "  ff ");
  EXPECT_EQ(Ask(platform, TextRow{"T", "P", "0111"}), "0111");
}

struct FailureCase {
  const char* name;
  std::function<void()> raise;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class GuardTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GuardTest, CatchesEveryFailureAndShowsTheGuardMessageOnce) {
  ScriptedPlatform platform;
  CommandRun run(platform);
  EXPECT_FALSE(run.Guarded(GetParam().raise));
  EXPECT_EQ(platform.messages, std::vector<std::string>{" Fehler-Abbruch "});
}

// The thrown 42 doesn't derive from std::exception, so a handler for that class alone would let it
// through.
INSTANTIATE_TEST_SUITE_P(
    Failures, GuardTest,
    ::testing::Values(FailureCase{"RealOverflow", [] { throw FloatOverflow(); }},
                      FailureCase{"FullPane", [] { throw PaneFull(); }},
                      FailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }},
                      FailureCase{"RuntimeError", [] { throw std::runtime_error("x"); }},
                      FailureCase{"NotAnException", [] { throw 42; }}));

TEST(GuardTest, ASucceedingAlgorithmShowsNoMessage) {
  ScriptedPlatform platform;
  CommandRun run(platform);
  bool ran = false;
  EXPECT_TRUE(run.Guarded([&] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(platform.messages.empty());
}

TEST(ClearAllTest, RepaintsThenHidesAndEmptiesThePane) {
  ScriptedPlatform platform;
  platform.pane.visible = true;
  platform.pane.lines = {"x"};
  // Something has to be drawn first, or the empty list of drawings below would prove nothing about
  // the repaint.
  platform.TextOut(1, 2, "3", "drei");
  ClearAll(platform);
  EXPECT_EQ(platform.repaints, 1);
  EXPECT_TRUE(platform.drawings.empty());
  EXPECT_FALSE(platform.pane.visible);
  EXPECT_TRUE(platform.pane.lines.empty());
}

}  // namespace
}  // namespace zolt
