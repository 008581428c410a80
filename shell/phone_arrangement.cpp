#include "shell/phone_arrangement.h"

#include <algorithm>

#include "algorithms/demo.h"

namespace zolt {
namespace {

// a * m / d, rounded down, for any sign; exact where the demo's own steps are multiplied.
int ScaledDown(int a, int m, int d) {
  const long long product = static_cast<long long>(a) * m;
  long long quotient = product / d;
  if (product % d != 0 && product < 0) --quotient;
  return static_cast<int>(quotient);
}

// The largest steps, at most the demo's own, that keep the deepest figure inside `area` in
// numbers of `font_pixels`: the tip at the area's left, halfway down, and the last number's
// digits still inside.
FigurePlacement FigureIn(const Rect& area, int font_pixels) {
  const Size digit = DigitBox(font_pixels);
  const int widest = 2 * digit.width;  // the deepest level's number has two digits
  const int across = (area.width - kPhoneSpacing - widest) / kDemoDeepest;
  const int up_or_down = (area.height - digit.height) / (2 * kDemoDeepest);
  const Point step{std::clamp(across, 1, kDemoStep.x), std::clamp(up_or_down, 1, kDemoStep.y)};
  const Point tip{area.left + kPhoneSpacing / 2, area.top + (area.height - digit.height) / 2};
  return {tip, step, font_pixels};
}

// Side by side, the numbers of two levels stand a step apart across.
FigurePlacement LargestFigureIn(const Rect& area, int font_pixels) {
  for (int pixels = font_pixels; pixels > kPhoneFigureFontPixelsAtLeast; --pixels) {
    const FigurePlacement figure = FigureIn(area, pixels);
    if (figure.step.x >= 2 * DigitBox(pixels).width) return figure;
  }
  return FigureIn(area, kPhoneFigureFontPixelsAtLeast);
}

}  // namespace

bool IsPhoneView(Size view) { return std::min(view.width, view.height) < kPhoneShorterSideBelow; }

std::vector<size_t> ColumnOrder() {
  std::vector<size_t> order;
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    if (kWindowControls[i].kind == ControlKind::kButton) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
    return kWindowControls[a].rect.top < kWindowControls[b].rect.top;
  });
  return order;
}

// Arial's digits are 0.556 em wide, and its line 1.15 em high.
Size DigitBox(int font_pixels) { return {(font_pixels * 3 + 4) / 5, (font_pixels * 5 + 3) / 4}; }

PhoneArrangement ArrangeForPhone(Size view) {
  PhoneArrangement arrangement;
  arrangement.font_pixels = kPhoneFontPixels;
  arrangement.columns = view.width >= kPhoneThreeColumnsFrom ? 3 : 2;
  const std::vector<size_t> buttons = ColumnOrder();
  const int columns = arrangement.columns;
  const int rows = (static_cast<int>(buttons.size()) + columns - 1) / columns;

  // The bevel frames the grid as it frames the design's column, a spacing away from the
  // view's edges and from the buttons inside it.
  const int m = kPhoneSpacing;
  const int inner = 2 * m;
  const int button_width = (view.width - 2 * inner - (columns - 1) * m) / columns;
  const int grid_height = rows * kPhoneButtonHeight + (rows - 1) * m;
  const Rect bevel{m, m, view.width - 2 * m, grid_height + 2 * m};
  const int pane_top = bevel.top + bevel.height + m;
  const Rect pane{m, pane_top, view.width - 2 * m, std::max(0, view.height - pane_top - m)};

  arrangement.controls.resize(kWindowControls.size());
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    if (kWindowControls[i].kind == ControlKind::kPane) arrangement.controls[i] = pane;
    if (kWindowControls[i].kind == ControlKind::kBevel) arrangement.controls[i] = bevel;
  }
  for (size_t place = 0; place < buttons.size(); ++place) {
    const int row = static_cast<int>(place) / columns;
    const int column = static_cast<int>(place) % columns;
    arrangement.controls[buttons[place]] = {inner + column * (button_width + m),
                                            inner + row * (kPhoneButtonHeight + m), button_width,
                                            kPhoneButtonHeight};
  }
  arrangement.figure_area = pane;
  arrangement.figure = LargestFigureIn(pane, arrangement.font_pixels);
  return arrangement;
}

Point PlaceOnFigure(Point drawn, Point origin, FigurePlacement figure) {
  return {figure.tip.x + ScaledDown(drawn.x - origin.x, figure.step.x, kDemoStep.x),
          figure.tip.y + ScaledDown(drawn.y - origin.y, figure.step.y, kDemoStep.y)};
}

}  // namespace zolt
