// The desktop operations the commands use, on Qt Widgets: one window, its pane, its dialogs.
#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "ui/platform.h"
#include "ui/qt/form.h"
#include "ui/qt/pane_on_demand.h"

namespace zolt::qt {

class QtPlatform : public FrontEnd {
 public:
  // Dialogs open over `form` and carry `title` when they have no caption of their own.
  QtPlatform(Form& form, PaneOnDemand& pane, QString title);
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;
  ~QtPlatform() override;

  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& default_text) override;
  void ShowMessage(const std::string& text) override;
  PaneOnDemand& Pane() override { return pane_; }
  void TextOut(int x, int y, const std::string& text, const std::string& alternative) override;
  void Repaint() override;
  void ProcessMessages() override;
  // Milliseconds of a monotonic clock, cut to 32 bits.
  uint32_t TickCount() override;
  std::string DecimalSeparator() const override { return separator_; }
  void ReportDone(const std::string& spoken) override;
  void Quit() override;

  // Reads the decimal separator again from the locale Qt takes from the environment.
  void ReadDecimalSeparator();

 private:
  Form& form_;
  PaneOnDemand& pane_;
  QString title_;
  std::string separator_;
  std::unique_ptr<QObject> locale_watcher_;
};

}  // namespace zolt::qt
