/*
 * Derives the layout, the focus order and lookups by name from the constant table kWindowControls.
 */
#include "shell/window_design.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zolt {

Design DesignLayout() {
  Design design;
  design.font_pixels = kDesignFontPixels;
  for (const ControlDesign& control : kWindowControls) design.controls.push_back(control.rect);
  return design;
}

std::vector<size_t> TabOrder() {
  std::vector<size_t> order;
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    if (kWindowControls[i].tab_position > 0) order.push_back(i);
  }
  // Positions are distinct, so the unstable sort has one result: 2 to 7, 9, 0, 10, 11, 12, 8.
  std::sort(order.begin(), order.end(), [](size_t a, size_t b) {
    return kWindowControls[a].tab_position < kWindowControls[b].tab_position;
  });
  return order;
}

const ControlDesign& ControlNamed(std::string_view name) {
  const auto* found = std::find_if(kWindowControls.begin(), kWindowControls.end(),
                                   [name](const ControlDesign& c) { return c.name == name; });
  // Names match exactly, case included; throwing here keeps the end iterator from being
  // dereferenced below.
  if (found == kWindowControls.end()) throw std::out_of_range("no control " + std::string(name));
  return *found;
}

}  // namespace zolt
