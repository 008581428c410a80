// The platform as the commands see it: the same operations, except that every line they add
// to the pane is also taken down, so that the end of a click can say the report in words.
#pragma once
#include <string>

#include "shell/report_speech.h"
#include "ui/platform.h"
#include "ui/platform_wrapper.h"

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

class SpokenPlatform : public PlatformWrapper {
 public:
  explicit SpokenPlatform(Platform& platform)
      : PlatformWrapper(platform), pane_(platform.Pane(), speech_) {}

  // What a screen reader says of the lines added since the last call; see ReportSpeech.
  std::string TakeSpeech() { return speech_.Take(); }

  OutputPane& Pane() override { return pane_; }

 private:
  ReportSpeech speech_;
  SpokenPane pane_;
};

}  // namespace zolt
