/*
 * Defers building the pane's widget: clearing or hiding never builds it, while Widget() does so on
 * first need and keeps the pointer.
 */
#include "ui/qt/pane_on_demand.h"

namespace zolt::qt {

void PaneOnDemand::Clear() {
  if (widget_ != nullptr) widget_->Clear();
}

void PaneOnDemand::Hide() {
  if (widget_ != nullptr) widget_->Hide();
}

void PaneOnDemand::Announce(const std::string& report) {
  // An empty report must not build the widget.
  if (!report.empty()) Widget().Announce(report);
}

PaneWidget& PaneOnDemand::Widget() {
  if (widget_ == nullptr) widget_ = make_();
  return *widget_;
}

}  // namespace zolt::qt
