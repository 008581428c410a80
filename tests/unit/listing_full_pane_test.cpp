// A pane that runs out of room ends a listing through the guard, keeping what was written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algorithms/hanoi.h"
#include "algorithms/permutations.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

struct FullPaneCase {
  const char* name;
  void (*command)(Platform&);
  size_t capacity;  // characters, one more per line for its break
  bool visible_before;
  size_t lines_kept;
  std::string last_kept;
};

void PrintTo(const FullPaneCase& c, std::ostream* os) { *os << c.name; }

class ListingFullPaneTest : public ::testing::TestWithParam<FullPaneCase> {};

TEST_P(ListingFullPaneTest, BreaksOffWithTheGuardKeepingTheLinesWrittenAndThePaneShown) {
  const FullPaneCase& c = GetParam();
  ScriptedPlatform platform;
  platform.pane.capacity = c.capacity;
  platform.pane.visible = c.visible_before;
  platform.Answer("4");

  c.command(platform);

  EXPECT_EQ(platform.messages, std::vector<std::string>{" Fehler-Abbruch "});
  ASSERT_EQ(platform.pane.lines.size(), c.lines_kept);
  if (c.lines_kept > 0) {
    EXPECT_EQ(platform.pane.lines.back(), c.last_kept);
  }
  EXPECT_TRUE(platform.pane.visible);
}

// Four elements: the heading takes 2 + 36 + 2 characters, every arrangement 6.
INSTANTIATE_TEST_SUITE_P(
    Permutationen, ListingFullPaneTest,
    ::testing::Values(FullPaneCase{"NoRoomAtAll", PermutationsCommand, 0, false, 0, ""},
                      FullPaneCase{"HeadingOnly", PermutationsCommand, 40, false, 3, " "},
                      FullPaneCase{"FourArrangements", PermutationsCommand, 69, false, 7, "\tbcad"},
                      FullPaneCase{"AlreadyVisible", PermutationsCommand, 69, true, 7, "\tbcad"}));

// Four discs: the heading takes 53 bytes with its line breaks, every move line 42.
INSTANTIATE_TEST_SUITE_P(
    Hanoi, ListingFullPaneTest,
    ::testing::Values(FullPaneCase{"NoRoomAtAll", HanoiCommand, 0, false, 0, ""},
                      FullPaneCase{"NotTheWholeHeading", HanoiCommand, 52, false, 4,
                                   " Anzahl der Turmscheiben: 4"},
                      FullPaneCase{"TwoMoves", HanoiCommand, 53 + 2 * 42 + 41, false, 7,
                                   " [  2]   2.Scheibe:   Links   -->  Rechts"},
                      FullPaneCase{"AlreadyVisible", HanoiCommand, 53 + 2 * 42 + 41, true, 7,
                                   " [  2]   2.Scheibe:   Links   -->  Rechts"},
                      FullPaneCase{"AllMovesButNotTheirCount", HanoiCommand, 53 + 15 * 42 + 2 + 26,
                                   false, 21, " "}));

}  // namespace
}  // namespace zolt
