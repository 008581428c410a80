// Scales the window's design to the screen it is shown on: a pure computation of rectangles
// and font sizes, so it can be checked without a window.
#pragma once
#include <vector>

namespace zolt {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

struct Design {
  std::vector<Rect> controls;
  int font_pixels = 0;  // character height of the window font
};

struct Fit {
  std::vector<Rect> controls;  // in the order of Design::controls
  int font_points = 0;
  int font_pixels = 0;

  bool operator==(const Fit&) const = default;
};

// The scale is width / 1024 on screens of ratio height / width of at least 0.75, else
// height / 768. Every edge of every control and the font's point size are scaled and rounded
// to the nearest whole number, halves upwards; the new pixel height follows from the new
// point size at `pixels_per_inch`.
Fit FitToScreen(int screen_width, int screen_height, int pixels_per_inch, const Design& design);

}  // namespace zolt
