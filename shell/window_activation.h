// What the window does once, as it is first shown, on every front end: it takes the active
// colour, its design is fitted to the screen it is shown on (the browser's view, for the
// page), and the demo's origin is decided from the client area the window then settles on.
#pragma once
#include <optional>

#include "shell/demo_origin.h"
#include "shell/fit_to_screen.h"
#include "shell/window_design.h"

namespace zolt {

struct Screen {
  ClientSize size;
  int pixels_per_inch = 0;
};

struct Activation {
  Rgb colour;
  Fit fit;  // no controls where there is no screen: the design's layout stays
  DemoOriginDecision demo_origin;
};

// The activation on `screen` of a window whose client area is `client` as it asks to be
// maximised.
Activation ActivateWindow(const std::optional<Screen>& screen, ClientSize client);

}  // namespace zolt
