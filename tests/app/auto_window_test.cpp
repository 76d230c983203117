#include "auto_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data_list.h"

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

std::unique_ptr<TDataList> ListOf(std::initializer_list<Real> items) {
    auto list = std::make_unique<TDataList>("L");
    for (Real x : items) list->Add(x);
    return list;
}

// Fits b to the plots; false when nothing changed.
bool Fit(TViewBounds& b, const std::vector<TPointSeries>& plots) {
    TAutoWindowInput in;
    in.Scatter = plots;
    TAutoSpacing s;
    return ComputeAutoWindow(b, s, awFitScatter, in);
}

TEST(AutoWindow, FitToScatterplotsWidensByATwentieth) {
    // The fourth y has no x: only the pairs count.
    auto x = ListOf({0, 10, 4}), y = ListOf({5, 25, 7, 99});
    TViewBounds b;
    ASSERT_TRUE(Fit(b, {{x.get(), y.get()}}));
    EXPECT_EQ(b, (TViewBounds{-0.5, 4, 10.5, 26}));

    // Row numbers pair with as many items as the other list has; plots are taken together.
    TRowNumbersDataList rows;
    auto three = ListOf({1, 2, 3}), far = ListOf({100}), farY = ListOf({-100});
    ASSERT_TRUE(Fit(b, {{&rows, three.get()}, {far.get(), farY.get()}}));
    EXPECT_EQ(b, (TViewBounds{1 - 99 / Real(20), -100 - 103 / Real(20), 100 + 99 / Real(20),
                              3 + 103 / Real(20)}));
}

TEST(AutoWindow, FitToScatterplotsChangesNothingWithoutTwoRanges) {
    auto same = ListOf({3, 3}), other = ListOf({1, 2}), empty = ListOf({});
    auto huge = ListOf({-1.1e4932L, 1.1e4932L}), nan = ListOf({NAN, 1});
    auto wide = ListOf({-1e4932L, 1e4932L});
    const std::vector<std::vector<TPointSeries>> cases = {
        {},                            // no plot
        {{empty.get(), other.get()}},  // no point
        {{same.get(), other.get()}},   // all on one vertical line
        {{other.get(), same.get()}},   // all on one horizontal line
        {{huge.get(), other.get()}},   // the widened window overflows
        {{wide.get(), other.get()}},   // finite bounds, but a width beyond the largest real
        {{nan.get(), other.get()}},    // a first point that is no number
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TViewBounds b;
        EXPECT_FALSE(Fit(b, cases[i])) << i;
        EXPECT_EQ(b, TViewBounds{}) << i;
    }
}

}  // namespace
