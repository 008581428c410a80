// A stand-in for the desktop: prompts answered from a queue, everything else recorded.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace zolt::testing {

class ScriptedPane : public FrontEndPane {
 public:
  void Clear() override {
    lines.clear();
    used_ = 0;
  }
  // Each line takes its characters plus one for its line break out of `capacity`.
  void Reserve(const std::string& line) override;
  // Counts the writes in `writes`, and takes each line break for the end of a line.
  void Write(const std::string& written) override;
  // Keeps the line whole, whatever it holds, and counts no write.
  void Add(const std::string& line) override;
  void Show() override { visible = true; }
  void Hide() override { visible = false; }

  std::vector<std::string> lines;
  int writes = 0;  // the batches written, lines added one by one not counted
  bool visible = false;
  size_t capacity = std::numeric_limits<size_t>::max();

 private:
  size_t used_ = 0;
};

struct RecordedPrompt {
  std::string caption;
  std::string prompt;
  std::string default_text;

  bool operator==(const RecordedPrompt&) const = default;
};

struct Drawing {
  std::string text;
  int x = 0;
  int y = 0;
  uint32_t tick = 0;  // the clock when it was drawn

  bool operator==(const Drawing& other) const {
    return text == other.text && x == other.x && y == other.y;
  }
};

class ScriptedPlatform : public FrontEnd {
 public:
  // Queues the text typed into the next prompt; Cancel() queues a cancelled prompt.
  // A prompt with nothing queued is cancelled, and so is every prompt after Quit.
  void Answer(std::string text) { answers_.emplace_back(std::move(text)); }
  void Cancel() { answers_.emplace_back(std::nullopt); }
  // Queues `answer` as typed, or a cancelled prompt when it is empty.
  void Respond(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }

  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  ScriptedPane& Pane() override { return pane; }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override;
  void Repaint() override;
  void ProcessMessages() override;
  // Every reading advances the fake clock by `tick_step`.
  uint32_t TickCount() override;
  std::string DecimalSeparator() const override { return separator; }
  // Notes what a screen reader would hear of the report, when anything.
  void ReportDone(const std::string& spoken) override;
  void Quit() override { ++quits; }

  ScriptedPane pane;
  std::vector<RecordedPrompt> prompts;
  std::vector<std::string> messages;
  std::vector<std::string> reports_said;
  int reports_done = 0;
  int quits = 0;
  std::vector<Drawing> drawings;  // since the last Repaint
  std::vector<Drawing> all_drawings;
  std::vector<std::string> alternatives;  // of all_drawings, in the same order
  int repaints = 0;
  int events_processed = 0;
  uint32_t clock = 0;
  uint32_t tick_step = 1;
  std::string separator = ",";
  // Runs inside ProcessMessages, as an event handled during a pause would.
  std::function<void()> on_process_messages;

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace zolt::testing
