/*
 * Checks the Towers of Hanoi listing at three levels: the lines ListHanoiMoves writes to a pane,
 * the shortening of peg names by PegLabel, and HanoiCommand, which prompts for the disc count and
 * then lists. Scripted panes and platforms stand in for the real ones and record lines, prompts,
 * messages and repaints. The expected text comes from a helper that frames the moves with a
 * heading and a count, and the index arithmetic in the other tests relies on that frame.
 */
#include "algorithms/hanoi.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPane;
using testing::ScriptedPlatform;

// Builds a complete expected pane: five heading lines, the moves, then three closing lines, so a
// listing has moves + 8 lines and move k stands at index 4 + k. Changing the frame means changing
// the indices used further down as well.
std::vector<std::string> Listing(const std::string& n, const std::vector<std::string>& moves,
                                 const std::string& count) {
  std::vector<std::string> lines = {" ", " Türme von Hanoi ", " ", " Anzahl der Turmscheiben: " + n,
                                    " "};
  lines.insert(lines.end(), moves.begin(), moves.end());
  lines.insert(lines.end(), {" ", " Anzahl der Umlegungen: " + count, " "});
  return lines;
}

struct ListingCase {
  int32_t n;
  std::vector<std::string> lines;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << "n = " << c.n; }

class HanoiListingTest : public ::testing::TestWithParam<ListingCase> {};

TEST_P(HanoiListingTest, ListsTheHeadingEveryMoveInOrderAndTheirCount) {
  ScriptedPane pane;
  // The old line has to be gone afterwards, which shows that a listing replaces the pane's content
  // instead of appending to it.
  pane.lines = {"earlier"};
  ListHanoiMoves(pane, GetParam().n);
  EXPECT_EQ(pane.lines, GetParam().lines);
  EXPECT_TRUE(pane.visible);
}

// With an odd number of discs the smallest one goes to Rechts first, with an even number to Mitte.
// Shorter peg names are padded to six characters, hence the trailing blank in "Mitte " and "Links
// ".
INSTANTIATE_TEST_SUITE_P(
    Discs, HanoiListingTest,
    ::testing::Values(ListingCase{1,
                                  Listing("1", {" [  1]   1.Scheibe:   Links   -->  Rechts"}, "1")},
                      ListingCase{2, Listing("2",
                                             {" [  1]   1.Scheibe:   Links   -->  Mitte ",
                                              " [  2]   2.Scheibe:   Links   -->  Rechts",
                                              " [  3]   1.Scheibe:   Mitte   -->  Rechts"},
                                             "3")},
                      ListingCase{3, Listing("3",
                                             {" [  1]   1.Scheibe:   Links   -->  Rechts",
                                              " [  2]   2.Scheibe:   Links   -->  Mitte ",
                                              " [  3]   1.Scheibe:   Rechts  -->  Mitte ",
                                              " [  4]   3.Scheibe:   Links   -->  Rechts",
                                              " [  5]   1.Scheibe:   Mitte   -->  Links ",
                                              " [  6]   2.Scheibe:   Mitte   -->  Rechts",
                                              " [  7]   1.Scheibe:   Links   -->  Rechts"},
                                             "7")}));

TEST(HanoiListingTest, EightDiscsTake255MovesNumberedInOneColumn) {
  ScriptedPane pane;
  ListHanoiMoves(pane, 8);
  // 2^8 - 1 = 255 moves plus the 8 lines of the frame.
  ASSERT_EQ(pane.lines.size(), 263u);
  EXPECT_EQ(pane.lines[3], " Anzahl der Turmscheiben: 8");
  // The disc moved follows from the factors of two in the move number: 10 = 2 * 5 has one, so disc
  // 2 moves, and 128 = 2^7 has seven, so disc 8 makes its single move there.
  EXPECT_EQ(pane.lines[5 + 9], " [ 10]   2.Scheibe:   Mitte   -->  Links ");
  EXPECT_EQ(pane.lines[5 + 127], " [128]   8.Scheibe:   Links   -->  Rechts");
  EXPECT_EQ(pane.lines[5 + 254], " [255]   1.Scheibe:   Mitte   -->  Rechts");
  EXPECT_EQ(pane.lines[261], " Anzahl der Umlegungen: 255");
  for (size_t move = 1; move <= 255; ++move) {
    const std::string& line = pane.lines[4 + move];
    std::string number = std::to_string(move);
    // Pads on the left to three places. The unsigned subtraction is valid because the loop ends at
    // 255, so a number has at most three digits.
    number.insert(0, 3 - number.size(), ' ');
    ASSERT_EQ(line.substr(0, 6), " [" + number + "]") << line;
    // 6 for the number, 3 blanks, 10 for the disc, 3 blanks, 6 for the source peg, 7 for the arrow
    // and 6 for the target peg make 41. The arrow therefore starts at 28.
    ASSERT_EQ(line.size(), 41u) << line;
    ASSERT_EQ(line.substr(28, 7), "  -->  ") << line;
  }
}

