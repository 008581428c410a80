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

// Pieces that reach deep into the parsers, mixed with arbitrary bytes.
constexpr std::array<const char*, 20> kPieces = {
    "0", "1",    "9",    "$",        "0x",           "x",  "e",  "E",    "-",       "+", ".",
    " ", "5120", "4932", "\xc3\xbc", "\xe2\x82\xac", "\r", "\t", "\xff", "FFFFFFFF"};

std::string RandomAnswer(std::mt19937& random) {
  std::uniform_int_distribution<size_t> length(0, kMaxAnswerBytes);
  std::uniform_int_distribution<int> kind(0, 2);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<size_t> piece(0, kPieces.size() - 1);
  const size_t target = random() % 8 == 0 ? length(random) : length(random) % 24;
  std::string answer;
  while (answer.size() < target) {
    if (kind(random) == 0) {
      answer += static_cast<char>(byte(random));
    } else {
      answer += kPieces[piece(random)];
    }
  }
  return answer.substr(0, kMaxAnswerBytes);
}

struct CommandCase {
  const char* name;
  void (*command)(Platform&);
  bool may_escape;  // only "Potenz " stores a real outside the guard
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class BadInputTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(BadInputTest, EveryRunEndsInAReportTheGuardOrTheUnhandledOverflow) {
  std::mt19937 random(20261216);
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
    } else {
      ASSERT_TRUE(reported || guarded) << "run " << run;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, BadInputTest,
                         ::testing::Values(CommandCase{"Summe", SumCommand, false},
                                           CommandCase{"Produkt", ProductCommand, false},
                                           CommandCase{"Potenz", PowerCommand, true},
                                           CommandCase{"GGT", GcdCommand, false}));

}  // namespace
}  // namespace zolt
