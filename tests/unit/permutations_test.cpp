/*
 * Checks the listing of permutations at two levels: ListPermutations writes straight to a
 * ScriptedPane, and PermutationsCommand runs against a ScriptedPlatform that answers its prompt.
 * Both are judged by the text lines left in the pane, three heading lines followed by one line per
 * arrangement, so n elements give 3 + n! lines. The small counts pin the exact order, while the
 * largest is checked as a set for completeness.
 */
#include "algorithms/permutations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPane;
using testing::ScriptedPlatform;

// The three lines before the arrangements; the blank ones hold a single space, so an empty string
// would not match.
std::vector<std::string> Heading(const std::string& n, const std::string& total) {
  return {" ", " Permutationen von " + n + " Elementen = " + total, " "};
}

struct OrderCase {
  int32_t n;
  std::string total;
  // Arrangements without the heading: 24 for n = 4, where the pane then holds 27 lines.
  size_t count;
  std::vector<std::string> first;  // the first arrangements listed
  std::vector<std::string> last;   // the last arrangements listed
};

// GoogleTest finds this overload by the argument's type and names a failing case with it.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << "n = " << c.n; }

class PermutationOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PermutationOrderTest, ListsTheHeadingThenEveryArrangementInExchangeOrder) {
  const OrderCase& c = GetParam();
  ScriptedPane pane;
  ListPermutations(pane, c.n);
  const std::vector<std::string>& lines = pane.lines;
  // ASSERT stops the test here when lines are missing, because the iterator ranges below would
  // otherwise run outside the vector.
  ASSERT_EQ(lines.size(), 3 + c.count);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            Heading(std::to_string(c.n), c.total));
  // Compares as many lines as the case lists, so n = 5 checks one line at each end and n = 2 the
  // whole listing.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + c.first.size()),
            c.first);
  EXPECT_EQ(std::vector<std::string>(lines.end() - c.last.size(), lines.end()), c.last);
}

// The order for n - 1 elements reappears inside the one for n: with 4, the first 3! = 6 lines keep
// d last and permute abc as the case for 3 does, and the seventh, dbca, has a last.
INSTANTIATE_TEST_SUITE_P(
    Counts, PermutationOrderTest,
    ::testing::Values(
        OrderCase{1, "1", 1, {"\ta"}, {"\ta"}},
        OrderCase{2, "2", 2, {"\tab", "\tba"}, {"\tab", "\tba"}},
        OrderCase{3, "6", 6, {"\tabc", "\tbac", "\tcba", "\tbca", "\tacb", "\tcab"}, {"\tcab"}},
        OrderCase{4,
                  "24",
                  24,
                  {"\tabcd", "\tbacd", "\tcbad", "\tbcad", "\tacbd", "\tcabd", "\tdbca", "\tbdca"},
                  {"\tadbc", "\tdabc"}},
        OrderCase{5, "120", 120, {"\tabcde"}, {"\teabcd"}},
        OrderCase{7, "5040", 5040, {"\tabcdefg"}, {"\tgabcdef"}}));

TEST(PermutationOrderTest, EightElementsGiveEveryOneOfThe40320ArrangementsOnce) {
  ScriptedPane pane;
  ListPermutations(pane, 8);
  // 8! = 40320 arrangements and the three heading lines.
  ASSERT_EQ(pane.lines.size(), 40323u);
  EXPECT_EQ(pane.lines[1], " Permutationen von 8 Elementen = 40320");
  EXPECT_EQ(pane.lines[3], "\tabcdefgh");
  EXPECT_EQ(pane.lines.back(), "\thabcdefg");
  // A set drops duplicates, so an unchanged size means that no arrangement came twice.
  const std::set<std::string> distinct(pane.lines.begin() + 3, pane.lines.end());
  EXPECT_EQ(distinct.size(), 40320u);
  // Sorting a copy puts the tab first and the letters in order, so each line must use a to h once.
  // With 40320 distinct lines of that kind, none can be missing.
  for (std::string line : distinct) {
    std::sort(line.begin(), line.end());
    ASSERT_EQ(line, "\tabcdefgh");
  }
}

TEST(PermutationOrderTest, ShowsThePaneAndReplacesWhatItHeld) {
  ScriptedPane pane;
  pane.lines = {"earlier"};
  ListPermutations(pane, 2);
  EXPECT_TRUE(pane.visible);
  EXPECT_EQ(pane.lines.front(), " ");
  // Three heading lines and 2! arrangements; the earlier line is gone.
  EXPECT_EQ(pane.lines.size(), 5u);
}

TEST(PermutationOrderTest, ACountOutsideTheElementRoomIsRefusedBeforeThePaneIsTouched) {
  for (const int32_t n : {0, -1, 256, INT32_MIN}) {
    ScriptedPane pane;
    pane.lines = {"earlier"};
    EXPECT_THROW(ListPermutations(pane, n), std::out_of_range) << n;
    // The old line and the hidden pane show that the count is checked before anything is cleared
    // or shown.
    EXPECT_EQ(pane.lines, std::vector<std::string>{"earlier"}) << n;
    EXPECT_FALSE(pane.visible) << n;
  }
}

struct CountAnswerCase {
  const char* name;
  std::optional<std::string> typed;  // empty: the prompt is cancelled
  int32_t n;
  std::string total;
  // All lines in the pane, heading included: "$3" is read as hexadecimal 3 and gives 3 + 3! = 9.
  size_t lines;
};

void PrintTo(const CountAnswerCase& c, std::ostream* os) { *os << c.name; }

class PermutationsCommandTest : public ::testing::TestWithParam<CountAnswerCase> {};

// An answer of "0", "9" or "x" and a cancelled prompt all end in the listing for 4, with 3 + 24 =
// 27 lines.
TEST_P(PermutationsCommandTest, ListsForTheAcceptedCountOrForFour) {
  const CountAnswerCase& c = GetParam();
  ScriptedPlatform platform;
  platform.pane.lines = {"left over from an earlier command"};
  // Queued before the command runs, since the command asks during the call.
  platform.Respond(c.typed);

  PermutationsCommand(platform);

  // Exactly one prompt: a refused answer is not asked for again, and no message reports it either.
  EXPECT_EQ(platform.prompts,
            (std::vector<testing::RecordedPrompt>{
                {"Rekursive Permutationen", "Elemente-Anzahl von 1 bis 8", "4"}}));
  ASSERT_EQ(platform.pane.lines.size(), c.lines);
  EXPECT_EQ(platform.pane.lines[1],
            " Permutationen von " + std::to_string(c.n) + " Elementen = " + c.total);
  EXPECT_TRUE(platform.pane.visible);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.repaints, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, PermutationsCommandTest,
                         ::testing::Values(CountAnswerCase{"One", "1", 1, "1", 4},
                                           CountAnswerCase{"Eight", "8", 8, "40320", 40323},
                                           CountAnswerCase{"Hex", "$3", 3, "6", 9},
                                           CountAnswerCase{"Zero", "0", 4, "24", 27},
                                           CountAnswerCase{"Nine", "9", 4, "24", 27},
                                           CountAnswerCase{"NotANumber", "x", 4, "24", 27},
                                           CountAnswerCase{"Cancelled", std::nullopt, 4, "24",
                                                           27}));

}  // namespace
}  // namespace zolt
