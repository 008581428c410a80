/*
 * Holds the command table to the Command enum, to the window's controls and to the commands its
 * rows start. The first tests look at the rows alone: position, name, and whether there is
 * something to run. The parameterised test then calls a row's run function directly, without a
 * shell, and recognises the command by the caption of its first prompt.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/window_design.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

TEST(CommandTableTest, EveryControlsCommandHasItsOwnRow) {
  for (const ControlDesign& control : kWindowControls) {
    // RowOf gives the kNone row for a number it does not know, so a control whose command lacked a
    // row would show up here as a mismatch.
    EXPECT_EQ(RowOf(control.command).command, control.command) << control.name;
  }
}

TEST(CommandTableTest, RowsFollowTheEnumWithOneNameEach) {
  std::set<std::string_view> names;
  for (size_t i = 0; i < CommandTable().size(); ++i) {
    const CommandRow& row = CommandTable()[i];
    // A row's index is its enum value. A new command must therefore be put at the same place in
    // the enum and in the table.
    EXPECT_EQ(row.command, static_cast<Command>(i));
    EXPECT_EQ(CommandName(row.command), row.name);
    EXPECT_EQ(row.name.empty(), row.command == Command::kNone);
    // insert reports false for a name already in the set, so two rows that share a name fail here.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // Only "Ende" is carried out by the shell itself, and no control runs nothing.
    EXPECT_EQ(row.run == nullptr, row.command == Command::kNone || row.command == Command::kEnd)
        << row.name;
  }
}

TEST(CommandTableTest, ANumberOutsideTheEnumRunsNothingAndHasNoName) {
  // The first number past the last row, where reading the table without a range check would leave
  // its bounds.
  const auto outside = static_cast<Command>(CommandTable().size());
  EXPECT_EQ(RowOf(outside).command, Command::kNone);
  EXPECT_EQ(CommandName(outside), "");
}

// kNone and kEnd have no case because their rows hold no function to call.
struct RunCase {
  Command command;
  std::string first_caption;  // empty for a command that asks nothing
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << CommandName(c.command); }

class CommandRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(CommandRunTest, EachRowRunsItsOwnCommand) {
  ScriptedPlatform platform;
  platform.Answer("0");  // the demo's shortest depth; every other command falls back
  platform.tick_step = 1000;
  // Shown beforehand, so that the check for a hidden pane can pass only if the command hid it.
  platform.pane.visible = true;
  bool origin_asked = false;
  RowOf(GetParam().command).run(platform, [&origin_asked] {
    origin_asked = true;
    return Point{300, 200};
  });
  // The origin is asked for by the demo alone; the other commands must leave the function
  // uncalled.
  EXPECT_EQ(origin_asked, GetParam().command == Command::kDemo);
  if (GetParam().first_caption.empty()) {
    EXPECT_TRUE(platform.prompts.empty());
    EXPECT_FALSE(platform.pane.visible);
  } else {
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(platform.prompts.empty());
    EXPECT_EQ(platform.prompts.front().caption, GetParam().first_caption);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRunTest,
    ::testing::Values(RunCase{Command::kClear, ""},
                      RunCase{Command::kDemo, "Rekursions-Tiefe (0..20)"},
                      RunCase{Command::kSum, "Rekursive Summen-Bildung"},
                      RunCase{Command::kProduct, "Rekursive Produkt-Bildung"},
                      RunCase{Command::kPower, "Rekursive Potenzbildung"},
                      RunCase{Command::kGcd, "Rekursive GGT-Bildung"},
                      RunCase{Command::kPermutations, "Rekursive Permutationen"},
                      RunCase{Command::kHanoi, "Rekursive Türme von Hanoi"},
                      RunCase{Command::kToBase, "Rekursive Zahlen-Konvertierung"},
                      RunCase{Command::kFromBase, "Zahlen-Rekonvertierung"}),
    [](const ::testing::TestParamInfo<RunCase>& info) {
      // GoogleTest wants these names unique and made of letters, digits and underscores, which
      // binds the names in the table too.
      return std::string(CommandName(info.param.command));
    });

}  // namespace
}  // namespace zolt
