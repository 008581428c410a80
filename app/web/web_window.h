// The window on the page, built from the shell's one table of controls.
#pragma once
#include "shell/window_design.h"
#include "ui/platform.h"
#include "ui/web/web_platform.h"

namespace zolt::web {

// The view's size. Reading it has the browser lay the page out, so the program reads it before
// it adds the window's controls: read after, it had the browser lay them all out for nothing.
Size View();
// Adds every control at its design place, in the design's colour and font; the Tab key visits
// them in the design's tab order.
void BuildWindow();
// The activation, as the window is first shown: the colour users see, the demo's origin from
// the view (the browser's screen: CSS pixels at 96 per inch), and the layout for that view
// (shell/window_layout.h): on a desktop or a tablet the fit, which no later resize changes,
// on a phone its own arrangement. It needs only the view's size, which the page knows before
// the window's first frame, so that frame already shows it. `platform` draws the demo; it must
// outlive the window, which Close ends.
Point Activate(WebPlatform& platform, Size view);
// The view has a new size: the window takes the layout for it, if that is another one. Before
// the activation and after Close it does nothing.
void ViewChanged();
void Close();

}  // namespace zolt::web
