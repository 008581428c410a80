/*
 * Checks how a report's lines become one spoken sentence sequence. Lines go in through Add as the
 * pane gets them, blanks at their ends are dropped, and Take returns them joined by ". " and
 * starts anew. Lines holding only blanks are not said but divide the report into runs, and a run
 * of more than eight lines is said as its count.
 */
#include "shell/report_speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolt {
namespace {

// Counts from 1 up to and including count, so Numbered("z", 8) is a run of exactly eight lines.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(prefix + std::to_string(i));
  return lines;
}

// Puts the parts one after another without a spacer between them; a case that wants a new run has
// to add its own " ".
std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts) {
    lines.insert(lines.end(), part.begin(), part.end());
  }
  return lines;
}

struct SpeechCase {
  const char* name;
  std::vector<std::string> lines;
  std::string said;
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

class ReportSpeechTest : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(ReportSpeechTest, SaysTheLinesWithoutSpacersAndLongRunsAsTheirCount) {
  ReportSpeech speech;
  // Added singly, as a command would, so the limit has to be noticed while the lines come in.
  for (const std::string& line : GetParam().lines) speech.Add(line);
  EXPECT_EQ(speech.Take(), GetParam().said);
}

// Eight and nine lines mark the two sides of the limit. Only the long run is replaced: the Hanoi
// report for 4 discs still says its headings and its last line around the 15 = 2^4 - 1 moves.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportSpeechTest,
    ::testing::Values(
        SpeechCase{
            "Summe",
            {" ", "  Rekursive Summe der ersten 10 Zahlen", " ", "  1 + 2 + ... + 10 = 55", " "},
            "Rekursive Summe der ersten 10 Zahlen. 1 + 2 + ... + 10 = 55"},
        SpeechCase{"SpacersOnly", {" ", " ", ""}, ""},
        SpeechCase{"Permutationen3",
                   {" ", " Permutationen von 3 Elementen = 6", " ", "\tabc", "\tbac", "\tcba",
                    "\tbca", "\tacb", "\tcab"},
                   "Permutationen von 3 Elementen = 6. abc. bac. cba. bca. acb. cab"},
        SpeechCase{"EightLinesAreSaid", Joined({{" "}, Numbered("z", 8)}),
                   "z1. z2. z3. z4. z5. z6. z7. z8"},
        SpeechCase{"NineLinesAreCounted", Joined({{" "}, Numbered("z", 9), {" ", "Ende"}}),
                   "9 Zeilen. Ende"},
        SpeechCase{"Hanoi4",
                   Joined({{" ", " Türme von Hanoi ", " ", " Anzahl der Turmscheiben: 4", " "},
                           Numbered(" [  ]   1.Scheibe: ", 15),
                           {" ", " Anzahl der Umlegungen: 15", " "}}),
                   "Türme von Hanoi. Anzahl der Turmscheiben: 4. 15 Zeilen. Anzahl der "
                   "Umlegungen: 15"},
        SpeechCase{"Permutationen8",
                   Joined({{" ", " Permutationen von 8 Elementen = 40320", " "},
                           std::vector<std::string>(40320, "\tabcdefgh")}),
                   "Permutationen von 8 Elementen = 40320. 40320 Zeilen"}));

TEST(ReportSpeechTest, TakeStartsAfreshAndClearForgetsWhatWasNotTaken) {
  ReportSpeech speech;
  speech.Add("  erster Bericht");
  EXPECT_EQ(speech.Take(), "erster Bericht");
  // A second Take finds nothing, so a report cannot be spoken twice.
  EXPECT_EQ(speech.Take(), "");
  // Twenty lines are already past the limit, so Clear must forget a counted run as well as
  // remembered text.
  for (const std::string& line : Numbered("x", 20)) speech.Add(line);
  speech.Clear();
  speech.Add("  zweiter Bericht");
  EXPECT_EQ(speech.Take(), "zweiter Bericht");
}

TEST(ReportSpeechTest, ClearStartsTheNextRunFromNoLines) {
  ReportSpeech speech;
  for (const std::string& line : Numbered("x", 3)) speech.Add(line);
  speech.Clear();
  // With the three lines before Clear still counted, these eight would make 11 and be said as a
  // number instead of one by one.
  for (const std::string& line : Numbered("y", 8)) speech.Add(line);
  EXPECT_EQ(speech.Take(), "y1. y2. y3. y4. y5. y6. y7. y8");
}

}  // namespace
}  // namespace zolt
