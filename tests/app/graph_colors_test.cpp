/*
 * Checks how BlankLineColor steps through a fixed colour cycle while avoiding the background, and
 * what TypeSwitchColor returns for parallel colour and flag lists.
 */
#include "graph_colors.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphColors, BlankLineFollowsTheCycle) {
    TColor c = kColorRed;
    std::vector<TColor> seen;
    for (int i = 0; i < 5; ++i) seen.push_back(c = BlankLineColor(c, kColorWhite));
    EXPECT_EQ(seen,
              (std::vector<TColor>{kColorBlue, kColorPurple, kColorGreen, kColorBlack, kColorRed}));
    EXPECT_EQ(BlankLineColor(0x00FFFF, kColorWhite), kColorRed);  // yellow is not in the cycle
}

TEST(GraphColors, BlankLineSkipsTheBackgroundColour) {
    // Blue follows red but is the background here, so the step goes on to purple; below, black
    // skips red for blue.
    EXPECT_EQ(BlankLineColor(kColorRed, kColorBlue), kColorPurple);
    EXPECT_EQ(BlankLineColor(kColorBlack, kColorRed), kColorBlue);
}

TEST(GraphColors, TypeSwitchColour) {
    EXPECT_EQ(TypeSwitchColor({}, {}), kColorRed);
    EXPECT_EQ(TypeSwitchColor({kColorBlue}, {true}), kColorRed);
    EXPECT_EQ(TypeSwitchColor({kColorRed, kColorBlue, kColorPurple}, {false, false, true}),
              kColorPurple);
}

}  // namespace
