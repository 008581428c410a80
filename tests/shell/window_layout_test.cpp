/*
 * Checks when WindowLayouts answers a new view size with a layout and when with std::nullopt. Each
 * test makes its own object, calls Activate once and then Turn for the later sizes, so an expected
 * answer depends on the calls before it. Design layouts are compared with DesignedOn, phone
 * layouts with ArrangeForPhone.
 */
#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include "algorithms/demo.h"

namespace zolt {
namespace {

constexpr int kPpi = 96;
constexpr Point kOrigin{130, 422};

Fit FitOf(Size view) { return FitToScreen(view.width, view.height, kPpi, DesignLayout()); }

// The view is also the expected client size, so pass the view the design was fitted to, which need
// not be the current one.
WindowLayout DesignedOn(Size view) {
  const Fit fit = FitOf(view);
  return {false, fit.controls, fit.font_pixels, view, {kOrigin, kDemoStep, fit.font_pixels}};
}

TEST(WindowLayoutTest, ADesktopOrTabletViewShowsTheActivationsFitAndNoTurnRefitsIt) {
  WindowLayouts layouts(kOrigin, kPpi);
  EXPECT_EQ(layouts.Activate({1280, 1024}, FitOf({1280, 1024})), DesignedOn({1280, 1024}));
  EXPECT_EQ(layouts.Turn({1024, 768}), std::nullopt);
  EXPECT_EQ(layouts.Turn({820, 1180}), std::nullopt);
}

TEST(WindowLayoutTest, APhonesViewIsArrangedAgainAtEachTurnAndOnlyThen) {
  WindowLayouts layouts(kOrigin, kPpi);
  const WindowLayout upright = layouts.Activate({390, 844}, FitOf({390, 844}));
  EXPECT_TRUE(upright.phone);
  EXPECT_EQ(upright.controls, ArrangeForPhone({390, 844}).controls);
  EXPECT_EQ(upright.client.width, 390);
  EXPECT_EQ(upright.client.height, 844);
  EXPECT_EQ(upright.figure, ArrangeForPhone({390, 844}).figure);
  // An unchanged size counts as no turn, on a phone too.
  EXPECT_EQ(layouts.Turn({390, 844}), std::nullopt);
  const std::optional<WindowLayout> turned = layouts.Turn({844, 390});
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->controls, ArrangeForPhone({844, 390}).controls);
  EXPECT_EQ(turned->client.width, 844);
}

TEST(WindowLayoutTest, FromAPhoneToATabletTheDesignIsFittedOnceAndKeptThereafter) {
  WindowLayouts layouts(kOrigin, kPpi);
  layouts.Activate({390, 844}, FitOf({390, 844}));
  EXPECT_EQ(layouts.Turn({820, 1180}), DesignedOn({820, 1180}));
  EXPECT_EQ(layouts.Turn({1180, 820}), std::nullopt);
  // The phone view in between is what makes the next Turn return a layout, though the fit from 820
  // by 1180 is kept.
  ASSERT_TRUE(layouts.Turn({412, 915}));
  EXPECT_EQ(layouts.Turn({1024, 768}), DesignedOn({820, 1180}));
}

TEST(WindowLayoutTest, ADesktopNarrowedToAPhonesViewIsArrangedAndComesBackToItsFit) {
  WindowLayouts layouts(kOrigin, kPpi);
  layouts.Activate({1280, 1024}, FitOf({1280, 1024}));
  const std::optional<WindowLayout> narrow = layouts.Turn({500, 900});
  ASSERT_TRUE(narrow);
  EXPECT_TRUE(narrow->phone);
  // The larger view gets no new fit: the one given to Activate returns.
  EXPECT_EQ(layouts.Turn({1920, 1080}), DesignedOn({1280, 1024}));
}

}  // namespace
}  // namespace zolt
