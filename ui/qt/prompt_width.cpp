#include "ui/qt/prompt_width.h"

#include <algorithm>
#include <cmath>

namespace zolt::qt {
namespace {

// A bold title font of 8 points advances about 7 pixels a character at 96 pixels per inch.
constexpr int kPixelsPerCharacter = 7;
// The window icon left of the title and three buttons right of it. Window managers centre
// the title between them, so the room is needed on both sides.
constexpr int kTitleBarExtras = 130;

// Qt's own title bar starts the caption at 3 + (width - centred) / 2 from its frame's left
// edge, the frame being 6 pixels wider than the dialog, and cuts it off 77 pixels before the
// frame's right edge, where its three buttons begin. The far end stays inside from a width of
// 2 * drawn - centred + 148; 4 pixels more keep the last glyph's antialiasing.
constexpr int kDrawnTitleBarExtras = 152;

int DrawnTitleWidth(const PromptWidthInput& input) {
  if (input.drawn_title_pixels <= 0) return 0;
  return 2 * input.drawn_title_pixels - input.drawn_title_centred_pixels + kDrawnTitleBarExtras;
}

int Scaled(int pixels, double scale) { return static_cast<int>(std::ceil(pixels * scale)); }

}  // namespace

int PromptWidth(const PromptWidthInput& input) {
  const double scale = std::max(input.font_scale, 0.0);
  const int floor = Scaled(kPixelsPerCharacter * input.caption_characters + kTitleBarExtras, scale);
  const int caption = input.caption_bold_pixels + Scaled(kTitleBarExtras, scale);
  const int wanted = std::max({input.content_width, floor, caption, DrawnTitleWidth(input)});
  return input.screen_width > 0 ? std::min(wanted, input.screen_width) : wanted;
}

}  // namespace zolt::qt
