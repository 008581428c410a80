/*
 * Checks the arrangement used on phones: which views get it, where buttons, bevel and pane lie,
 * and how the demo's figure is scaled into the pane's room. Most tests run the same properties
 * over a list of views instead of comparing fixed coordinates, so sizes may change as long as the
 * rules hold. Controls are known by their index in kWindowControls, and arrangement.controls uses
 * the same index. Inside and Apart do the geometry for the tests.
 */
#include "shell/phone_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "algorithms/demo.h"

namespace zolt {
namespace {

// The name only labels failures; the size is what the functions under test receive.
struct View {
  std::string_view name;
  Size size;
};

// The phones, upright and turned, and the narrowest and lowest views the rule still gives
// the arrangement.
constexpr std::array kPhones = {
    View{"360x800", {360, 800}},   View{"390x844", {390, 844}},   View{"412x915", {412, 915}},
    View{"430x932", {430, 932}},   View{"844x390", {844, 390}},   View{"915x412", {915, 412}},
    View{"599x1000", {599, 1000}}, View{"1280x599", {1280, 599}},
};

// Every desktop and tablet view the page was fitted for.
constexpr std::array kDesignedViews = {
    View{"800x600", {800, 600}},   View{"1024x768", {1024, 768}},   View{"1280x1024", {1280, 1024}},
    View{"1366x768", {1366, 768}}, View{"1920x1080", {1920, 1080}}, View{"1440x900", {1440, 900}},
    View{"1600x900", {1600, 900}}, View{"820x1180", {820, 1180}},   View{"768x1024", {768, 1024}},
    View{"1180x820", {1180, 820}}, View{"1280x800", {1280, 800}},   View{"800x1280", {800, 1280}},
};

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// How far apart two rectangles are: the larger of their gaps across and down; negative
// where they overlap.
int Apart(const Rect& a, const Rect& b) {
  // At most one of the two differences is a real gap. For a at 0 and b at 18, both 10 wide, they
  // are 8 and -28, so the gap across is 8.
  const int across = std::max(b.left - (a.left + a.width), a.left - (b.left + b.width));
  const int down = std::max(b.top - (a.top + a.height), a.top - (b.top + b.height));
  // One clear gap is enough to separate two rectangles. Neighbours in a row overlap downwards,
  // which gives a negative number there, and the larger value keeps the gap across.
  return std::max(across, down);
}

// Indices in the order of kWindowControls, which need not be the order on the screen.
std::vector<size_t> Buttons() {
  std::vector<size_t> buttons;
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    if (kWindowControls[i].kind == ControlKind::kButton) buttons.push_back(i);
  }
  return buttons;
}

size_t IndexOf(ControlKind kind) {
  for (size_t i = 0; i < kWindowControls.size(); ++i) {
    if (kWindowControls[i].kind == kind) return i;
  }
  // The count of controls stands for "none". The tests index with the result directly, so they
  // rely on the window having a pane and a bevel.
  return kWindowControls.size();
}

// The limit itself is not a phone's: 599x1000 and 1280x599 get the arrangement, 800x600 does not.
// Width and height count alike, so turning a phone does not change the answer.
TEST(PhoneArrangementTest, OnlyAViewWithAShorterSideBelow600IsAPhones) {
  for (const View& view : kPhones) EXPECT_TRUE(IsPhoneView(view.size)) << view.name;
  for (const View& view : kDesignedViews) EXPECT_FALSE(IsPhoneView(view.size)) << view.name;
}

TEST(PhoneArrangementTest, TheColumnsOrderRunsFromClearToEnde) {
  std::vector<std::string> captions;
  // ColumnOrder gives indices, which are turned into captions here to make the order readable. The
  // space after "Potenz" belongs to its caption.
  for (const size_t i : ColumnOrder()) captions.emplace_back(kWindowControls[i].caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Clear", "Demo", "Summe", "Produkt", "Potenz ",
                                                "GGT", "Permutationen", "Hanoi-Türme", "Konvert",
                                                "Rekonvert", "Ende"}));
}

TEST(PhoneArrangementTest, EveryButtonIsAFingersTargetApartFromTheOthersInsideTheView) {
  for (const View& view : kPhones) {
    const PhoneArrangement arrangement = ArrangeForPhone(view.size);
    const Rect whole{0, 0, view.size.width, view.size.height};
    // The view less one spacing on each side. The buttons must keep to this, while the bevel
    // around them need only stay within the whole view.
    const Rect within{kPhoneSpacing, kPhoneSpacing, view.size.width - 2 * kPhoneSpacing,
                      view.size.height - 2 * kPhoneSpacing};
    const std::vector<size_t> buttons = Buttons();
    for (const size_t i : buttons) {
      const Rect& r = arrangement.controls[i];
      const std::string what = std::string(view.name) + " " + std::string(kWindowControls[i].name);
      EXPECT_GE(r.width, 44) << what;
      EXPECT_GE(r.height, 44) << what;
      EXPECT_TRUE(Inside(r, within)) << what;
      EXPECT_TRUE(Inside(r, arrangement.controls[IndexOf(ControlKind::kBevel)])) << what;
      for (const size_t j : buttons) {
        if (j != i) {
          // Measured in pixels between the nearest edges, so overlapping buttons fail as well,
          // with a negative distance.
          EXPECT_GE(Apart(r, arrangement.controls[j]), 8) << what << " and " << j;
        }
      }
    }
    EXPECT_TRUE(Inside(arrangement.controls[IndexOf(ControlKind::kBevel)], whole)) << view.name;
    EXPECT_GE(arrangement.font_pixels, 16) << view.name;
  }
}

