/*
 * Answers prompts from a queue and keeps what the program under test does in public fields for the
 * test to read. Room in the pane is counted by Reserve alone: Add calls it, Write does not.
 */
#include "tests/support/scripted_platform.h"

namespace zolt::testing {

void ScriptedPane::Reserve(const std::string& line) {
  // Throws before anything is counted or stored: with capacity 69 and 64 used, a line of 5
  // characters needs 6 and fails.
  if (line.size() + 1 > capacity - used_) throw PaneFull();
  used_ += line.size() + 1;
}

void ScriptedPane::Add(const std::string& line) {
  Reserve(line);
  lines.push_back(line);
}

void ScriptedPane::Write(const std::string& written) {
  ++writes;
  size_t start = 0;
  for (size_t end = written.find('\n'); end != std::string::npos; end = written.find('\n', start)) {
    lines.push_back(written.substr(start, end - start));
    start = end + 1;
  }
}

std::string ScriptedPlatform::InputBox(const std::string& caption, const std::string& prompt,
                                       const std::string& default_text) {
  prompts.push_back({caption, prompt, default_text});
  // A cancelled prompt gives the default text too, and after Quit the queued answers stay unused.
  if (answers_.empty() || quits > 0) return default_text;
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer ? *answer : default_text;
}

void ScriptedPlatform::ReportDone(const std::string& spoken) {
  ++reports_done;
  if (!spoken.empty()) reports_said.push_back(spoken);
}

void ScriptedPlatform::TextOut(int x, int y, const std::string& text,
                               const std::string& alternative) {
  // Reads the clock directly, since TickCount would advance it.
  drawings.push_back({text, x, y, clock});
  all_drawings.push_back(drawings.back());
  alternatives.push_back(alternative);
}

void ScriptedPlatform::Repaint() {
  ++repaints;
  drawings.clear();
}

void ScriptedPlatform::ProcessMessages() {
  ++events_processed;
  if (on_process_messages) on_process_messages();
}

uint32_t ScriptedPlatform::TickCount() {
  const uint32_t reading = clock;
  clock += tick_step;
  return reading;
}

}  // namespace zolt::testing
