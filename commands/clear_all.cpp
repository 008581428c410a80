/*
 * Requests a repaint first, then hides the pane before emptying it.
 */
#include "commands/clear_all.h"

namespace zolt {

void ClearAll(Platform& platform) {
  platform.Repaint();
  platform.Pane().Hide();
  platform.Pane().Clear();
}

}  // namespace zolt