TEST(PhoneArrangementTest, TheButtonsFillTheGridRowByRowInTheColumnsOrder) {
  for (const View& view : kPhones) {
    const PhoneArrangement arrangement = ArrangeForPhone(view.size);
    // Of the views listed, 844, 915 and 1280 wide get three columns; 599 is the widest that still
    // gets two.
    EXPECT_EQ(arrangement.columns, view.size.width >= 600 ? 3 : 2) << view.name;
    std::vector<size_t> read = Buttons();
    // Sorts the buttons as one reads them, by row and then from left to right. This works only
    // because buttons of one row share exactly the same top; a difference of one pixel would split
    // the row.
    std::sort(read.begin(), read.end(), [&](size_t a, size_t b) {
      const Rect& ra = arrangement.controls[a];
      const Rect& rb = arrangement.controls[b];
      return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    EXPECT_EQ(read, ColumnOrder()) << view.name;
    const Rect& first = arrangement.controls[read.front()];
    const Rect& next = arrangement.controls[read[1]];
    EXPECT_EQ(first.top, next.top) << view.name << ": the first row holds two or three";
  }
}

// The checks chain the edges: the bevel's foot plus one spacing is the pane's top, and the pane's
// foot is one spacing above the view's. The pane thus takes whatever height the buttons leave.
TEST(PhoneArrangementTest, ThePaneLiesBeneathTheButtonsAtTheViewsFullWidthDownToItsFoot) {
  for (const View& view : kPhones) {
    const PhoneArrangement arrangement = ArrangeForPhone(view.size);
    const Rect& pane = arrangement.controls[IndexOf(ControlKind::kPane)];
    const Rect& bevel = arrangement.controls[IndexOf(ControlKind::kBevel)];
    EXPECT_EQ(pane.left, kPhoneSpacing) << view.name;
    EXPECT_EQ(pane.width, view.size.width - 2 * kPhoneSpacing) << view.name;
    EXPECT_EQ(pane.top, bevel.top + bevel.height + kPhoneSpacing) << view.name;
    EXPECT_EQ(pane.top + pane.height, view.size.height - kPhoneSpacing) << view.name;
    // The demo's figure gets the very rectangle of the pane, so the containment test for the
    // figure also keeps it clear of the buttons.
    EXPECT_EQ(arrangement.figure_area, pane) << view.name;
  }
}

TEST(PhoneArrangementTest, TheDeepestDemoIsDrawnWholeInsideTheRoomThePaneLeaves) {
  const Point origin{123, 456};  // any: the figure keeps its tip wherever the demo's is
  for (const View& view : kPhones) {
    const PhoneArrangement arrangement = ArrangeForPhone(view.size);
    // The size of one digit in the figure's own font, which may be smaller than the font of the
    // buttons.
    const Size digit = DigitBox(arrangement.figure.font_pixels);
    EXPECT_GE(arrangement.figure.font_pixels, 12) << view.name;
    EXPECT_LE(arrangement.figure.font_pixels, arrangement.font_pixels) << view.name;
    // Levels from 10 on have two digits, so a narrower step would let a number run into the next
    // level's.
    EXPECT_GE(arrangement.figure.step.x, 2 * digit.width) << view.name << ": numbers overlap";
    EXPECT_LE(arrangement.figure.step.x, kDemoStep.x) << view.name;
    EXPECT_GE(arrangement.figure.step.y, 1) << view.name;
    EXPECT_LE(arrangement.figure.step.y, kDemoStep.y) << view.name;
    for (int k = 0; k <= kDemoDeepest; ++k) {
      // A level is drawn twice, once above the tip's height and once below it; at level 0 both
      // fall on the tip.
      for (const int way : {-1, 1}) {
        const Point drawn{origin.x + kDemoStep.x * k, origin.y + way * kDemoStep.y * k};
        // The offset from the origin is rescaled step for step. Level 2 above the origin, two demo
        // steps right and two up, must land two figure steps right of the tip and two up.
        const Point at = PlaceOnFigure(drawn, origin, arrangement.figure);
        EXPECT_EQ(at.x, arrangement.figure.tip.x + arrangement.figure.step.x * k);
        EXPECT_EQ(at.y, arrangement.figure.tip.y + way * arrangement.figure.step.y * k);
        const int digits = static_cast<int>(std::to_string(k).size());
        // The point is the number's top left corner, so its box grows to the right and downwards.
        // A two-digit number needs twice the width, which matters most at the deepest level.
        EXPECT_TRUE(
            Inside({at.x, at.y, digits * digit.width, digit.height}, arrangement.figure_area))
            << view.name << " level " << k << " at " << at.x << "," << at.y;
      }
    }
  }
}

// With the tip at the origin and the demo's own step, the mapping must change nothing. Two of the
// points lie far from the figure, so the rule holds for any drawing and not only for the levels'
// places.
TEST(PhoneArrangementTest, TheDesignsOwnPlacementLeavesEveryDrawingWhereTheDemoPutIt) {
  const Point origin{279, 327};
  for (const Point drawn : {Point{279, 327}, Point{519, 247}, Point{0, 0}, Point{1000, 900}}) {
    EXPECT_EQ(PlaceOnFigure(drawn, origin, {origin, kDemoStep, 13}), drawn);
  }
}

TEST(PhoneArrangementTest, TheArrangementDependsOnTheViewAlone) {
  for (const View& view : kPhones) {
    EXPECT_EQ(ArrangeForPhone(view.size), ArrangeForPhone(view.size)) << view.name;
  }
  // The same phone turned on its side must give another result, or the equality above could be met
  // by a constant.
  EXPECT_NE(ArrangeForPhone({390, 844}), ArrangeForPhone({844, 390}));
}

}  // namespace
}  // namespace zolt
