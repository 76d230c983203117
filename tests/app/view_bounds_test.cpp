#include "view_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

void ExpectBounds(const TViewBounds& b, Real xMin, Real yMin, Real xMax, Real yMax) {
    EXPECT_NEAR(double(b.XMin), double(xMin), 1e-12);
    EXPECT_NEAR(double(b.YMin), double(yMin), 1e-12);
    EXPECT_NEAR(double(b.XMax), double(xMax), 1e-12);
    EXPECT_NEAR(double(b.YMax), double(yMax), 1e-12);
}

TEST(ViewBounds, ZoomInAndOutFromTheDefaultWindow) {
    ExpectBounds(ZoomedIn(TViewBounds{}), -6, -6, 6, 6);
    ExpectBounds(ZoomedOut(TViewBounds{}), -14, -14, 14, 14);
    ExpectBounds(ZoomedIn(TViewBounds{0, 10, 5, 20}), 1, 12, 4, 18);
}

TEST(ViewBounds, ScrollBarMovesRelativeToTheOrigin) {
    const TViewBounds origin{};
    ExpectBounds(ScrolledHorizontally(origin, 100), 10, -10, 30, 10);
    ExpectBounds(ScrolledHorizontally(origin, -50), -20, -10, 0, 10);
    // Moving the vertical thumb down shows lower y values.
    ExpectBounds(ScrolledVertically(origin, 100), -10, -30, 10, -10);
    ExpectBounds(ScrolledVertically(origin, 0), -10, -10, 10, 10);
}

TEST(ViewBounds, ArrowKeysScrollAHundredth) {
    const TViewBounds b{};
    ExpectBounds(ScrolledByKey(b, TScrollKey::Left), -10.2, -10, 9.8, 10);
    ExpectBounds(ScrolledByKey(b, TScrollKey::Right), -9.8, -10, 10.2, 10);
    ExpectBounds(ScrolledByKey(b, TScrollKey::Up), -10, -10.2, 10, 9.8);
    ExpectBounds(ScrolledByKey(b, TScrollKey::Down), -10, -9.8, 10, 10.2);
}

TEST(ViewBounds, HandScrollFollowsTheMouse) {
    // Dragging right by a quarter of the width shows what lay to the left.
    ExpectBounds(HandScrolled(TViewBounds{}, 400, 200, 100, 100, 200, 100), -15, -10, 5, 10);
    ExpectBounds(HandScrolled(TViewBounds{}, 400, 200, 100, 100, 100, 150), -10, -5, 10, 15);
    ExpectBounds(HandScrolled(TViewBounds{}, 0, 0, 0, 0, 5, 5), -10, -10, 10, 10);
}

TEST(ViewBounds, ZoomBoxGivesTheSameWindowInEveryDirection) {
    TViewBounds forward, reversed, mixed;
    ASSERT_TRUE(ZoomBoxWindow(TViewBounds{}, 400, 200, 100, 50, 300, 150, forward));
    ASSERT_TRUE(ZoomBoxWindow(TViewBounds{}, 400, 200, 300, 150, 100, 50, reversed));
    ASSERT_TRUE(ZoomBoxWindow(TViewBounds{}, 400, 200, 300, 50, 100, 150, mixed));
    ExpectBounds(forward, -5, -5, 5, 5);
    EXPECT_EQ(forward, reversed);
    EXPECT_EQ(forward, mixed);
}

TEST(ViewBounds, ZoomBoxWithoutWidthOrHeightIsRefused) {
    TViewBounds result{1, 2, 3, 4};
    EXPECT_FALSE(ZoomBoxWindow(TViewBounds{}, 400, 200, 100, 50, 100, 150, result));
    EXPECT_FALSE(ZoomBoxWindow(TViewBounds{}, 400, 200, 100, 50, 300, 50, result));
    EXPECT_EQ(result, (TViewBounds{1, 2, 3, 4}));
}

// Steps whose result would have a width or height beyond the real type's range (or lose the
// window's order) are refused: the window stays as it was.
TEST(ViewBounds, StepsThatWouldBreakTheWindowAreRefused) {
    const Real big = 5e4931L;
    const TViewBounds wide{-big, -1, big, 1};
    const TViewBounds right{0, -1, 1e4932L, 1};
    const TViewBounds high{-1, 0, 1, 1e4932L};
    EXPECT_TRUE(UsableBounds(wide));
    EXPECT_FALSE(UsableBounds(TViewBounds{-1.1e4932L, -1, 1.1e4932L, 1}));
    EXPECT_FALSE(UsableBounds(TViewBounds{1, -1, 1, 1}));
    EXPECT_FALSE(UsableBounds(TViewBounds{-1, -1, std::numeric_limits<Real>::infinity(), 1}));
    EXPECT_EQ(ZoomedOut(wide), wide);
    EXPECT_EQ(ScrolledHorizontally(right, 100), right);
    EXPECT_EQ(ScrolledVertically(high, -100), high);
    EXPECT_EQ(HandScrolled(right, 400, 200, 100, 100, 0, 100), right);
    // A step that stays within range is taken as before.
    EXPECT_NE(ZoomedIn(wide), wide);
    EXPECT_NE(ScrolledByKey(right, TScrollKey::Left), right);
    // Adjacent pixels of a window at the real type's resolution hold the same x.
    const Real one = 1;
    const TViewBounds fine{one, 0, std::nextafter(one, Real(2)), 1};
    TViewBounds result{};
    EXPECT_FALSE(ZoomBoxWindow(fine, 400, 200, 10, 10, 12, 100, result));
    EXPECT_EQ(result, TViewBounds{});
}

}  // namespace
