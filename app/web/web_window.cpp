#include "app/web/web_window.h"

#include <optional>
#include <string>

#include "app/web/window_calls.h"
#include "shell/phone_arrangement.h"
#include "shell/window_activation.h"
#include "shell/window_design.h"
#include "shell/window_layout.h"

namespace zolt::web {
namespace {

// CSS pixels are defined at 96 per inch, whatever the device.
constexpr int kCssPixelsPerInch = 96;

struct ShownWindow {
  WindowLayouts layouts;
  WebPlatform& platform;
  Point demo_origin;
};
std::optional<ShownWindow> shown;

void PlaceAll(const std::vector<Rect>& rects) {
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    PlaceControl(std::string(kWindowControls[i].name), rects[i]);
  }
}

void Show(const WindowLayout& layout) {
  SetPhoneArrangement(layout.phone);
  PlaceAll(layout.controls);
  SetWindowFont(layout.font_pixels);
  SetClientSize(layout.client.width, layout.client.height);
  SetFigureFont(layout.figure.font_pixels);
  shown->platform.PlaceDrawings([origin = shown->demo_origin, figure = layout.figure](Point drawn) {
    return PlaceOnFigure(drawn, origin, figure);
  });
}

}  // namespace

Size View() { return {ViewWidth(), ViewHeight()}; }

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
  // The window takes a size only from the activation's layout. Laid out at its design size
  // first, it was wider than a tablet held upright, and the tablet's browser widened its view
  // to it before the fit read the view.
}

Point Activate(WebPlatform& platform, Size view) {
  const ClientSize client{view.width, view.height};
  Activation activation = ActivateWindow(Screen{client, kCssPixelsPerInch}, client);
  SetWindowColour(activation.colour);
  // Nothing maximises a page: the window has settled on the view at once.
  activation.demo_origin.WaitOver(client);
  const Point origin = activation.demo_origin.Origin(client);
  shown.emplace(ShownWindow{WindowLayouts(origin, kCssPixelsPerInch), platform, origin});
  Show(shown->layouts.Activate(view, activation.fit));
  return origin;
}

void ViewChanged() {
  if (!shown) return;
  if (const std::optional<WindowLayout> layout = shown->layouts.Turn(View())) Show(*layout);
}

void Close() { shown.reset(); }

}  // namespace zolt::web
