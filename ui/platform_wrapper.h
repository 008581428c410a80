// A platform that passes every operation on to another one. A decorator of the platform
// derives from it and overrides only the operations it changes.
#pragma once
#include <cstdint>
#include <string>

#include "ui/platform.h"

namespace zolt {

class PlatformWrapper : public Platform {
 public:
  // `target` must outlive the wrapper.
  explicit PlatformWrapper(Platform& target) : target_(target) {}

  Platform& target() const { return target_; }

  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override {
    return target_.InputBox(caption, prompt, default_text);
  }
  void ShowMessage(const std::string& text) override { target_.ShowMessage(text); }
  OutputPane& Pane() override { return target_.Pane(); }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override {
    target_.TextOut(x, y, text, alternative);
  }
  void Repaint() override { target_.Repaint(); }
  void ProcessMessages() override { target_.ProcessMessages(); }
  uint32_t TickCount() override { return target_.TickCount(); }
  std::string DecimalSeparator() const override { return target_.DecimalSeparator(); }
  void ReportDone(const std::string& spoken) override { target_.ReportDone(spoken); }
  void Quit() override { target_.Quit(); }

 private:
  Platform& target_;
};

}  // namespace zolt
