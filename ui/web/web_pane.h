// The output pane on the page's textarea: read-only, unwrapped, with room for every listing.
#pragma once
#include <string>

#include "shell/report_speech.h"
#include "ui/output_pane.h"

namespace zolt::web {

// Lines handed to Add wait in a batch and reach the textarea as one string when Flush runs:
// the platform flushes before the browser gets a turn or a dialog opens, so the user sees the
// same as with one write per line, and 40,000 lines cost one DOM write instead of 40,000.
class WebPane : public OutputPane {
 public:
  void Add(const std::string& line) override;
  void Clear() override;
  void Show() override;
  void Hide() override;

  // Hands the waiting lines to the page.
  void Flush();
  // The lines added since the last report as ReportSpeech says them; empty after none.
  std::string TakeSpeech() { return speech_.Take(); }

 private:
  std::string pending_;  // waiting lines, each ending in '\n'
  ReportSpeech speech_;
};

}  // namespace zolt::web
