// The main window as it was designed: every control with its name, kind, caption, place,
// tab position and command (shell/command_table.h), and the window's own caption, colours, font and
// sizes. Each front end builds its window from this one table.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "shell/command_table.h"
#include "shell/fit_to_screen.h"

namespace zolt {

enum class ControlKind { kPane, kBevel, kButton };

struct ControlDesign {
  std::string_view name;
  ControlKind kind;
  std::string_view caption;
  Rect rect;
  int tab_position;  // 1 is the first stop; 0 takes no focus
  Command command;
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Rgb&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

inline constexpr std::string_view kWindowCaption = "ZOLT, Rekursive Algorithmen";
// The outer size holds a frame of 4 pixels on each side and a caption of 19 pixels.
inline constexpr Size kDesignClientSize{839, 655};
inline constexpr Size kDesignOuterSize{847, 682};
// Two colours on purpose: the design's sky blue lasts only until the first activation, which
// sets the grey blue that users see.
inline constexpr Rgb kDesignColour{166, 202, 240};
inline constexpr Rgb kActiveColour{140, 160, 180};
inline constexpr std::string_view kFontFamily = "Arial";
inline constexpr bool kFontBold = true;
inline constexpr int kDesignFontPixels = 13;

// In the design's order, which is also the order of Design::controls. The tab order is the
// design's, not the column's: after "GGT" comes "Hanoi-Türme", then the pane, "Ende",
// "Konvert", "Rekonvert", and "Permutationen" last. Keyboard users learn it as it is.
// "Potenz " ends in a blank in the design; screen readers say it and users' scripts find the
// button by it.
inline constexpr std::array<ControlDesign, 13> kWindowControls{{
    {"RichEdit1", ControlKind::kPane, "", {176, 13, 473, 492}, 8, Command::kNone},
    {"Bevel1", ControlKind::kBevel, "", {24, 16, 137, 489}, 0, Command::kNone},
    {"Button1", ControlKind::kButton, "Clear", {34, 34, 116, 24}, 1, Command::kClear},
    {"Button2", ControlKind::kButton, "Demo", {34, 94, 116, 25}, 2, Command::kDemo},
    {"Button3", ControlKind::kButton, "Summe", {34, 138, 116, 29}, 3, Command::kSum},
    {"Button4", ControlKind::kButton, "Produkt", {34, 170, 116, 29}, 4, Command::kProduct},
    {"Button5", ControlKind::kButton, "Potenz ", {34, 202, 116, 29}, 5, Command::kPower},
    {"Button6", ControlKind::kButton, "GGT", {34, 237, 116, 26}, 6, Command::kGcd},
    {"Button7",
     ControlKind::kButton,
     "Permutationen",
     {34, 283, 116, 28},
     12,
     Command::kPermutations},
    {"Button8", ControlKind::kButton, "Hanoi-Türme", {34, 315, 116, 28}, 7, Command::kHanoi},
    {"Button9", ControlKind::kButton, "Ende", {34, 460, 116, 27}, 9, Command::kEnd},
    {"Button10", ControlKind::kButton, "Konvert", {34, 368, 116, 27}, 10, Command::kToBase},
    {"Button11", ControlKind::kButton, "Rekonvert", {34, 400, 116, 27}, 11, Command::kFromBase},
}};

// The rectangles and font of the table, for FitToScreen.
Design DesignLayout();
// Indices into kWindowControls of the controls that take focus, in tab order.
std::vector<size_t> TabOrder();
// The design of the control named `name`; the program's own names only.
const ControlDesign& ControlNamed(std::string_view name);

}  // namespace zolt
