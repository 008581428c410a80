#include "shell/command_shell.h"

#include <exception>
#include <utility>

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
  // A count rather than a flag: a click during the demo raises it to 2 and back to 1, so End still
  // returns false until the demo itself has returned.
  ++running_commands_;
  try {
    // The inner try ends in a message and carries on, so the report is finished after a failed
    // command too. The outer one catches what the message box or the report throws.
    try {
      Run(command);
    } catch (...) {
      platform_.ShowMessage(FailureText(std::current_exception()));
    }
    // Taking the speech empties it, so a nested click also says what the outer command has added
    // so far.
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
  if (const CommandRun run = RowOf(command).run) run(commands_platform_, demo_origin_);
}

}  // namespace zolt
