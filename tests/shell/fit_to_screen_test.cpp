/*
 * Checks three small pure functions: the fit of a design to a screen, the title made from a
 * program's path, and the German text for an exception. The fit and title tests run from tables of
 * input and expected result, so a new case is one more row. The expected sizes follow from the
 * smaller of width / 1024 and height / 768.
 */
#include "shell/fit_to_screen.h"

#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "commands/failures.h"
#include "shell/application_title.h"
#include "shell/failure_text.h"
#include "ui/output_pane.h"

namespace zolt {
namespace {

// One control and a font 13 pixels high, enough to follow each edge by hand.
const Design kOneControl{{{34, 34, 116, 24}}, 13};

struct FitCase {
  int width, height, ppi;
  Rect control;
  int points, pixels;
};

class FitToScreenTest : public ::testing::TestWithParam<FitCase> {};

// On 1280 x 1024 the factor is 1.25: left 42.5 becomes 43, right 187.5 becomes 188, so the width
// is 145. The font goes through whole points: 13 pixels at 96 per inch are 10 points, 12.5 becomes
// 13 points, and those are 17 pixels.
TEST_P(FitToScreenTest, ScalesEveryEdgeAndTheFontWithHalvesUpwards) {
  const FitCase c = GetParam();
  const Fit fit = FitToScreen(c.width, c.height, c.ppi, kOneControl);
  ASSERT_EQ(fit.controls.size(), 1u);
  EXPECT_EQ(fit.controls[0], c.control);
  EXPECT_EQ(fit.font_points, c.points);
  EXPECT_EQ(fit.font_pixels, c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitToScreenTest,
    ::testing::Values(FitCase{1024, 768, 96, {34, 34, 116, 24}, 10, 13},
                      FitCase{1366, 768, 96, {34, 34, 116, 24}, 10, 13},  // wider than 4:3
                      FitCase{1280, 800, 96, {35, 35, 121, 25}, 10, 13},  // only the font stays
                      FitCase{1280, 1024, 96, {43, 43, 145, 30}, 13, 17},
                      FitCase{1920, 1080, 96, {48, 48, 163, 34}, 14, 19},
                      FitCase{800, 600, 96, {27, 27, 90, 18}, 8, 11},
                      // At 120 pixels per inch the design's 13 pixels are 8 points.
                      FitCase{1024, 768, 120, {34, 34, 116, 24}, 8, 13}));

TEST(FitToScreenTest, RoundsTheEdgesNotTheSize) {
  // Bevel1 on 1920 x 1080: top 22.5 -> 23, bottom 710.2 -> 710, so 687 high, not 688.
  const Fit fit = FitToScreen(1920, 1080, 96, Design{{{24, 16, 137, 489}}, 13});
  // Across it is the same: left 33.75 becomes 34 and right 226.4 becomes 226, so 192 wide, where
  // the width scaled by itself would give 193.
  EXPECT_EQ(fit.controls[0], (Rect{34, 23, 192, 687}));
}

struct TitleCase {
  const char* path;
  const char* title;
};

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The first letter keeps its case: "ZOLT" gives "Zolt", but "zolt" stays small. Points in a
// directory, as in "/a.b/", do not end the name, and "Ü" counts as one letter although UTF-8
// stores it in two bytes.
TEST_P(ApplicationTitleTest, IsTheFileNameUpToItsFirstPointWithTheRestInLowerCase) {
  EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Names, ApplicationTitleTest,
                         ::testing::Values(TitleCase{"/work/build/app/zolt", "zolt"},
                                           TitleCase{"ZOLT.EXE", "Zolt"},
                                           TitleCase{"/opt/zolt.v2.bin", "zolt"},
                                           TitleCase{"/a.b/mein-ZOLT", "mein-zolt"},
                                           TitleCase{"ÜBER.bin", "Über"},
                                           TitleCase{"/opt/ZAHLAZ", "Zahlaz"}));

TEST(FailureTextTest, NamesEachFailureInGerman) {
  // Generic, so each failure is stored under its own type; a parameter of type std::exception
  // would cut it down to the base class.
  const auto text = [](auto failure) { return FailureText(std::make_exception_ptr(failure)); };
  EXPECT_EQ(text(FloatOverflow()), "Gleitkommaüberlauf.");
  EXPECT_EQ(text(PaneFull()), "Das Ausgabefeld ist voll.");
  EXPECT_EQ(text(std::bad_alloc()), "Zu wenig Arbeitsspeicher.");
  EXPECT_EQ(text(std::out_of_range("x")), "Bereichsüberschreitung.");
  // An int is no std::exception, so this reaches the text for everything unknown.
  EXPECT_EQ(text(42), "Unerwarteter Fehler.");
}

}  // namespace
}  // namespace zolt
