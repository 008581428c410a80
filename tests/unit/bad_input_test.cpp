// Arbitrary answers at every prompt must end in a report, the guard or the one
// unhandled failure, and never in anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "algorithms/arithmetic_commands.h"
#include "algorithms/base_conversion_commands.h"
#include "algorithms/demo.h"
#include "algorithms/hanoi.h"
#include "algorithms/permutations.h"
#include "commands/command_run.h"
#include "commands/failures.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

// Upper limit for the length of an arbitrary answer before one of its bytes may be replaced.
constexpr size_t kMaxAnswerBytes = 1024;
// Must be large enough for the random answers to reach every outcome a command has, since the
// counts at the end of the test demand it.
constexpr int kRunsPerCommand = 1500;

// Pieces that reach deep into the parsers.
constexpr std::array<const char*, 16> kPieces = {"0",        "1",        "9",  "$",   "0x", "x",
                                                 "e",        "E",        "-",  "+",   ".",  " ",
                                                 "FFFFFFFF", "\xc3\xbc", "\r", "\xff"};
// Chosen to land in different ranges: 300 fits a double but its square does not, 400 is already
// too large for a double, and 4932 is at the edge of the 80-bit extended range.
constexpr std::array<const char*, 8> kExponents = {"0",   "2",    "300",  "400",
                                                   "999", "4932", "5120", "99999999999"};