// The answers are used in order, two discs and then one. The single move left in the pane must
// carry number 1, not 4, so the move counter may not survive from one call to the next.
TEST(HanoiListingTest, ASecondListingNumbersItsMovesFromOneAgain) {
  ScriptedPlatform platform;
  platform.Answer("2");
  platform.Answer("1");
  HanoiCommand(platform);
  HanoiCommand(platform);
  EXPECT_EQ(platform.pane.lines, Listing("1", {" [  1]   1.Scheibe:   Links   -->  Rechts"}, "1"));
}

// 31 discs take 2^31 - 1 moves, the largest signed 32-bit value, so 32 is the first count too
// large. The check has to come before the pane is cleared or shown, since both states are compared
// after the exception.
TEST(HanoiListingTest, ADiscCountWithoutMovesOrBeyond32BitCountsIsRefusedUntouched) {
  for (const int32_t n : {0, -1, 32, INT32_MIN}) {
    ScriptedPane pane;
    pane.lines = {"earlier"};
    EXPECT_THROW(ListHanoiMoves(pane, n), std::out_of_range) << n;
    EXPECT_EQ(pane.lines, std::vector<std::string>{"earlier"}) << n;
    EXPECT_FALSE(pane.visible) << n;
  }
}

struct LabelCase {
  std::string given;
  std::string shown;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.given; }

class PegLabelTest : public ::testing::TestWithParam<LabelCase> {};

// The limit counts characters, not bytes. In UTF-8 "Übergä" takes eight bytes, and cutting
// "Brücken" after six bytes would give "Brück" instead of "Brücke".
TEST_P(PegLabelTest, KeepsAtMostSixCharacters) {
  EXPECT_EQ(PegLabel(GetParam().given).text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, PegLabelTest,
    ::testing::Values(LabelCase{"Links ", "Links "}, LabelCase{"Rechts", "Rechts"},
                      LabelCase{"", ""}, LabelCase{"Mitte", "Mitte"},
                      LabelCase{"Rechtsaußen", "Rechts"}, LabelCase{"Brücken", "Brücke"},
                      LabelCase{"Übergänge", "Übergä"}, LabelCase{"äöüÄÖÜß", "äöüÄÖÜ"}));

// Ties an answer to the count that is finally used: n is the text expected in the heading, and
// moves is 2^n - 1 for it.
struct DiscAnswerCase {
  const char* name;
  std::optional<std::string> typed;  // empty: the prompt is cancelled
  std::string n;
  size_t moves;
};

void PrintTo(const DiscAnswerCase& c, std::ostream* os) { *os << c.name; }

class HanoiCommandTest : public ::testing::TestWithParam<DiscAnswerCase> {};

TEST_P(HanoiCommandTest, ListsForTheAcceptedCountOrForFour) {
  const DiscAnswerCase& c = GetParam();
  ScriptedPlatform platform;
  platform.pane.lines = {"left over from an earlier command"};
  platform.Respond(c.typed);

  HanoiCommand(platform);

  // Exactly one prompt is expected, with its title, its text and the default "4", so an unusable
  // answer does not lead to a second question.
  EXPECT_EQ(platform.prompts,
            (std::vector<testing::RecordedPrompt>{
                {"Rekursive Türme von Hanoi", "Elemente-Anzahl von 1 bis 8", "4"}}));
  ASSERT_EQ(platform.pane.lines.size(), c.moves + 8);
  EXPECT_EQ(platform.pane.lines[3], " Anzahl der Turmscheiben: " + c.n);
  // Five heading lines, the moves and one blank line come before the count, which puts it at index
  // moves + 6.
  EXPECT_EQ(platform.pane.lines[c.moves + 6], " Anzahl der Umlegungen: " + std::to_string(c.moves));
  EXPECT_TRUE(platform.pane.visible);
  // An unusable or cancelled answer falls back to four discs without telling the user.
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(platform.repaints, 0);
}

// Zero and nine lie just outside the range of 1 to 8. "0x5" shows that the answer may be
// hexadecimal: five discs, 2^5 - 1 = 31 moves.
INSTANTIATE_TEST_SUITE_P(Answers, HanoiCommandTest,
                         ::testing::Values(DiscAnswerCase{"One", "1", "1", 1},
                                           DiscAnswerCase{"Eight", "8", "8", 255},
                                           DiscAnswerCase{"Hex", "0x5", "5", 31},
                                           DiscAnswerCase{"Zero", "0", "4", 15},
                                           DiscAnswerCase{"Nine", "9", "4", 15},
                                           DiscAnswerCase{"NotANumber", "x", "4", 15},
                                           DiscAnswerCase{"Cancelled", std::nullopt, "4", 15}));

}  // namespace
}  // namespace zolt
