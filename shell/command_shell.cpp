#include "shell/command_shell.h"

#include <exception>
#include <utility>

#include "algorithms/arithmetic_commands.h"
#include "algorithms/base_conversion_commands.h"
#include "algorithms/demo.h"
#include "algorithms/hanoi.h"
#include "algorithms/permutations.h"
#include "commands/clear_all.h"
#include "shell/failure_text.h"

namespace zolt {

CommandShell::CommandShell(FrontEnd& front_end, std::function<Point()> demo_origin)
    : platform_(front_end), commands_platform_(platform_), demo_origin_(std::move(demo_origin)) {}

void CommandShell::Click(Command command) noexcept {
  if (command == Command::kNone) return;
  if (command == Command::kEnd) {
    End();
    return;
  }
  ++running_commands_;
  try {
    try {
      Run(command);
    } catch (...) {
      platform_.ShowMessage(FailureText(std::current_exception()));
    }
    platform_.ReportDone(commands_platform_.TakeSpeech());
  } catch (...) {
    // Even the report failed; the click ends here and the program goes on.
  }
  --running_commands_;
}

bool CommandShell::End() noexcept {
  try {
    platform_.Quit();
  } catch (...) {
    // Nothing is left to tell; the window closes as asked.
  }
  return running_commands_ == 0;
}

void CommandShell::Run(Command command) {
  switch (command) {
    case Command::kClear:
      return ClearAll(commands_platform_);
    case Command::kDemo:
      return DemoCommand(commands_platform_, demo_origin_());
    case Command::kSum:
      return SumCommand(commands_platform_);
    case Command::kProduct:
      return ProductCommand(commands_platform_);
    case Command::kPower:
      return PowerCommand(commands_platform_);
    case Command::kGcd:
      return GcdCommand(commands_platform_);
    case Command::kPermutations:
      return PermutationsCommand(commands_platform_);
    case Command::kHanoi:
      return HanoiCommand(commands_platform_);
    case Command::kToBase:
      return ToBaseCommand(commands_platform_);
    case Command::kFromBase:
      return FromBaseCommand(commands_platform_);
    case Command::kNone:
    case Command::kEnd:
      return;
  }
}

}  // namespace zolt
