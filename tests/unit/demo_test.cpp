/*
 * Checks the recursion demo, which draws its level numbers on the way into a recursion and again
 * on the way out, with pauses between. DemoCommand clears the window, asks for a depth and hands
 * it to DrawRecursion, whose pauses come from Delay. Delay keeps processing events while it waits,
 * so other commands can run in the middle of a recursion, and the last tests do just that. Time
 * comes from the scripted platform's clock, which moves by tick_step, so no test really waits.
 */
#include "algorithms/demo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "commands/clear_all.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::Drawing;
using testing::ScriptedPlatform;

// Where level 0 is drawn. Level n lies 24 * n to the right of it, 8 * n higher on the way in and 8
// * n lower on the way out: level 3 is at 413, 326 and then at 413, 374.
constexpr Point kOrigin{341, 350};
// The last tick before the 32-bit counter starts again at 0; clocks set a little below it make the
// wrap happen during a test.
constexpr uint32_t kMaxTick = std::numeric_limits<uint32_t>::max();

struct FigureCase {
  int32_t depth;
  std::vector<Drawing> drawings;
};

class DrawRecursionTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(DrawRecursionTest, DrawsEachLevelOnTheWayInAndMirroredOnTheWayOut) {
  ScriptedPlatform platform;
  DrawRecursion(platform, kOrigin, GetParam().depth);
  // all_drawings keeps what a repaint has erased, while drawings holds only what is still visible.
  EXPECT_EQ(platform.all_drawings, GetParam().drawings);
}

// Depth 0 still draws twice, since level 0 appears once on the way in and once on the way out.
INSTANTIATE_TEST_SUITE_P(Depths, DrawRecursionTest,
                         ::testing::Values(FigureCase{0, {{"0", 341, 350}, {"0", 341, 350}}},
                                           FigureCase{3,
                                                      {{"3", 413, 326},
                                                       {"2", 389, 334},
                                                       {"1", 365, 342},
                                                       {"0", 341, 350},
                                                       {"0", 341, 350},
                                                       {"1", 365, 358},
                                                       {"2", 389, 366},
                                                       {"3", 413, 374}}}));

TEST(DrawRecursionTest, EachDrawingSaysItsLevelAndItsWayInWords) {
  ScriptedPlatform platform;
  DrawRecursion(platform, kOrigin, 2);
  EXPECT_EQ(platform.alternatives,
            (std::vector<std::string>{"Aufruf Ebene 2", "Aufruf Ebene 1", "Aufruf Ebene 0",
                                      "Rückkehr Ebene 0", "Rückkehr Ebene 1", "Rückkehr Ebene 2"}));
  EXPECT_EQ(DemoStepText(DemoWay::kIn, 20), "Aufruf Ebene 20");
}

TEST(DrawRecursionTest, DepthTwentyRunsFromTheUpperRightThroughTheTipToTheLowerRight) {
  ScriptedPlatform platform;
  platform.tick_step = 1000;  // one event round per pause keeps the run short
  DrawRecursion(platform, kOrigin, 20);
  const std::vector<Drawing>& drawn = platform.all_drawings;
  // 21 levels, 20 down to 0, each drawn twice. ASSERT stops the test here, as the indexes below
  // need all 42.
  ASSERT_EQ(drawn.size(), 42u);
  EXPECT_EQ(drawn.front(), (Drawing{"20", 821, 190}));
  EXPECT_EQ(drawn[1], (Drawing{"19", 797, 198}));
  EXPECT_EQ(drawn[20], (Drawing{"0", 341, 350}));
  EXPECT_EQ(drawn[21], (Drawing{"0", 341, 350}));
  EXPECT_EQ(drawn[40], (Drawing{"19", 797, 502}));
  EXPECT_EQ(drawn.back(), (Drawing{"20", 821, 510}));
  // Drawings i and 41 - i belong to the same level, mirrored about y = 350: level 20 is at 190 and
  // 510, both 160 away. The loop ends at i = 20, so the unsigned 20 - i can't drop below zero.
  for (size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(drawn[i].text, std::to_string(20 - i));
    EXPECT_EQ(drawn[41 - i].text, drawn[i].text);
    EXPECT_EQ(drawn[41 - i].x, drawn[i].x);
    EXPECT_EQ(drawn[41 - i].y - 350, 350 - drawn[i].y);
  }
}

struct TimingCase {
  int32_t depth;
  uint32_t clock;
};

void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << "depth " << c.depth << " from tick " << c.clock;
}

class DrawRecursionTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(DrawRecursionTimingTest, PausesMoreThan400MsBetweenDrawingsAnd800AroundTheTip) {
  ScriptedPlatform platform;
  platform.clock = GetParam().clock;
  const int32_t depth = GetParam().depth;
  DrawRecursion(platform, kOrigin, depth);
  const std::vector<Drawing>& drawn = platform.all_drawings;
  ASSERT_EQ(drawn.size(), 2u * static_cast<size_t>(depth + 1));
  for (size_t i = 1; i < drawn.size(); ++i) {
    // The ticks are unsigned, so the difference stays right when the counter wraps between two
    // drawings.
    EXPECT_GT(drawn[i].tick - drawn[i - 1].tick, 400u) << "drawing " << i;
  }
  // Index depth is level 0 on the way in and depth + 1 is level 0 on the way out; the gap between
  // them has to exceed two ordinary pauses.
  const auto tip = static_cast<size_t>(depth);
  EXPECT_GT(drawn[tip + 1].tick - drawn[tip].tick, 800u);
}

// The late clocks wrap during the run. Depth 3 has six gaps above 400 and one above 800, so it
// takes over 3200 ticks with only 1000 left before the wrap.
INSTANTIATE_TEST_SUITE_P(Clocks, DrawRecursionTimingTest,
                         ::testing::Values(TimingCase{0, 0}, TimingCase{3, 0},
                                           TimingCase{0, kMaxTick - 500},
                                           TimingCase{3, kMaxTick - 1000}));

struct DelayCase {
  const char* name;
  uint32_t clock;
  // How far the clock moves from one of Delay's readings to the next.
  uint32_t tick_step;
  int32_t ms;
  int events;  // rounds of event processing until more than ms have passed
};

void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class DelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayTest, ProcessesEventsUntilMoreThanMsHavePassed) {
  const DelayCase& c = GetParam();
  ScriptedPlatform platform;
  platform.clock = c.clock;
  platform.tick_step = c.tick_step;
  Delay(platform, c.ms);
  EXPECT_EQ(platform.events_processed, c.events);
}

// The pause must be exceeded, not just reached: with steps of 100, four rounds give 400 and a
// fifth is needed. The -5 must not be compared as unsigned, where it would be 4294967291 and the
// loop would run for billions of rounds. From 0x7fffff00 the clock passes 0x80000000 after 256
// ticks, so elapsed time has to come from unsigned subtraction, not from comparing signed
// readings.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayTest,
    ::testing::Values(DelayCase{"ZeroStillProcessesOnce", 0, 1, 0, 1},
                      DelayCase{"NegativeProcessesOnce", 0, 1, -5, 1},
                      DelayCase{"WaitsBeyondTheFullPause", 0, 1, 400, 401},
                      DelayCase{"CoarseClock", 0, 100, 400, 5},
                      DelayCase{"OneCoarseTickIsEnough", 0, 500, 400, 1},
                      DelayCase{"CounterWrapsDuringThePause", kMaxTick - 50, 10, 400, 41},
                      DelayCase{"CounterWrapsAtTheFirstReading", kMaxTick, 1, 400, 401},
                      DelayCase{"CounterPassesTheSignedLimit", 0x7fffff00u, 1, 400, 401}));

// Records the order of the calls that Delay makes.
class CallLog : public ScriptedPlatform {
 public:
  void ProcessMessages() override {
    // Each override logs its letter and then calls the base class, which still has to do the
    // scripted work, or the clock would stand still and Delay wouldn't end.
    calls += 'P';
    ScriptedPlatform::ProcessMessages();
  }
  uint32_t TickCount() override {
    calls += 'T';
    return ScriptedPlatform::TickCount();
  }

  std::string calls;
};

TEST(DelayTest, DoesNothingButProcessEventsBetweenTwoReadings) {
  CallLog platform;
  platform.tick_step = 2;
  Delay(platform, 5);
  // The first T is the starting time, then each round is P and T. Elapsed time is 2, 4 and 6, and
  // only 6 is more than 5, so there are three rounds.
  EXPECT_EQ(platform.calls, "TPTPTPT");
}

// Notes what the window looked like when the depth prompt opened.
class PromptWatch : public ScriptedPlatform {
 public:
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override {
    // The state is copied before the answer is handed back, because the command goes on to draw
    // afterwards.
    repaints_at_prompt = repaints;
    pane_hidden_and_empty_at_prompt = !pane.visible && pane.lines.empty();
    return ScriptedPlatform::InputBox(caption, prompt, default_text);
  }

