// Whole commands on the scripted desktop with fuzzed prompt answers. Input: which command,
// the pane's capacity, a command clicked during the demo's first pause, then the answers,
// one per line; a line holding only ESC cancels its prompt.
#include <functional>
#include <string>
#include <vector>

#include "algorithms/arithmetic_commands.h"
#include "algorithms/base_conversion_commands.h"
#include "algorithms/demo.h"
#include "algorithms/hanoi.h"
#include "algorithms/permutations.h"
#include "commands/command_run.h"
#include "commands/failures.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/scripted_platform.h"

using zolt::fuzz::Require;
using zolt::testing::ScriptedPlatform;

namespace {

struct Command {
  std::function<void(zolt::Platform&)> run;
  bool may_overflow;  // lets a real base beyond the double range escape to the window
};

const std::vector<Command> kCommands = {
    {zolt::SumCommand, false},
    {zolt::ProductCommand, false},
    {zolt::PowerCommand, true},
    {zolt::GcdCommand, false},
    {[](zolt::Platform& platform) {
       zolt::DemoCommand(platform, {341, 350});
     },
     false},
};

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Runs one command the way the window's click dispatch would, letting through only the
// failures that are allowed to reach it.
void Click(const Command& command, ScriptedPlatform& platform, bool small_pane) {
  try {
    command.run(platform);
  } catch (const zolt::FloatOverflow&) {
    Require(command.may_overflow, "only \"Potenz \" lets an overflow escape");
  } catch (const zolt::PaneFull&) {
    Require(small_pane, "a pane without a limit never refuses a line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const Command& command = kCommands[data[0] % kCommands.size()];
  const bool small_pane = (data[1] & 0x80) != 0;
  size_t nested = data[2] % (kCommands.size() + 1);

  ScriptedPlatform platform;
  platform.tick_step = 1000;  // every pause of the demo ends at its second reading
  if (small_pane) platform.pane.capacity = static_cast<size_t>(data[1] & 0x7F) * 8;

  bool answers_are_text = true;
  std::string_view answers = zolt::fuzz::AsText(data + 3, size - 3);
  while (!answers.empty()) {
    const size_t end = std::min(answers.find('\n'), answers.size());
    const std::string_view answer = answers.substr(0, end);
    if (answer == "\x1b") {
      platform.Cancel();
    } else {
      platform.Answer(std::string(answer));
      answers_are_text = answers_are_text && IsValidUtf8(answer);
    }
    answers.remove_prefix(std::min(end + 1, answers.size()));
  }

  if (nested > 0) {
    platform.on_process_messages = [&platform, &nested, small_pane] {
      if (nested == 0) return;
      const Command& inner = kCommands[nested - 1];
      nested = 0;
      Click(inner, platform, small_pane);
    };
  }
  Click(command, platform, small_pane);

  for (const std::string& message : platform.messages) {
    Require(message == zolt::kGuardMessage, "the guard's message is the only one");
  }
  if (answers_are_text) {
    for (const std::string& line : platform.pane.lines) {
      Require(IsValidUtf8(line), "text typed as UTF-8 is reported as UTF-8");
    }
  }
  return 0;
}
