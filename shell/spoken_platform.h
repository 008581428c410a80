// The platform as the commands see it: the same operations, except that every line they add
// to the pane is also taken down, so that the end of a click can say the report in words.
#pragma once
#include <string>

#include "shell/report_speech.h"
#include "ui/platform.h"

namespace zolt {

class SpokenPane : public OutputPane {
 public:
  SpokenPane(OutputPane& pane, ReportSpeech& speech) : pane_(pane), speech_(speech) {}

  void Clear() override;
  void Add(const std::string& line) override;
  void Show() override { pane_.Show(); }
  void Hide() override { pane_.Hide(); }

 private:
  OutputPane& pane_;
  ReportSpeech& speech_;
};

class SpokenPlatform : public Platform {
 public:
  explicit SpokenPlatform(Platform& platform)
      : platform_(platform), pane_(platform.Pane(), speech_) {}

  // What a screen reader says of the lines added since the last call; see ReportSpeech.
  std::string TakeSpeech() { return speech_.Take(); }

  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override {
    return platform_.InputBox(caption, prompt, default_text);
  }
  void ShowMessage(const std::string& text) override { platform_.ShowMessage(text); }
  OutputPane& Pane() override { return pane_; }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override {
    platform_.TextOut(x, y, text, alternative);
  }
  void Repaint() override { platform_.Repaint(); }
  void ProcessMessages() override { platform_.ProcessMessages(); }
  uint32_t TickCount() override { return platform_.TickCount(); }
  std::string DecimalSeparator() const override { return platform_.DecimalSeparator(); }
  void ReportDone(const std::string& spoken) override { platform_.ReportDone(spoken); }
  void Quit() override { platform_.Quit(); }

 private:
  Platform& platform_;
  ReportSpeech speech_;
  SpokenPane pane_;
};

}  // namespace zolt
