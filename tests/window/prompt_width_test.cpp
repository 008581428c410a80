/*
 * Checks the width calculation for prompts with plain numbers, without opening a dialog. The
 * result is the largest of several needs, cut to the screen's width when that is known.
 */
#include "ui/qt/prompt_width.h"

#include <gtest/gtest.h>

namespace zolt::qt {
namespace {

struct WidthCase {
  const char* name;
  // In order: caption characters, caption pixels, font scale, content width and screen width, then
  // the two title bar measures where Qt draws it.
  PromptWidthInput input;
  int width;
};

class PromptWidthTest : public ::testing::TestWithParam<WidthCase> {};

// The floor is 7 * 30 + 130 = 340, or 425 at scale 1.25. A caption of 250 pixels needs 250 + 130 =
// 380, and one of 500 at scale 2 needs 500 + 2 * 130 = 760.
TEST_P(PromptWidthTest, LeavesRoomForTheWholeCaptionWithinTheScreen) {
  EXPECT_EQ(PromptWidth(GetParam().input), GetParam().width);
}

// "Rekursive Zahlen-Konvertierung" has 30 characters: the floor at 96 dpi is 340. Where Qt
// draws the title bar, centred by 191 pixels and drawn in 224, it needs 2 * 224 - 191 + 152.
INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptWidthTest,
    ::testing::Values(WidthCase{"FloorAt96Dpi", {30, 180, 1.0, 201, 1280}, 340},
                      WidthCase{"WideBoldCaption", {30, 250, 1.0, 201, 1280}, 380},
                      WidthCase{"WideContent", {30, 180, 1.0, 420, 1280}, 420},
                      WidthCase{"FloorGrowsWithTheFont", {30, 180, 1.25, 201, 1920}, 425},
                      WidthCase{"ExtrasGrowWithTheFont", {30, 500, 2.0, 201, 2560}, 760},
                      WidthCase{"NeverBeyondTheScreen", {30, 180, 2.0, 201, 600}, 600},
                      WidthCase{"NoScreenKnown", {30, 180, 1.0, 201, 0}, 340},
                      WidthCase{"TitleBarDrawnByQt", {30, 180, 1.0, 201, 1280, 191, 224}, 409},
                      WidthCase{
                          "DrawnTitleWithinTheScreen", {30, 180, 1.0, 201, 300, 191, 224}, 300}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zolt::qt
