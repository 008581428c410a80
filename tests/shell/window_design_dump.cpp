// Prints the window's design, or its fit to a screen, as JSON: the end-to-end drivers keep a
// copy of both in Python, and a test holds that copy against this output.
//   zolt_window_design                  the design
//   zolt_window_design --fit W H PPI    the fit to a screen of W x H at PPI pixels per inch
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "shell/fit_to_screen.h"
#include "shell/window_design.h"

namespace {

using zolt::Rect;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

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

void PrintDesign() {
  using namespace zolt;
  std::cout << "{\"caption\": " << Quoted(kWindowCaption)
            << ", \"client_size\": " << Array(kDesignClientSize)
            << ", \"outer_size\": " << Array(kDesignOuterSize)
            << ", \"design_colour\": " << Array(kDesignColour)
            << ", \"active_colour\": " << Array(kActiveColour)
            << ", \"font\": {\"family\": " << Quoted(kFontFamily)
            << ", \"bold\": " << (kFontBold ? "true" : "false")
            << ", \"pixels\": " << kDesignFontPixels << "}, \"controls\": [";
  const char* separator = "";
  for (const ControlDesign& c : kWindowControls) {
    std::cout << separator << "{\"name\": " << Quoted(c.name)
              << ", \"kind\": " << Quoted(KindName(c.kind))
              << ", \"caption\": " << Quoted(c.caption) << ", \"rect\": " << Array(c.rect)
              << ", \"tab\": " << c.tab_position
              << ", \"command\": " << Quoted(CommandName(c.command)) << "}";
    separator = ", ";
  }
  std::cout << "]}\n";
}

void PrintFit(int width, int height, int ppi) {
  const zolt::Fit fit = zolt::FitToScreen(width, height, ppi, zolt::DesignLayout());
  std::cout << "{\"controls\": [";
  const char* separator = "";
  for (const Rect& r : fit.controls) {
    std::cout << separator << Array(r);
    separator = ", ";
  }
  std::cout << "], \"font_points\": " << fit.font_points << ", \"font_pixels\": " << fit.font_pixels
            << "}\n";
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
  std::cerr << "usage: zolt_window_design [--fit WIDTH HEIGHT PPI]\n";
  return 2;
}
