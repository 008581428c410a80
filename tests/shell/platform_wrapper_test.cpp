/*
 * Checks that a PlatformWrapper hands each operation to its target with arguments and results
 * unchanged. The test calls the wrapper only and reads the effects from the scripted target, whose
 * settings differ from call to call so that mixed-up arguments would show.
 */
#include "ui/platform_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::Drawing;
using testing::RecordedPrompt;
using testing::ScriptedPlatform;

TEST(PlatformWrapperTest, PassesEveryOperationOnUnchanged) {
  ScriptedPlatform target;
  target.Answer("42");
  target.clock = 7;
  target.separator = ";";
  PlatformWrapper wrapper(target);
  EXPECT_EQ(wrapper.InputBox("a", "b", "c"), "42");
  wrapper.ShowMessage("m");
  wrapper.TextOut(3, 4, "5", "fünf");
  wrapper.ProcessMessages();
  EXPECT_EQ(wrapper.TickCount(), 7u);
  wrapper.ReportDone("r");
  wrapper.Quit();
  EXPECT_EQ(target.prompts, (std::vector<RecordedPrompt>{{"a", "b", "c"}}));
  EXPECT_EQ(target.messages, std::vector<std::string>{"m"});
  EXPECT_EQ(target.drawings, (std::vector<Drawing>{{"5", 3, 4}}));
  EXPECT_EQ(target.alternatives, std::vector<std::string>{"fünf"});
  EXPECT_EQ(target.events_processed, 1);
  EXPECT_EQ(target.reports_said, std::vector<std::string>{"r"});
  EXPECT_EQ(target.quits, 1);
  // Comes after the check of the drawings because it empties that list in the target.
  wrapper.Repaint();
  EXPECT_EQ(target.repaints, 1);
  EXPECT_TRUE(target.drawings.empty());
  EXPECT_EQ(wrapper.DecimalSeparator(), ";");
  // Compares addresses: the wrapper must give out the target's own pane, not a copy or a pane of
  // its own.
  EXPECT_EQ(&wrapper.Pane(), &target.pane);
  EXPECT_EQ(&wrapper.target(), &target);
}

}  // namespace
}  // namespace zolt
