// What every click of the window shares: the command the control names runs to its end, what
// it lets escape is shown in a message box and never goes further, its report is finished,
// and "Ende" or the close button ends the program at once, or after the command running now.
#pragma once
#include <functional>

#include "shell/batched_platform.h"
#include "shell/command_table.h"
#include "shell/spoken_platform.h"
#include "ui/platform.h"

namespace zolt {

class CommandShell {
 public:
  // The commands run on `front_end` with the pane's lines batched; `demo_origin` gives the
  // demo's tip when a demo starts.
  CommandShell(FrontEnd& front_end, std::function<Point()> demo_origin);

  // Runs `command`; "Ende" ends the program as End does.
  void Click(Command command) noexcept;
  // Ends the program. True when the window may close now; false while a command runs (only
  // the demo lets clicks through): the window stays until that command has returned.
  bool End() noexcept;

  int RunningCommands() const { return running_commands_; }

 private:
  void Run(Command command);

  BatchedPlatform platform_;
  SpokenPlatform commands_platform_;
  std::function<Point()> demo_origin_;
  int running_commands_ = 0;
};

}  // namespace zolt
