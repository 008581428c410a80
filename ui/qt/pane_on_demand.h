// The output pane as the platform hands it to the commands, made at its first use: the pane is
// hidden until a command writes to it, and Qt's text machinery costs a window started without
// it most of a megabyte and a font.
#pragma once
#include <functional>
#include <string>

#include "ui/output_pane.h"
#include "ui/qt/pane_widget.h"

namespace zolt::qt {

class PaneOnDemand : public FrontEndPane {
 public:
  // `make` builds the widget in its window; the window owns it.
  explicit PaneOnDemand(std::function<PaneWidget*()> make) : make_(std::move(make)) {}

  void Reserve(const std::string& line) override { Widget().Reserve(line); }
  void Write(const std::string& lines) override { Widget().Write(lines); }
  // An unmade pane is empty and hidden already.
  void Clear() override;
  void Show() override { Widget().Show(); }
  void Hide() override;

  void Announce(const std::string& report);

  // The widget, made now if it was not yet.
  PaneWidget& Widget();

 private:
  std::function<PaneWidget*()> make_;
  PaneWidget* widget_ = nullptr;
};

}  // namespace zolt::qt
