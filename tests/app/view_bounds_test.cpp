#include "view_bounds.h"

#include <gtest/gtest.h>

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

}  // namespace
