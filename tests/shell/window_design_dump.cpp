// Prints the window's design, its fit to a screen, the prompts each button asks and how far
// the demo's numbers stand apart, as JSON: the end-to-end drivers keep a copy of each in
// Python, and a test holds that copy against this output.
//   zolt_window_design                  the design
//   zolt_window_design --fit W H PPI    the fit to a screen of W x H at PPI pixels per inch
//   zolt_window_design --prompts        each button's prompts, every one cancelled
//   zolt_window_design --demo-step      across and up from one level's number to the next
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_shell.h"
#include "shell/fit_to_screen.h"
#include "shell/window_design.h"
#include "tests/support/scripted_platform.h"

namespace {

using zolt::Rect;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// The order left, top, width, height is part of the output format: the array has no keys, so a
// reader goes by position.
std::string Array(const Rect& r) {
  return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.width) + ", " + std::to_string(r.height) + "]";
}

std::string Array(zolt::Rgb c) {
  return "[" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " +
         std::to_string(c.blue) + "]";
}

std::string Array(zolt::Size s) {
  return "[" + std::to_string(s.width) + ", " + std::to_string(s.height) + "]";
}

// Without a default the compiler can warn when a new kind is left out; the return after the switch
// serves values outside the enumeration.
std::string_view KindName(zolt::ControlKind kind) {
  switch (kind) {
    case zolt::ControlKind::kPane:
      return "pane";
    case zolt::ControlKind::kBevel:
      return "bevel";
    case zolt::ControlKind::kButton:
      return "button";
  }
  return "";
}

// Writes one JSON object on one line. The raw strings carry JSON's own quotes and braces as they
// are, while texts from the design go through Quoted. The bold flag is spelled out because a
// stream would print a bool as 1 or 0.
void PrintDesign() {
  using namespace zolt;
  std::cout << R"({"caption": )" << Quoted(kWindowCaption) << R"(, "client_size": )"
            << Array(kDesignClientSize) << R"(, "outer_size": )" << Array(kDesignOuterSize)
            << R"(, "design_colour": )" << Array(kDesignColour) << R"(, "active_colour": )"
            << Array(kActiveColour) << R"(, "font": {"family": )" << Quoted(kFontFamily)
            << R"(, "bold": )" << (kFontBold ? "true" : "false") << R"(, "pixels": )"
            << kDesignFontPixels << R"(}, "controls": [)";
  // Empty before the first control and a comma from then on, since JSON allows no comma after the
  // last element.
  const char* separator = "";
  for (const ControlDesign& c : kWindowControls) {
    std::cout << separator << R"({"name": )" << Quoted(c.name) << R"(, "kind": )"
              << Quoted(KindName(c.kind)) << R"(, "caption": )" << Quoted(c.caption)
              << R"(, "rect": )" << Array(c.rect) << R"(, "tab": )" << c.tab_position
              << R"(, "command": )" << Quoted(CommandName(c.command)) << "}";
    separator = ", ";
  }
  std::cout << "]}\n";
}

// Unlike the design, the fit lists bare rectangles without names, so a reader can match them to
// controls only by their order.
void PrintFit(int width, int height, int ppi) {
  const zolt::Fit fit = zolt::FitToScreen(width, height, ppi, zolt::DesignLayout());
  std::cout << R"({"controls": [)";
  const char* separator = "";
  for (const Rect& r : fit.controls) {
    std::cout << separator << Array(r);
    separator = ", ";
  }
  std::cout << R"(], "font_points": )" << fit.font_points << R"(, "font_pixels": )"
            << fit.font_pixels << "}\n";
}

// The prompts of one click on the button, each cancelled; the demo is given depth 0.
std::vector<zolt::testing::RecordedPrompt> PromptsOf(zolt::Command command) {
  zolt::testing::ScriptedPlatform platform;
  if (command == zolt::Command::kDemo) platform.Answer("0");
  zolt::CommandShell shell(platform, [] { return zolt::Point{300, 300}; });
  shell.Click(command);
  return platform.prompts;
}

std::string Array(const std::vector<zolt::testing::RecordedPrompt>& prompts) {
  std::string array = "[";
  const char* separator = "";
  for (const auto& p : prompts) {
    array += separator;
    array += R"({"caption": )" + Quoted(p.caption) + R"(, "prompt": )" + Quoted(p.prompt) +
             R"(, "suggested": )" + Quoted(p.default_text) + "}";
    separator = ", ";
  }
  return array + "]";
}

void PrintPrompts() {
  using zolt::Command;
  std::cout << "{";
  const char* separator = "";
  for (const zolt::ControlDesign& c : zolt::kWindowControls) {
    if (c.command == Command::kNone || c.command == Command::kEnd) continue;
    const auto prompts = PromptsOf(c.command);
    if (prompts.empty()) continue;
    std::cout << separator << Quoted(c.caption) << ": " << Array(prompts);
    separator = ", ";
  }
  std::cout << "}\n";
}

// A demo of depth 1 draws level 1's number, then level 0's at the tip.
void PrintDemoStep() {
  zolt::testing::ScriptedPlatform platform;
  platform.Answer("1");
  zolt::CommandShell shell(platform, [] { return zolt::Point{300, 300}; });
  shell.Click(zolt::Command::kDemo);
  const auto& drawn = platform.all_drawings;
  if (drawn.size() < 2) {
    std::cerr << "zolt_window_design: the demo drew " << drawn.size() << " numbers\n";
    std::exit(1);
  }
  std::cout << "[" << drawn[0].x - drawn[1].x << ", " << drawn[1].y - drawn[0].y << "]\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 1) {
    PrintDesign();
    return 0;
  }
  if (argc == 5 && std::string_view(argv[1]) == "--fit") {
    PrintFit(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--prompts") {
    PrintPrompts();
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--demo-step") {
    PrintDemoStep();
    return 0;
  }
  std::cerr << "usage: zolt_window_design [--fit WIDTH HEIGHT PPI | --prompts | --demo-step]\n";
  return 2;
}