// Gives 0 to 4 digits. The empty result is wanted, as it leaves a sign, point or exponent without
// digits.
std::string Digits(std::mt19937& random) {
  std::string digits;
  for (size_t count = random() % 5; count > 0; --count)
    digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// Mostly numbers of the prompts' syntax, right or nearly right, so every outcome is reached.
std::string NumberLike(std::mt19937& random) {
  // Each part is optional and drawn from left to right, so one result could be " -12.5E+300" and
  // another just "$" or nothing.
  std::string text(random() % 3, ' ');
  if (random() % 2) text += random() % 2 ? "-" : "+";
  if (random() % 4 == 0) text += random() % 2 ? "$" : "0x";
  text += Digits(random);
  if (random() % 2) text += "." + Digits(random);
  if (random() % 2) {
    text += random() % 2 ? "e" : "E";
    if (random() % 2) text += random() % 2 ? "-" : "+";
    text += kExponents[random() % kExponents.size()];
  }
  return text;
}

std::string ArbitraryBytes(std::mt19937& random) {
  // One answer in eight may reach the full 1024 bytes; the others aim for at most 23, which keeps
  // most runs short.
  const size_t length = random() % 8 == 0 ? random() % (kMaxAnswerBytes + 1) : random() % 24;
  std::string answer;
  while (answer.size() < length) {
    if (random() % 3 == 0) {
      answer += static_cast<char>(random() % 256);
    } else {
      answer += kPieces[random() % kPieces.size()];
    }
  }
  // The last piece can overshoot the wanted length, for example from 1023 to 1031 bytes with
  // "FFFFFFFF", so the limit is enforced here.
  return answer.substr(0, kMaxAnswerBytes);
}

std::string RandomAnswer(std::mt19937& random) {
  std::string answer = random() % 2 ? NumberLike(random) : ArbitraryBytes(random);
  // The check for an empty answer also keeps the modulo below from dividing by zero. Replacing one
  // byte turns nearly valid numbers into slightly broken ones.
  if (!answer.empty() && random() % 4 == 0)
    answer[random() % answer.size()] = static_cast<char>(random() % 256);
  return answer;
}

// Requiring no messages keeps a report distinct from a run that ended in the guard.
bool ReportsFiveLines(const ScriptedPlatform& platform) {
  return platform.pane.visible && platform.pane.lines.size() == 5 && platform.messages.empty();
}

bool ListsOneOf(const ScriptedPlatform& platform, const std::vector<size_t>& sizes) {
  return platform.pane.visible && platform.messages.empty() &&
         std::find(sizes.begin(), sizes.end(), platform.pane.lines.size()) != sizes.end();
}

// 3 + n! lines for n = 1..8.
bool ListsPermutations(const ScriptedPlatform& platform) {
  return ListsOneOf(platform, {4, 5, 9, 27, 123, 723, 5043, 40323});
}

// 2^n - 1 moves and 8 further lines for n = 1..8.
bool ListsHanoiMoves(const ScriptedPlatform& platform) {
  return ListsOneOf(platform, {9, 11, 15, 23, 39, 71, 135, 263});
}

// Two drawings for each level 0..depth with depth at most 20, and the pane hidden and empty.
bool DrawsAFigure(const ScriptedPlatform& platform) {
  const size_t drawn = platform.all_drawings.size();
  // Depth 20 has 21 levels, hence at most 2 * 21 = 42 drawings. They are counted in all_drawings
  // because a repaint empties drawings.
  return !platform.pane.visible && platform.pane.lines.empty() && platform.messages.empty() &&
         platform.repaints == 2 && drawn % 2 == 0 && drawn >= 2 && drawn <= 42;
}

// Supplies the fixed point so that the demo fits the one-argument function pointer of the table.
void Demo(Platform& platform) { DemoCommand(platform, Point{341, 350}); }

// Pairs a command with the check that recognises its own report and with the other endings it is
// allowed.
struct CommandCase {
  const char* name;
  void (*command)(Platform&);
  bool (*reported)(const ScriptedPlatform&);
  bool may_escape;  // only "Potenz " stores a real outside the guard
  bool may_fire_guard;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class BadInputTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(BadInputTest, EveryRunEndsInAReportTheGuardOrTheUnhandledOverflow) {
  // A fixed seed gives each command the same answers every time, so the run number in a failure is
  // enough to find them again.
  std::mt19937 random(20261216);
  int reports = 0;
  int guards = 0;
  int escapes = 0;
  for (int run = 0; run < kRunsPerCommand; ++run) {
    ScriptedPlatform platform;
    platform.tick_step = 1000;  // every pause of the demo is one round of events
    // Two answers cover the commands with two prompts; where only one is asked, the second stays
    // queued.
    platform.Answer(RandomAnswer(random));
    platform.Answer(RandomAnswer(random));
    bool escaped = false;
    // Only this exception is an accepted ending. GoogleTest reports any other as a failure.
    try {
      GetParam().command(platform);
    } catch (const FloatOverflow&) {
      escaped = true;
    }
    const bool reported = GetParam().reported(platform);
    // Excludes a report, because every report check demands that there be no messages.
    const bool guarded =
        platform.messages == std::vector<std::string>{kGuardMessage} && platform.pane.lines.empty();
    if (escaped) {
      ASSERT_TRUE(GetParam().may_escape) << "run " << run;
      // An escaping failure must not leave half a report or a message behind.
      ASSERT_TRUE(platform.pane.lines.empty() && platform.messages.empty()) << "run " << run;
      ++escapes;
    } else {
      ASSERT_TRUE(reported || guarded) << "run " << run;
      ++(reported ? reports : guards);
    }
  }
  // The answers must reach every outcome the command has, or the test proves little.
  EXPECT_GT(reports, 0);
  // The equality works both ways: a command marked false must never end like this, and one marked
  // true must do so at least once.
  EXPECT_EQ(guards > 0, GetParam().may_fire_guard);
  EXPECT_EQ(escapes > 0, GetParam().may_escape);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BadInputTest,
    ::testing::Values(CommandCase{"Summe", SumCommand, ReportsFiveLines, false, false},
                      CommandCase{"Produkt", ProductCommand, ReportsFiveLines, false, false},
                      CommandCase{"Potenz", PowerCommand, ReportsFiveLines, true, true},
                      CommandCase{"GGT", GcdCommand, ReportsFiveLines, false, false},
                      CommandCase{"Demo", Demo, DrawsAFigure, false, false},
                      CommandCase{"Permutationen", PermutationsCommand, ListsPermutations, false,
                                  false},
                      CommandCase{"Hanoi", HanoiCommand, ListsHanoiMoves, false, false},
                      CommandCase{"Konvert", ToBaseCommand, ReportsFiveLines, false, false},
                      CommandCase{"Rekonvert", FromBaseCommand, ReportsFiveLines, false, false}));

}  // namespace
}  // namespace zolt
