// The "Demo" command: a recursion that draws its level number on the way in and on the way
// out, pausing between the steps while the window stays live.
#pragma once
#include <cstdint>
#include <string>

#include "ui/platform.h"

namespace zolt {

enum class DemoWay { kIn, kOut };

// How far each level's number stands from the one before, across and up or down, in the
// demo's own coordinates; and the deepest level the demo draws.
inline constexpr Point kDemoStep{24, 8};
inline constexpr int32_t kDemoDeepest = 20;

// The drawn level's words for a screen reader: "Aufruf Ebene 3" on the way in, "Rückkehr
// Ebene 3" on the way out.
std::string DemoStepText(DemoWay way, int32_t k);

// Draws k at (x + 24k, y - 8k), recurses down to 0, then draws k at (x + 24k, y + 8k), with a
// pause of 400 ms after the first drawing and before the second. `origin` is the tip.
void DrawRecursion(Platform& platform, Point origin, int32_t k);

// Handles pending events until more than `ms` milliseconds have passed on the tick counter,
// at least once; polls without sleeping and is correct across the counter's wrap.
void Delay(Platform& platform, int32_t ms);

// Erases the window, asks for the depth (0..20, otherwise 10) and draws the recursion from it.
void DemoCommand(Platform& platform, Point origin);

}  // namespace zolt
