// The window on the page, built from the shell's one table of controls.
#pragma once
#include "ui/platform.h"

namespace zolt::web {

// Adds every control at its design place, in the design's colour and font; the Tab key visits
// them in the design's tab order.
void BuildWindow();
// The activation, as the window is first shown: the colour users see, the fit to the view (the
// browser's screen: CSS pixels at 96 per inch), the client area that size, and the demo's
// origin from it. A later resize of the browser window changes none of these. It needs only
// the view's size, which the page knows before any layout, so it runs before the window's
// first frame, and that frame already shows the fitted window.
Point Activate();

}  // namespace zolt::web
