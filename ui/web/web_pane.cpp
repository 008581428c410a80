/*
 * Batches pane lines for the page and passes them to the speech collector too, which flushing
 * leaves untouched.
 */
#include "ui/web/web_pane.h"

#include "ui/web/page_calls.h"

namespace zolt::web {

void WebPane::Add(const std::string& line) {
  pending_ += line;
  pending_ += '\n';
  speech_.Add(line);
}

void WebPane::Clear() {
  // Waiting lines are dropped without reaching the page.
  pending_.clear();
  speech_.Clear();
  ClearPane();
}

void WebPane::Show() {
  Flush();
  ShowPane(true);
}

void WebPane::Hide() {
  Flush();
  ShowPane(false);
}

void WebPane::Flush() {
  if (pending_.empty()) return;
  AppendToPane(pending_);
  pending_.clear();
}

}  // namespace zolt::web
