#include "shell/spoken_platform.h"

namespace zolt {

void SpokenPane::Clear() {
  pane_.Clear();
  speech_.Clear();
}

// Only a line the pane took is said.
void SpokenPane::Add(const std::string& line) {
  pane_.Add(line);
  speech_.Add(line);
}

}  // namespace zolt
