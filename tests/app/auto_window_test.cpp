#include "auto_window.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoWindow, DefaultResetsBoundsSpacingAndLabels) {
    TViewBounds b{1, 2, 3, 4};
    TAutoSpacing s{5, 6, true, 7};
    ASSERT_TRUE(ComputeAutoWindow(b, s, awDefault, {}));
    EXPECT_EQ(b, TViewBounds{});
    EXPECT_EQ(s.XScl, 1);
    EXPECT_EQ(s.YScl, 1);
    EXPECT_EQ(s.LabelEvery, 1);
    TAutoSpacing unlabelled{5, 6, false, 7};
    ComputeAutoWindow(b, unlabelled, awDefault, {});
    EXPECT_EQ(unlabelled.LabelEvery, 7);
}

TEST(AutoWindow, TrigonometricInRadiansAndDegrees) {
    TViewBounds b;
    TAutoSpacing s;
    ASSERT_TRUE(ComputeAutoWindow(b, s, awTrigonometric, {}));
    EXPECT_NEAR(double(b.XMin), -6.2832, 1e-4);
    EXPECT_NEAR(double(b.XMax), 6.2832, 1e-4);
    EXPECT_NEAR(double(s.XScl), 0.5236, 1e-4);
    EXPECT_EQ(b.YMin, -2);
    EXPECT_EQ(b.YMax, 2);
    EXPECT_EQ(s.YScl, 0.5);

    TAutoWindowInput degrees;
    degrees.Degrees = true;
    ComputeAutoWindow(b, s, awTrigonometric, degrees);
    EXPECT_EQ(b.XMin, -360);
    EXPECT_EQ(b.XMax, 360);
    EXPECT_EQ(s.XScl, 15);
}

TEST(AutoWindow, ProportionalKeepsYAndTheXCentre) {
    TViewBounds b{0, -10, 4, 10};
    TAutoSpacing s;
    TAutoWindowInput in;
    in.Width = 400;
    in.Height = 200;
    ASSERT_TRUE(ComputeAutoWindow(b, s, awProportional, in));
    EXPECT_EQ(b, (TViewBounds{-18, -10, 22, 10}));
    in.Height = 0;
    EXPECT_FALSE(ComputeAutoWindow(b, s, awProportional, in));
    // Twice the height as width would be beyond the real type's range: refused.
    in.Height = 200;
    const TViewBounds tall{-1, -4e4931L, 1, 4e4931L};
    b = tall;
    EXPECT_FALSE(ComputeAutoWindow(b, s, awProportional, in));
    EXPECT_EQ(b, tall);
}

TEST(AutoWindow, FitToScatterplots) {
    std::vector<TPointSeries> plots{{{0, 10, 4}, {5, 25, 7, 99}}};
    TAutoWindowInput in;
    in.Scatter = &plots;
    TViewBounds b;
    TAutoSpacing s;
    ASSERT_TRUE(ComputeAutoWindow(b, s, awFitScatter, in));
    EXPECT_EQ(b, (TViewBounds{-0.5, 4, 10.5, 26}));

    std::vector<TPointSeries> vertical{{{3, 3}, {1, 2}}};
    in.Scatter = &vertical;
    TViewBounds unchanged;
    EXPECT_FALSE(ComputeAutoWindow(unchanged, s, awFitScatter, in));
    EXPECT_EQ(unchanged, TViewBounds{});
}

TEST(AutoWindow, FitToPointsSpreadBeyondTheRangeIsRefused) {
    const std::vector<TPointSeries> plots{{{-1e4932L, 1e4932L}, {0, 1}}};
    TAutoWindowInput in;
    in.Scatter = &plots;
    TViewBounds b{};
    TAutoSpacing s;
    EXPECT_FALSE(ComputeAutoWindow(b, s, awFitScatter, in));
    EXPECT_EQ(b, TViewBounds{});
}

}  // namespace
