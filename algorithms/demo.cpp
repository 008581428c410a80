#include "algorithms/demo.h"

#include "commands/clear_all.h"
#include "commands/prompt_rows.h"

namespace zolt {

std::string DemoStepText(DemoWay way, int32_t k) {
  return (way == DemoWay::kIn ? "Aufruf Ebene " : "Rückkehr Ebene ") + std::to_string(k);
}

void DrawRecursion(Platform& platform, Point origin, int32_t k) {
  const std::string level = std::to_string(k);
  platform.TextOut(origin.x + kDemoStep.x * k, origin.y - kDemoStep.y * k, level,
                   DemoStepText(DemoWay::kIn, k));
  Delay(platform, 400);
  if (k > 0) DrawRecursion(platform, origin, k - 1);
  Delay(platform, 400);
  platform.TextOut(origin.x + kDemoStep.x * k, origin.y + kDemoStep.y * k, level,
                   DemoStepText(DemoWay::kOut, k));
}

void Delay(Platform& platform, int32_t ms) {
  const uint32_t start = platform.TickCount();
  uint32_t elapsed = 0;
  do {
    platform.ProcessMessages();
    elapsed = platform.TickCount() - start;
  } while (static_cast<int64_t>(elapsed) <= ms);
}

void DemoCommand(Platform& platform, Point origin) {
  ClearAll(platform);
  // ClearAll repaints before it hides the pane; this paints the area the pane has left, so
  // no stale pane or numbers stand where the figure will be drawn.
  platform.Repaint();
  const int32_t depth = Ask(platform, IntegerRow{"Rekursions-Tiefe (0..20)",
                                                 "Demo für rekursiven Stackaufbau\r"
                                                 "und rekursiven Stackabbau ........\r",
                                                 "10", 0, kDemoDeepest, 10});
  DrawRecursion(platform, origin, depth);
}

}  // namespace zolt
