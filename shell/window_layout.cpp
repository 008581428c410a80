#include "shell/window_layout.h"

#include "algorithms/demo.h"

namespace zolt {

WindowLayout WindowLayouts::Activate(Size view, const Fit& fit) {
  return IsPhoneView(view) ? Phone(view) : Designed(view, fit);
}

std::optional<WindowLayout> WindowLayouts::Turn(Size view) {
  if (IsPhoneView(view)) {
    if (phone_view_ == view) return std::nullopt;
    return Phone(view);
  }
  if (!phone_view_) return std::nullopt;  // the designed window keeps its one fit
  return Designed(view, FitToScreen(view.width, view.height, pixels_per_inch_, DesignLayout()));
}

WindowLayout WindowLayouts::Phone(Size view) {
  phone_view_ = view;
  PhoneArrangement arrangement = ArrangeForPhone(view);
  return {true, std::move(arrangement.controls), arrangement.font_pixels, view, arrangement.figure};
}

// `fit` counts only the first time: from then on the window has its one fit.
WindowLayout WindowLayouts::Designed(Size view, const Fit& fit) {
  phone_view_.reset();
  if (!designed_) {
    designed_ = WindowLayout{
        false, fit.controls, fit.font_pixels, view, {demo_origin_, kDemoStep, fit.font_pixels}};
  }
  return *designed_;
}

}  // namespace zolt
