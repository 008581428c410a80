/*
 * Checks which client area settles the demo's origin, and how the origin follows from it. Each
 * case replays its events on a fresh DemoOriginDecision and then reads the origin. A maximised
 * size other than the one asked for, the end of the wait or a read settles it, whichever comes
 * first, and later events must not move it. A separate test checks the arithmetic alone.
 */
#include "shell/demo_origin.h"

#include <gtest/gtest.h>

#include <vector>

namespace zolt {
namespace {

constexpr ClientSize kAsked{839, 655};  // the design's client area
// Gives the origin {426, 498}: 1280 / 3 = 426.67 and 997 / 2 = 498.5, both truncated. kAsked gives
// {279, 327} the same way.
constexpr ClientSize kMaximised{1280, 997};

struct Event {
  enum Kind { kResized, kResizedMaximised, kWaitOver, kRead } kind;
  ClientSize client;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct OriginCase {
  const char* name;
  std::vector<Event> events;
  Point origin;  // read at the end with the window at kAsked
};

class DemoOriginDecisionTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(DemoOriginDecisionTest, TheFirstSettledClientAreaFixesTheOriginForGood) {
  DemoOriginDecision decision(kAsked);
  for (const Event& e : GetParam().events) {
    if (e.kind == Event::kResized) decision.Resized(e.client, false);
    if (e.kind == Event::kResizedMaximised) decision.Resized(e.client, true);
    if (e.kind == Event::kWaitOver) decision.WaitOver(e.client);
    // The result is dropped on purpose: reading is itself an event that can settle the origin.
    if (e.kind == Event::kRead) decision.Origin(e.client);
  }
  // Read with kAsked whatever came before, so a decision that had settled nothing would answer
  // {279, 327} and fail the cases that expect another origin.
  EXPECT_EQ(decision.Origin(kAsked), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DemoOriginDecisionTest,
    ::testing::Values(
        OriginCase{"WindowManagerMaximises",
                   {{Event::kResizedMaximised, kMaximised}, {Event::kWaitOver, kAsked}},
                   {426, 498}},
        OriginCase{"NoWindowManager", {{Event::kWaitOver, kAsked}}, {279, 327}},
        // The state says maximised, but the size is still the one the window asked for.
        OriginCase{"RequestIgnored",
                   {{Event::kResizedMaximised, kAsked}, {Event::kWaitOver, kAsked}},
                   {279, 327}},
        OriginCase{"PlacedButNotMaximised",
                   {{Event::kResized, {800, 600}}, {Event::kWaitOver, {800, 600}}},
                   {266, 300}},
        OriginCase{"LateMaximiseIsIgnored",
                   {{Event::kWaitOver, kAsked}, {Event::kResizedMaximised, kMaximised}},
                   {279, 327}},
        OriginCase{"UserResizeAfterwardsIsIgnored",
                   {{Event::kResizedMaximised, kMaximised},
                    {Event::kResized, {500, 400}},
                    {Event::kRead, {500, 400}}},
                   {426, 498}},
        // A click before the wait is over takes the area the window has at that moment.
        OriginCase{"ReadBeforeTheWaitIsOver",
                   {{Event::kRead, {1000, 700}}, {Event::kResizedMaximised, kMaximised}},
                   {333, 350}}),
    [](const auto& info) { return info.param.name; });

// 1024 / 3 = 341.33 becomes 341, and an area of 2 x 1 goes down to 0 in both directions.
TEST(DemoOriginTest, TruncatesAThirdOfTheWidthAndHalfTheHeight) {
  EXPECT_EQ(DemoOriginOf({1024, 700}), (Point{341, 350}));
  EXPECT_EQ(DemoOriginOf({2, 1}), (Point{0, 0}));
}

}  // namespace
}  // namespace zolt
