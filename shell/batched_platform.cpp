/*
 * Added lines gather in one string; showing, hiding or flushing writes them out together, while
 * clearing drops them unwritten.
 */
#include "shell/batched_platform.h"

namespace zolt {

void BatchedPane::Add(const std::string& line) {
  // Reserved before queuing, so a line refused by an exception never waits.
  pane_.Reserve(line);
  waiting_ += line;
  waiting_ += '\n';
}

void BatchedPane::Clear() {
  waiting_.clear();
  pane_.Clear();
}

void BatchedPane::Show() {
  Flush();
  pane_.Show();
}

void BatchedPane::Hide() {
  Flush();
  pane_.Hide();
}

void BatchedPane::Flush() {
  if (waiting_.empty()) return;
  pane_.Write(waiting_);
  waiting_.clear();
}

}  // namespace zolt
