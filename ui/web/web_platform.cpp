/*
 * Maps the commands' operations to calls on the page, flushing the pane before it draws, asks,
 * reports or yields. Quit only sets a flag, which InputBox and the main loop consult.
 */
#include "ui/web/web_platform.h"

#include <cmath>
#include <utility>

#include "ui/web/page_calls.h"

namespace zolt::web {

WebPlatform::WebPlatform(std::function<void(Command)> run_click)
    : run_click_(std::move(run_click)) {}

std::string WebPlatform::InputBox(const std::string& caption, const std::string& prompt,
                                  const std::string& default_text) {
  pane_.Flush();
  // Once quitting, answers as a cancelled prompt would, without suspending the program.
  if (quitting_) return default_text;
  return AskInPage(caption, prompt, default_text);
}

void WebPlatform::ShowMessage(const std::string& text) {
  pane_.Flush();
  TellInPage(text);
}

void WebPlatform::TextOut(int x, int y, const std::string& text, const std::string& alternative) {
  pane_.Flush();
  DrawOnSurface(x, y, text);
  Announce(alternative);
}

void WebPlatform::Repaint() {
  pane_.Flush();
  ClearSurface();
}

void WebPlatform::ProcessMessages() {
  pane_.Flush();
  YieldToBrowser();
  // Takes one click at a time, since a click's command may itself call ProcessMessages and empty
  // the queue.
  for (Command click = TakeClick(); click != Command::kNone; click = TakeClick()) {
    run_click_(click);
  }
}

uint32_t WebPlatform::TickCount() {
  const double ms = std::floor(PageMilliseconds());
  // Goes through 64 bits because converting a double beyond the 32-bit range directly is
  // undefined; this way 4294967296 becomes 0.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

std::string WebPlatform::DecimalSeparator() const { return PageDecimalSeparator(); }

void WebPlatform::ReportDone() {
  pane_.Flush();
  const std::string said = pane_.TakeSpeech();
  if (!said.empty()) Announce(said);
}

// The main loop ends once the command running now has returned to it.
void WebPlatform::Quit() { quitting_ = true; }

}  // namespace zolt::web