  // Starts at -1 so that a prompt that never opened can't be mistaken for one opened after zero
  // repaints.
  int repaints_at_prompt = -1;
  bool pane_hidden_and_empty_at_prompt = false;
};

TEST(DemoCommandTest, ErasesTheWindowTwiceThenAsksForTheDepth) {
  PromptWatch platform;
  platform.tick_step = 1000;
  platform.pane.visible = true;
  platform.pane.lines = {"earlier"};
  platform.Answer("0");
  DemoCommand(platform, kOrigin);
  EXPECT_EQ(platform.repaints_at_prompt, 2);
  EXPECT_TRUE(platform.pane_hidden_and_empty_at_prompt);
  EXPECT_EQ(platform.prompts,
            (std::vector<testing::RecordedPrompt>{
                {"Rekursions-Tiefe (0..20)",
                 "Demo für rekursiven Stackaufbau\rund rekursiven Stackabbau ........\r", "10"}}));
  // Still two, as at the prompt: drawing the recursion causes no further repaint.
  EXPECT_EQ(platform.repaints, 2);
  EXPECT_FALSE(platform.pane.visible);
  EXPECT_TRUE(platform.messages.empty());
}

struct DepthCase {
  const char* name;
  std::optional<std::string> typed;  // empty: the prompt is cancelled
  int32_t depth;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class DemoDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DemoDepthTest, DrawsFromTheAcceptedDepthOrFromTen) {
  const DepthCase& c = GetParam();
  ScriptedPlatform platform;
  platform.tick_step = 1000;
  platform.Respond(c.typed);
  DemoCommand(platform, kOrigin);
  ASSERT_EQ(platform.drawings.size(), 2u * static_cast<size_t>(c.depth + 1));
  // For depth 20 the first drawing is at 341 + 480 = 821 and 350 - 160 = 190.
  EXPECT_EQ(platform.drawings.front(),
            (Drawing{std::to_string(c.depth), 341 + 24 * c.depth, 350 - 8 * c.depth}));
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.pane.lines.empty());
}

// Depths outside 0 to 20 aren't moved to the nearest limit: 21 and -1 both give 10, the same as
// unreadable text or a cancelled prompt.
INSTANTIATE_TEST_SUITE_P(Answers, DemoDepthTest,
                         ::testing::Values(DepthCase{"Zero", "0", 0}, DepthCase{"Twenty", "20", 20},
                                           DepthCase{"Hex", "$5", 5},
                                           DepthCase{"TwentyOne", "21", 10},
                                           DepthCase{"MinusOne", "-1", 10},
                                           DepthCase{"NotANumber", "abc", 10},
                                           DepthCase{"Cancelled", std::nullopt, 10}));

TEST(DemoPauseTest, ClearDuringAPauseErasesWhatWasDrawnAndTheRestStillAppears) {
  ScriptedPlatform platform;
  platform.tick_step = 1000;
  platform.on_process_messages = [&] {
    // Runs inside Delay, once level 1 and level 0 have been drawn on the way in. The check on
    // repaints limits it to one clear, as the count of drawings can stay at 2 for several rounds.
    if (platform.all_drawings.size() == 2 && platform.repaints == 0) ClearAll(platform);
  };
  DrawRecursion(platform, kOrigin, 1);
  EXPECT_EQ(platform.all_drawings.size(), 4u);
  EXPECT_EQ(platform.drawings, (std::vector<Drawing>{{"0", 341, 350}, {"1", 365, 358}}));
}

TEST(DemoPauseTest, ASecondDemoInAPauseRunsItsWholeRecursionThenTheFirstResumes) {
  ScriptedPlatform platform;
  platform.tick_step = 1000;
  bool nested = false;
  platform.on_process_messages = [&] {
    if (nested) return;
    // Set before DemoCommand starts, because the nested demo's own pauses call this hook again and
    // would otherwise start demo after demo without end.
    nested = true;
    platform.Answer("0");
    DemoCommand(platform, kOrigin);
  };
  DrawRecursion(platform, kOrigin, 1);
  // The outer "1" comes first, then both zeros of the nested depth 0 demo, and only then the outer
  // recursion's two zeros and its closing "1".
  EXPECT_EQ(platform.all_drawings, (std::vector<Drawing>{{"1", 365, 342},
                                                         {"0", 341, 350},
                                                         {"0", 341, 350},
                                                         {"0", 341, 350},
                                                         {"0", 341, 350},
                                                         {"1", 365, 358}}));
  EXPECT_EQ(platform.drawings.size(), 5u);  // the first "1" went with the nested repaint
}

}  // namespace
}  // namespace zolt
