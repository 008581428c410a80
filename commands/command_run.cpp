#include "commands/command_run.h"

namespace zolt {

CommandRun::CommandRun(Platform& platform) : platform_(platform) { platform_.Pane().Clear(); }

bool CommandRun::Guarded(const std::function<void()>& algorithm) {
  try {
    algorithm();
    return true;
  } catch (...) {
    // Every failure ends the command the same way; which one it was is not shown.
  }
  platform_.ShowMessage(kGuardMessage);
  return false;
}

void CommandRun::Report(const std::vector<std::string>& lines) {
  OutputPane& pane = platform_.Pane();
  pane.Show();
  for (const std::string& line : lines) pane.Add(line);
}

}  // namespace zolt
