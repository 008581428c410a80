// Arbitrary answers at every prompt must end in a report, the guard or the one
// unhandled failure, and never in anything else.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "algorithms/arithmetic_commands.h"
#include "commands/command_run.h"
#include "commands/failures.h"
#include "tests/support/scripted_platform.h"

namespace zolt {
namespace {

using testing::ScriptedPlatform;

constexpr size_t kMaxAnswerBytes = 1024;
constexpr int kRunsPerCommand = 1500;

// Pieces that reach deep into the parsers.
constexpr std::array<const char*, 16> kPieces = {"0",        "1",        "9",  "$",   "0x", "x",
                                                 "e",        "E",        "-",  "+",   ".",  " ",
                                                 "FFFFFFFF", "\xc3\xbc", "\r", "\xff"};
constexpr std::array<const char*, 8> kExponents = {"0",   "2",    "300",  "400",
                                                   "999", "4932", "5120", "99999999999"};

std::string Digits(std::mt19937& random) {
  std::string digits;
  for (size_t count = random() % 5; count > 0; --count)
    digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// Mostly numbers of the prompts' syntax, right or nearly right, so every outcome is reached.
std::string NumberLike(std::mt19937& random) {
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
  const size_t length = random() % 8 == 0 ? random() % (kMaxAnswerBytes + 1) : random() % 24;
  std::string answer;
  while (answer.size() < length) {
    if (random() % 3 == 0) {
      answer += static_cast<char>(random() % 256);
    } else {
      answer += kPieces[random() % kPieces.size()];
    }
  }
  return answer.substr(0, kMaxAnswerBytes);
}

std::string RandomAnswer(std::mt19937& random) {
  std::string answer = random() % 2 ? NumberLike(random) : ArbitraryBytes(random);
  if (!answer.empty() && random() % 4 == 0)
    answer[random() % answer.size()] = static_cast<char>(random() % 256);
  return answer;
}

struct CommandCase {
  const char* name;
  void (*command)(Platform&);
  bool may_escape;  // only "Potenz " stores a real outside the guard
  bool may_fire_guard;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class BadInputTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(BadInputTest, EveryRunEndsInAReportTheGuardOrTheUnhandledOverflow) {
  std::mt19937 random(20261216);
  int reports = 0, guards = 0, escapes = 0;
  for (int run = 0; run < kRunsPerCommand; ++run) {
    ScriptedPlatform platform;
    platform.Answer(RandomAnswer(random));
    platform.Answer(RandomAnswer(random));
    bool escaped = false;
    try {
      GetParam().command(platform);
    } catch (const FloatOverflow&) {
      escaped = true;
    }
    const bool reported =
        platform.pane.visible && platform.pane.lines.size() == 5 && platform.messages.empty();
    const bool guarded =
        platform.messages == std::vector<std::string>{kGuardMessage} && platform.pane.lines.empty();
    if (escaped) {
      ASSERT_TRUE(GetParam().may_escape) << "run " << run;
      ASSERT_TRUE(platform.pane.lines.empty() && platform.messages.empty()) << "run " << run;
      ++escapes;
    } else {
      ASSERT_TRUE(reported || guarded) << "run " << run;
      ++(reported ? reports : guards);
    }
  }
  // The answers must reach every outcome the command has, or the test proves little.
  EXPECT_GT(reports, 0);
  EXPECT_EQ(guards > 0, GetParam().may_fire_guard);
  EXPECT_EQ(escapes > 0, GetParam().may_escape);
}

INSTANTIATE_TEST_SUITE_P(Commands, BadInputTest,
                         ::testing::Values(CommandCase{"Summe", SumCommand, false, false},
                                           CommandCase{"Produkt", ProductCommand, false, false},
                                           CommandCase{"Potenz", PowerCommand, true, true},
                                           CommandCase{"GGT", GcdCommand, false, false}));

}  // namespace
}  // namespace zolt
