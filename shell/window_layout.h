// Which arrangement the window shows for the view it is in, as the view turns: the designed
// window with its fit, or the phone's (shell/phone_arrangement.h). The designed window is
// fitted once, the first time it is shown, and keeps that fit through every later turn; the
// phone's arrangement follows each new view.
#pragma once
#include <optional>
#include <vector>

#include "shell/fit_to_screen.h"
#include "shell/phone_arrangement.h"
#include "shell/window_design.h"

namespace zolt {

struct WindowLayout {
  bool phone = false;
  std::vector<Rect> controls;  // in the order of kWindowControls
  int font_pixels = 0;
  Size client;
  // The designed window draws the demo where it draws it: the tip at its origin, its own
  // steps, in the window's font.
  FigurePlacement figure;

  bool operator==(const WindowLayout&) const = default;
};

class WindowLayouts {
 public:
  // The demo draws around `demo_origin`, fixed at the activation; fits are made at
  // `pixels_per_inch`.
  WindowLayouts(Point demo_origin, int pixels_per_inch)
      : demo_origin_(demo_origin), pixels_per_inch_(pixels_per_inch) {}

  // The layout as the window is first shown on `view`, where the activation fitted the
  // design as `fit`.
  WindowLayout Activate(Size view, const Fit& fit);
  // The view is now `view`: the layout to show, or nothing where the window stays as it is.
  std::optional<WindowLayout> Turn(Size view);

 private:
  WindowLayout Phone(Size view);
  WindowLayout Designed(Size view, const Fit& fit);

  Point demo_origin_;
  int pixels_per_inch_;
  std::optional<WindowLayout> designed_;
  std::optional<Size> phone_view_;  // the view of the phone's arrangement shown now
};

}  // namespace zolt
