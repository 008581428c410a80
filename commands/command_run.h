// The shape every computing command shares: clear, prompt, compute (perhaps guarded), report.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "commands/prompt_rows.h"
#include "ui/platform.h"

namespace zolt {

// The message of the error guard, with its blank on either side.
inline constexpr const char* kGuardMessage = " Fehler-Abbruch ";

class CommandRun {
 public:
  // Clears the pane without touching its visibility or repainting the window.
  explicit CommandRun(Platform& platform);

  template <typename Row>
  auto Ask(const Row& row) {
    return zolt::Ask(platform_, row);
  }

  // Runs `algorithm` inside the error guard. Any failure it raises is caught and reported
  // with " Fehler-Abbruch "; returns false then, and the command must end.
  bool Guarded(const std::function<void()>& algorithm);

  // Shows the pane and appends `lines` in order.
  void Report(const std::vector<std::string>& lines);

 private:
  Platform& platform_;
};

}  // namespace zolt
