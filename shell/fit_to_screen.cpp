/*
 * Scales each control by its edges and the font by its point size, all in 64-bit integer
 * arithmetic with one rounding rule.
 */
#include "shell/fit_to_screen.h"

#include <cstdint>

namespace zolt {
namespace {

// value * m / d rounded to the nearest integer, halves upwards, for any sign.
int MulDivRounded(int value, int m, int d) {
  // Adding d to twice the product puts the half in before the division: -3 * 1 / 2 becomes -4 / 4,
  // which is -1.
  const int64_t twice = 2 * static_cast<int64_t>(value) * m + d;
  const int64_t den = 2 * static_cast<int64_t>(d);
  int64_t quotient = twice / den;
  if (twice % den != 0 && (twice < 0) != (den < 0)) --quotient;  // floor, not truncation
  return static_cast<int>(quotient);
}

}  // namespace

Fit FitToScreen(int screen_width, int screen_height, int pixels_per_inch, const Design& design) {
  const double ratio = static_cast<double>(screen_height) / screen_width;
  // This picks the smaller of the two scales, so the design fits both ways.
  const int m = ratio >= 0.75 ? screen_width : screen_height;
  const int d = ratio >= 0.75 ? 1024 : 768;

  Fit fit;
  fit.controls.reserve(design.controls.size());
  for (const Rect& r : design.controls) {
    const int left = MulDivRounded(r.left, m, d);
    const int top = MulDivRounded(r.top, m, d);
    // Scaling the far edge, not the width, keeps edges that coincide in the design together after
    // rounding.
    const int right = MulDivRounded(r.left + r.width, m, d);
    const int bottom = MulDivRounded(r.top + r.height, m, d);
    fit.controls.push_back({left, top, right - left, bottom - top});
  }
  // At 96 pixels per inch, 13 pixels give 10 points; a 1280 by 1024 screen makes that 13 points,
  // or 17 pixels.
  const int design_points = MulDivRounded(design.font_pixels, 72, pixels_per_inch);
  fit.font_points = MulDivRounded(design_points, m, d);
  fit.font_pixels = MulDivRounded(fit.font_points, pixels_per_inch, 72);
  return fit;
}

}  // namespace zolt
