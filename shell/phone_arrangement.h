// The window on a phone: the design's buttons as a grid a finger can hit, the pane beneath
// them at the view's full width, and the demo's figure in the room the pane leaves when it
// hides. A pure computation from the one table of controls (shell/window_design.h).
//
// The rule: a view whose shorter side is below 600 CSS px is a phone's, upright or turned.
// There the fit's scale (width / 1024, or height / 768) makes the design's buttons 9 to 15 px
// high and its font 5 to 7 px, too small for a finger and for the eye. Every view of 600 px
// and more on its shorter side, 800 x 600 the smallest desktop and 768 x 1024 the smallest
// tablet, keeps the designed window and its fit.
#pragma once
#include <vector>

#include "shell/fit_to_screen.h"
#include "shell/window_design.h"
#include "ui/platform.h"

namespace zolt {

inline constexpr int kPhoneShorterSideBelow = 600;
// Apple's least touch target, and the room between two that no finger bridges.
inline constexpr int kPhoneButtonHeight = 44;
inline constexpr int kPhoneSpacing = 8;
// iOS zooms into a field whose font is smaller; captions and the pane's text share it.
inline constexpr int kPhoneFontPixels = 16;
// Three columns from this width on, two below it: "Permutationen" needs a third of it.
inline constexpr int kPhoneThreeColumnsFrom = 600;

// The figure's numbers are never smaller than this.
inline constexpr int kPhoneFigureFontPixelsAtLeast = 12;

// Where the demo's figure stands: its tip, how far each level's number stands from the one
// before, across and up or down, and the size of its numbers.
struct FigurePlacement {
  Point tip;
  Point step;
  int font_pixels = 0;

  bool operator==(const FigurePlacement&) const = default;
};

struct PhoneArrangement {
  std::vector<Rect> controls;  // in the order of kWindowControls; the bevel frames the grid
  int columns = 0;
  int font_pixels = 0;
  Rect figure_area;  // the pane's place, which the demo draws in while the pane is hidden
  FigurePlacement figure;

  bool operator==(const PhoneArrangement&) const = default;
};

bool IsPhoneView(Size view);

// The buttons in the column's order, top to bottom in the design: indices into
// kWindowControls, "Clear" first and "Ende" last.
std::vector<size_t> ColumnOrder();

// The box one digit of the window's font takes on the page, rounded up.
Size DigitBox(int font_pixels);

// The arrangement for `view`, for any view a phone has: buttons of at least 44 x 44 px,
// 8 px apart and from the view's edges, and a figure of the deepest demo inside the area, in
// the largest font up to the window's in which no number runs into the next one's.
PhoneArrangement ArrangeForPhone(Size view);

// Where a drawing the demo made at `drawn`, in its own coordinates around `origin`, lands in
// a figure placed as `figure`: each of its steps becomes one of the figure's.
Point PlaceOnFigure(Point drawn, Point origin, FigurePlacement figure);

}  // namespace zolt
