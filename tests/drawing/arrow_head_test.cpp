// Arrow-head geometry: rounding halves to even, the line's direction, the three corners.
#include <gtest/gtest.h>

#include "arrow_head.h"
#include "graph_mapping.h"

namespace {

TEST(ArrowHead, RoundingTakesHalvesToTheEvenNeighbour) {
    const struct {
        Real value;
        int32_t rounded;
    } cases[] = {{0.5L, 0},   {1.5L, 2},   {2.5L, 2},          {3.5L, 4},           {-0.5L, 0},
                 {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2},       {2.5001L, 3},        {-2.5001L, -3},
                 {7, 7},      {-7, -7},    {1e30L, kFarPixel}, {-1e30L, -kFarPixel}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
    }
}

TEST(ArrowHead, DirectionRunsFromEndOneToEndTwoWithYDownwards) {
    const struct {
        int x1, y1, x2, y2;
        Real theta;
    } cases[] = {{0, 0, 5, 0, 0},           {0, 0, 0, 5, kPi / 2}, {0, 5, 0, 0, 3 * kPi / 2},
                 {5, 0, 0, 0, kPi},         {0, 0, 0, 0, kPi / 2}, {0, 0, 3, 3, kPi / 4},
                 {3, 3, 0, 0, 5 * kPi / 4}, {0, 3, 3, 0, -kPi / 4}};
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(LineDirection(c.x1, c.y1, c.x2, c.y2)),
                    static_cast<double>(c.theta), 1e-15)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(ArrowHead, CornersLieTwentyTwoAndAHalfDegreesEitherSide) {
    using Head = std::array<QPoint, 3>;
    // 10 cos(22.5 degrees) = 9.24, 10 sin(22.5 degrees) = 3.83.
    EXPECT_EQ(ArrowHead(100, 50, 0, 10), (Head{QPoint(109, 46), {100, 50}, {109, 54}}));
    EXPECT_EQ(ArrowHead(100, 50, kPi, 10), (Head{QPoint(91, 54), {100, 50}, {91, 46}}));
    EXPECT_EQ(ArrowHead(100, 50, kPi / 2, 10), (Head{QPoint(104, 59), {100, 50}, {96, 59}}));
    // 20 cos(22.5 degrees) = 18.48, 20 sin = 7.65.
    EXPECT_EQ(ArrowHead(0, 0, 0, 20), (Head{QPoint(18, -8), {0, 0}, {18, 8}}));
}

}  // namespace
