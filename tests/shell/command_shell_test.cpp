/*
 * Drives a CommandShell by clicks against a scripted platform and checks what a command leaves
 * behind: pane lines, messages, drawings, and reports finished and spoken. Click returns once the
 * command is done, so the tests queue the answers first and look at the results afterwards. Clicks
 * that arrive while a command runs are played from the demo's pauses, through the platform's
 * ProcessMessages hook.
 */
#include "shell/command_shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

constexpr Point kOrigin{300, 200};

class CommandShellTest : public ::testing::Test {
 protected:
  // The demo's numbers as drawn, in order.
  std::vector<std::string> DrawnNumbers() const {
    // Reads all_drawings because Repaint empties the platform's other list, drawings.
    std::vector<std::string> numbers;
    for (const auto& drawing : platform_.all_drawings) numbers.push_back(drawing.text);
    return numbers;
  }

  // Runs `during` once, in the demo's first pause.
  void InFirstPause(const std::function<void()>& during) {
    platform_.on_process_messages = [this, during] {
      // The flag is set before `during` runs, so a pause reached from inside it does not start it
      // again. The lambda keeps its own copy of `during`, while locals that `during` refers to
      // must live until the click on the demo returns.
      if (!std::exchange(paused_, true)) during();
    };
  }

  ScriptedPlatform platform_;
  bool paused_ = false;
  // Must come after platform_: members are initialised in the order they are declared, and the
  // shell is given that platform.
  CommandShell shell_{platform_, [] { return kOrigin; }};
};

TEST_F(CommandShellTest, ACommandRunsToItsReportWhichIsFinishedAndSpokenOnce) {
  platform_.Answer("10");
  shell_.Click(Command::kSum);
  // Index 3 because a spacer, the heading and another spacer come first. at() throws if the report
  // is shorter.
  EXPECT_EQ(platform_.pane.lines.at(3), "  1 + 2 + ... + 10 = 55");
  EXPECT_EQ(platform_.reports_done, 1);
  EXPECT_EQ(
      platform_.reports_said,
      std::vector<std::string>{"Rekursive Summe der ersten 10 Zahlen. 1 + 2 + ... + 10 = 55"});
  EXPECT_TRUE(platform_.messages.empty());
  EXPECT_EQ(shell_.RunningCommands(), 0);
}

TEST_F(CommandShellTest, AFailureThatEscapesIsShownInAMessageAndTheReportStillFinished) {
  // The first spacer takes 2 with its line break, so the heading no longer fits and PaneFull ends
  // the command.
  platform_.pane.capacity = 3;
  platform_.Answer("10");
  shell_.Click(Command::kSum);
  EXPECT_EQ(platform_.messages, std::vector<std::string>{"Das Ausgabefeld ist voll."});
  EXPECT_EQ(platform_.reports_done, 1);
  // Only the spacer line fitted, and a line the pane refused is not said.
  EXPECT_TRUE(platform_.reports_said.empty());
  EXPECT_EQ(shell_.RunningCommands(), 0);
}

TEST_F(CommandShellTest, EndeWhenIdleEndsAtOnce) {
  shell_.Click(Command::kEnd);
  EXPECT_EQ(platform_.quits, 1);
  EXPECT_TRUE(shell_.End());
  EXPECT_EQ(platform_.reports_done, 0);
}

TEST_F(CommandShellTest, EndeInADemoPauseKeepsTheWindowUntilTheDemoHasDrawnItsWayBack) {
  platform_.Answer("2");
  // Starts as the wrong answer, so the test also fails if the pause never comes.
  bool window_may_close_in_pause = true;
  InFirstPause([&] {
    shell_.Click(Command::kEnd);
    window_may_close_in_pause = shell_.End();
    // Clicked after the end was asked for: its prompt closes at once, cancelled.
    shell_.Click(Command::kSum);
  });
  shell_.Click(Command::kDemo);
  EXPECT_FALSE(window_may_close_in_pause);
  EXPECT_GE(platform_.quits, 1);
  // Depth 2 counts down to 0 and back up; the second half was drawn after the end had been asked
  // for.
  EXPECT_EQ(DrawnNumbers(), (std::vector<std::string>{"2", "1", "0", "0", "1", "2"}));
  // The only answer, "2", went to the demo. The sum's cancelled prompt falls back to 10, and the
  // sum still runs to its report.
  EXPECT_EQ(platform_.pane.lines.at(3), "  1 + 2 + ... + 10 = 55");
  EXPECT_TRUE(shell_.End());
}

TEST_F(CommandShellTest, ANestedCommandThatFailsInAPauseLeavesTheDemoToFinish) {
  platform_.Answer("1");
  int running_in_pause = 0;
  InFirstPause([&] {
    // Lowered only now, inside the pause, so that the product is the command that meets the full
    // pane.
    platform_.pane.capacity = 3;
    platform_.Answer("5");
    shell_.Click(Command::kProduct);
    // The failed product must already be off the count, which leaves the demo alone: 1, not 2 or
    // 0.
    running_in_pause = shell_.RunningCommands();
  });
  shell_.Click(Command::kDemo);
  EXPECT_EQ(running_in_pause, 1);
  EXPECT_EQ(platform_.messages, std::vector<std::string>{"Das Ausgabefeld ist voll."});
  EXPECT_EQ(DrawnNumbers(), (std::vector<std::string>{"1", "0", "0", "1"}));
  // One for the failed product and one for the demo around it.
  EXPECT_EQ(platform_.reports_done, 2);
  EXPECT_EQ(shell_.RunningCommands(), 0);
}

TEST_F(CommandShellTest, AListingReachesThePaneInOneWriteBeforeItIsSpoken) {
  platform_.Answer("8");
  shell_.Click(Command::kPermutations);
  // 8! = 40320 permutations and the three lines above them: spacer, heading, spacer.
  EXPECT_EQ(platform_.pane.lines.size(), 40323);
  EXPECT_EQ(platform_.pane.writes, 1);
  EXPECT_EQ(platform_.reports_said,
            std::vector<std::string>{"Permutationen von 8 Elementen = 40320. 40320 Zeilen"});
}

TEST_F(CommandShellTest, TheDemoStartsFromTheOriginItIsGiven) {
  platform_.Answer("0");
  shell_.Click(Command::kDemo);
  // An assertion that stops the test, since front() on an empty list is undefined.
  ASSERT_FALSE(platform_.all_drawings.empty());
  EXPECT_EQ(platform_.all_drawings.front().x, kOrigin.x);
  EXPECT_EQ(platform_.all_drawings.front().y, kOrigin.y);
}

}  // namespace
}  // namespace zolt
