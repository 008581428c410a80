#include "app/web/web_window.h"

#include <string>

#include "app/web/window_calls.h"
#include "shell/window_activation.h"
#include "shell/window_design.h"

namespace zolt::web {
namespace {

// CSS pixels are defined at 96 per inch, whatever the device.
constexpr int kCssPixelsPerInch = 96;

void PlaceAll(const std::vector<Rect>& rects) {
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    PlaceControl(std::string(kWindowControls[i].name), rects[i]);
  }
}

}  // namespace

void BuildWindow() {
  SetPageTitle(std::string(kWindowCaption));
  // Controls without a tab stop first, so the page's order is the tab order.
  for (const ControlDesign& design : kWindowControls) {
    if (design.tab_position == 0) AddControl(design);
  }
  for (const size_t index : TabOrder()) AddControl(kWindowControls[index]);
  PlaceAll(DesignLayout().controls);
  SetWindowColour(kDesignColour);
  SetWindowFont(kDesignFontPixels);
  // The window takes a size only from the activation's fit. Laid out at its design size first,
  // it was wider than a tablet held upright, and the tablet's browser widened its view to it
  // before the fit read the view.
}

Point Activate() {
  const ClientSize view{ViewWidth(), ViewHeight()};
  Activation activation = ActivateWindow(Screen{view, kCssPixelsPerInch}, view);
  SetWindowColour(activation.colour);
  PlaceAll(activation.fit.controls);
  SetWindowFont(activation.fit.font_pixels);
  SetClientSize(view.width, view.height);
  // Nothing maximises a page: the window has settled on the view at once.
  activation.demo_origin.WaitOver(view);
  return activation.demo_origin.Origin(view);
}

}  // namespace zolt::web
