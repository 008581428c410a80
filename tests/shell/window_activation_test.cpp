/*
 * Checks what activating the window yields: its colour, the design fitted to the screen, and a
 * demo origin that is still open. The function returns these as a value, so no window is needed.
 */
#include "shell/window_activation.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

constexpr ClientSize kDesignClient{839, 655};

TEST(WindowActivationTest, TakesTheActiveColourAndFitsTheDesignToTheScreen) {
  const Activation activation = ActivateWindow(Screen{{1280, 1024}, 96}, kDesignClient);
  EXPECT_EQ(activation.colour, kActiveColour);
  // Stops the test on a wrong count, before a control is read by its index.
  ASSERT_EQ(activation.fit.controls.size(), DesignLayout().controls.size());
  // 1280 / 1024 of the design: Clear's rectangle and the font, 10 points at 125 %.
  EXPECT_EQ(activation.fit.controls[2], (Rect{43, 43, 145, 30}));
  EXPECT_EQ(activation.fit.font_pixels, 17);
}

TEST(WindowActivationTest, WithoutAScreenKeepsTheDesignButStillActivates) {
  const Activation activation = ActivateWindow(std::nullopt, kDesignClient);
  EXPECT_EQ(activation.colour, kActiveColour);
  // An empty list means that there is no fit to apply.
  EXPECT_TRUE(activation.fit.controls.empty());
}

TEST(WindowActivationTest, LeavesTheDemoOriginToTheAreaTheWindowSettlesOn) {
  Activation activation = ActivateWindow(Screen{{1280, 1024}, 96}, kDesignClient);
  EXPECT_FALSE(activation.demo_origin.Fixed());
  activation.demo_origin.Resized({1280, 1000}, true);
  // The area reported through Resized decides, not the different one passed here.
  EXPECT_EQ(activation.demo_origin.Origin({1000, 800}), DemoOriginOf({1280, 1000}));
}

}  // namespace
}  // namespace zolt
