// The operations the commands use, carried out by the page in the browser.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/platform.h"
#include "ui/web/web_pane.h"

namespace zolt::web {

class WebPlatform : public FrontEnd {
 public:
  // `run_queued_clicks` runs the clicks ProcessMessages finds queued, nested in the running
  // command.
  explicit WebPlatform(std::function<void()> run_queued_clicks);

  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override;
  void ShowMessage(const std::string& text) override;
  WebPane& Pane() override { return pane_; }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override;
  void Repaint() override;
  // Gives the browser one turn to paint and take input, then runs the clicks it queued.
  void ProcessMessages() override;
  // performance.now() cut to 32 bits.
  uint32_t TickCount() override;
  std::string DecimalSeparator() const override;
  void ReportDone(const std::string& spoken) override;
  void Quit() override;

  bool Quitting() const { return quitting_; }
  // Where on the surface a drawing at a point of the window lands from now on; what is drawn
  // already moves there too, and a screen reader hears nothing of the move.
  void PlaceDrawings(std::function<Point(Point)> place);

 private:
  WebPane pane_;
  std::function<Point(Point)> place_ = [](Point drawn) { return drawn; };
  std::vector<std::pair<Point, std::string>> drawn_;  // since the last repaint
  std::function<void()> run_queued_clicks_;
  bool quitting_ = false;
};

}  // namespace zolt::web
