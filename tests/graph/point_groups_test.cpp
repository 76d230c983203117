// Counting a scatter plot's points per pixel: order of first appearance, counts, and tables that
// have to grow.
#include <gtest/gtest.h>

#include "point_groups.h"

namespace {

TEST(PointGroups, CountsInOrderOfFirstAppearance) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> points;
        std::vector<TPointGroup> groups;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one", {{3, 4}}, {{1, 3, 4}}},
        {"repeated in a row", {{1, 1}, {1, 1}, {1, 1}}, {{3, 1, 1}}},
        {"coming back later",
         {{1, 1}, {2, 1}, {1, 1}, {0, 0}, {2, 1}},
         {{2, 1, 1}, {2, 2, 1}, {1, 0, 0}}},
        {"same offset in another row is another pixel",
         {{0, 1}, {9, 0}, {0, 1}},
         {{2, 0, 1}, {1, 9, 0}}},
    };
    for (const Case& c : cases) {
        TPointGroups g(10, 5, static_cast<int64_t>(c.points.size()));
        for (auto [x, y] : c.points) g.Add(x, y);
        EXPECT_EQ(g.Groups(), c.groups) << c.what;
    }
}

TEST(PointGroups, GrowsPastItsFirstGuess) {
    // The table starts small for a small guess and must keep every pixel apart as it grows.
    TPointGroups g(1920, 1080, 1);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 50000; ++i) g.Add(i % 1920, i / 1920);
    }
    ASSERT_EQ(g.Groups().size(), 50000u);
    for (int i = 0; i < 50000; i += 997) {
        EXPECT_EQ(g.Groups()[static_cast<size_t>(i)], (TPointGroup{2, i % 1920, i / 1920})) << i;
    }
}

}  // namespace
