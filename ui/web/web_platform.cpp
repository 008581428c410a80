/*
 * Turns the commands' requests into calls on the page and remembers the texts drawn since the last
 * repaint, so that a new placement can draw them again. Quitting only sets a flag, which the main
 * loop and the prompt check.
 */
#include "ui/web/web_platform.h"

#include <cmath>
#include <utility>

#include "ui/web/page_calls.h"

namespace zolt::web {

WebPlatform::WebPlatform(std::function<void()> run_queued_clicks)
    : run_queued_clicks_(std::move(run_queued_clicks)) {}

std::string WebPlatform::InputBox(const std::string& caption, const std::string& prompt,
                                  const std::string& default_text) {
  // A command still running after Quit gets the default at once instead of waiting for an answer.
  if (quitting_) return default_text;
  return AskInPage(caption, prompt, default_text);
}

void WebPlatform::ShowMessage(const std::string& text) { TellInPage(text); }

void WebPlatform::TextOut(int x, int y, const std::string& text, const std::string& alternative) {
  // Keeps the window's point, not the placed one, so placements don't add up: x = 10 shifted by 5,
  // then by 8, lands at 18, not 23.
  drawn_.emplace_back(Point{x, y}, text);
  const Point at = place_({x, y});
  DrawOnSurface(at.x, at.y, text);
  Announce(alternative);
}

void WebPlatform::Repaint() {
  drawn_.clear();
  ClearSurface();
}

void WebPlatform::PlaceDrawings(std::function<Point(Point)> place) {
  place_ = std::move(place);
  ClearSurface();
  for (const auto& [point, text] : drawn_) {
    const Point at = place_(point);
    DrawOnSurface(at.x, at.y, text);
  }
}

void WebPlatform::ProcessMessages() {
  YieldToBrowser();
  run_queued_clicks_();
}

uint32_t WebPlatform::TickCount() {
  const double ms = std::floor(PageMilliseconds());
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

std::string WebPlatform::DecimalSeparator() const { return PageDecimalSeparator(); }

void WebPlatform::ReportDone(const std::string& spoken) {
  if (!spoken.empty()) Announce(spoken);
}

// The main loop ends once the command running now has returned to it.
void WebPlatform::Quit() { quitting_ = true; }

}  // namespace zolt::web
