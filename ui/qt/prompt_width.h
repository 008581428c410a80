// How wide a prompt must be for the window manager to show its whole caption as title.
#pragma once

namespace zolt::qt {

// Qt's own title bar draws the caption in the application's font family at this pixel size,
// but centres it by its advance in the application's font.
constexpr int kDrawnTitlePixelSize = 14;

struct PromptWidthInput {
  int caption_characters = 0;
  int caption_bold_pixels = 0;  // the caption's advance in the bold title font
  double font_scale = 1.0;      // the dialog font's pixels per inch over 96
  int content_width = 0;        // what the dialog's own layout asks for
  int screen_width = 0;         // the screen's available width
  // Where Qt draws the title bar itself (Wayland), the caption's advance in the application's
  // font and at kDrawnTitlePixelSize; both 0 where the window manager draws it.
  int drawn_title_centred_pixels = 0;
  int drawn_title_pixels = 0;
};

// At least the dialog's content, the bold caption plus the title bar's icon and three
// buttons, and, at 96 pixels per inch, 7 pixels per caption character plus 130; the floor and
// the title bar's extras grow with font_scale. Where Qt draws the title bar, also room for
// the caption as it places it. Never wider than the screen.
int PromptWidth(const PromptWidthInput& input);

}  // namespace zolt::qt
