/*
 * Gathers colour, fit and demo origin into one value; without a screen the fit keeps its zero
 * fonts.
 */
#include "shell/window_activation.h"

namespace zolt {

Activation ActivateWindow(const std::optional<Screen>& screen, ClientSize client) {
  Fit fit;
  if (screen) {
    fit = FitToScreen(screen->size.width, screen->size.height, screen->pixels_per_inch,
                      DesignLayout());
  }
  return {kActiveColour, fit, DemoOriginDecision(client)};
}

}  // namespace zolt
