// The front end's platform with the pane's lines batched: lines added to the pane wait and
// reach the front end in one write just before the user can see them or act, so the user sees
// the same as with one write per line, and a listing of 40,000 lines costs one write.
#pragma once
#include <string>

#include "ui/platform.h"
#include "ui/platform_wrapper.h"

namespace zolt {

class BatchedPane : public OutputPane {
 public:
  explicit BatchedPane(FrontEndPane& pane) : pane_(pane) {}

  // A line the pane has no room for is refused at once, as the front end's pane refuses it.
  void Add(const std::string& line) override;
  void Clear() override;
  void Show() override;
  void Hide() override;

  // Hands the waiting lines to the front end's pane.
  void Flush();

 private:
  FrontEndPane& pane_;
  std::string waiting_;  // reserved lines, each ending in '\n'
};

// Flushes the pane before every operation that lets the user see or act: a prompt, a message,
// a drawing, a turn of the event loop, the end of a report, the end of the program.
class BatchedPlatform : public PlatformWrapper {
 public:
  explicit BatchedPlatform(FrontEnd& front_end)
      : PlatformWrapper(front_end), pane_(front_end.Pane()) {}

  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override {
    pane_.Flush();
    return PlatformWrapper::InputBox(caption, prompt, default_text);
  }
  void ShowMessage(const std::string& text) override {
    pane_.Flush();
    PlatformWrapper::ShowMessage(text);
  }
  OutputPane& Pane() override { return pane_; }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override {
    pane_.Flush();
    PlatformWrapper::TextOut(x, y, text, alternative);
  }
  void Repaint() override {
    pane_.Flush();
    PlatformWrapper::Repaint();
  }
  void ProcessMessages() override {
    pane_.Flush();
    PlatformWrapper::ProcessMessages();
  }
  void ReportDone(const std::string& spoken) override {
    pane_.Flush();
    PlatformWrapper::ReportDone(spoken);
  }
  void Quit() override {
    pane_.Flush();
    PlatformWrapper::Quit();
  }

 private:
  BatchedPane pane_;
};

}  // namespace zolt
