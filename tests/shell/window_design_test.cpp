/*
 * Checks the window's constant table of controls for consistency: the tab order, unique names,
 * rectangles within the client area, and a command on the buttons alone. It also checks the lookup
 * by name, which must throw for a name the table lacks.
 */
#include "shell/window_design.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zolt {
namespace {

TEST(WindowDesignTest, TabOrderIsTheDesignsWithPermutationenLastAndTheBevelLeftOut) {
  std::vector<std::string> names;
  // TabOrder yields indexes into kWindowControls, not tab positions; at() throws on one outside
  // the table.
  for (const size_t i : TabOrder()) names.emplace_back(kWindowControls.at(i).name);
  EXPECT_EQ(names, (std::vector<std::string>{"Button1", "Button2", "Button3", "Button4", "Button5",
                                             "Button6", "Button8", "RichEdit1", "Button9",
                                             "Button10", "Button11", "Button7"}));
}

TEST(WindowDesignTest, EveryControlHasItsOwnNameAndLiesInsideTheClientArea) {
  std::set<std::string_view> names;
  for (const ControlDesign& control : kWindowControls) {
    // insert reports false in `second` for a name already seen.
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    EXPECT_GE(control.rect.left, 0) << control.name;
    EXPECT_GE(control.rect.top, 0) << control.name;
    EXPECT_LE(control.rect.left + control.rect.width, kDesignClientSize.width) << control.name;
    EXPECT_LE(control.rect.top + control.rect.height, kDesignClientSize.height) << control.name;
    // Compares two truths, so a button without a command fails just like a pane or bevel with one.
    EXPECT_EQ(control.kind == ControlKind::kButton, control.command != Command::kNone)
        << control.name;
  }
}

TEST(WindowDesignTest, ControlsAreFoundByTheirNamesOnly) {
  EXPECT_EQ(ControlNamed("Button9").caption, "Ende");
  // The trailing blank belongs to the caption and is compared too.
  EXPECT_EQ(ControlNamed("Button5").caption, "Potenz ");
  EXPECT_THROW(ControlNamed("Button12"), std::out_of_range);
}

}  // namespace
}  // namespace zolt
