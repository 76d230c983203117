// The dialogs' rules without widgets: window checks, angle conversion, T ranges, point counts and
// taking over the preferences.
#include <gtest/gtest.h>

#include "expr_settings.h"
#include "preferences_rules.h"
#include "t_values_rules.h"
#include "window_dialog_rules.h"

namespace {

// Tests the rules as plain functions, mostly through tables in which a row holds the inputs and
// the field and message expected back. Several rows break more than one rule at once, which fixes
// the order of the checks as well as their outcome, so changing a row's other values can empty it
// of meaning. The later tests cover angle conversion, point counts and the preferences. The last
// one writes the global expression settings and ends with them back at radians and -1 decimals.
struct WindowCase {
    const char* what;
    Real xMin, xMax, yMin, yMax, xScl, yScl, radScl, angScl;
    bool axes, grid;
    TWindowField field;
    const char* message;
};

TEST(WindowDialogRules, BoundsThenSpacingsWhenAxesOrGridAreShown) {
    // Row "left > right" also has bottom 3 above top 2, yet XMin is reported, so the x bounds come
    // first. Row "x spacing" has four zero spacings and reports XScl; "angle" reaches AngScl only
    // because the other three are 1. "nothing shown" passes with 0 and -1, as spacings count only
    // with axes or grid. The overflow rows rely on a long double limit of about 1.19e4932:
    // 1.1e4932 twice is beyond it, while 5.9e4931 twice is 1.18e4932 and just fits.
    const WindowCase cases[] = {
        {"defaults", -10, 10, -10, 10, 1, 1, 1, 15, true, false, TWindowField::None, ""},
        {"left = right", 5, 5, -10, 10, 1, 1, 1, 15, true, false, TWindowField::XMin,
         "The left boundry of the window must be less than the right"},
        {"left > right", 6, 5, 3, 2, 1, 1, 1, 15, true, false, TWindowField::XMin,
         "The left boundry of the window must be less than the right"},
        {"bottom > top", 0, 1, 3, 2, 1, 1, 1, 15, true, false, TWindowField::YMin,
         "The bottom boundry of the window must be less than the top"},
        // Each bound is a number, but their difference is beyond the largest one.
        {"width overflows", -1.1e4932L, 1.1e4932L, -10, 10, 1, 1, 1, 15, true, false,
         TWindowField::XMin, "The left and right boundaries of the window are too far apart"},
        {"height overflows", -10, 10, -1e4932L, 1e4932L, 1, 1, 1, 15, false, false,
         TWindowField::YMin, "The bottom and top boundaries of the window are too far apart"},
        {"widest that passes", -5.9e4931L, 5.9e4931L, -10, 10, 1, 1, 1, 15, true, false,
         TWindowField::None, ""},
        {"nothing shown", 0, 1, 0, 1, 0, -1, 0, 0, false, false, TWindowField::None, ""},
        {"x spacing", 0, 1, 0, 1, 0, 0, 0, 0, true, false, TWindowField::XScl,
         "The X axis/grid spacing must be greater than zero"},
        {"y spacing", 0, 1, 0, 1, 1, -2, 0, 0, false, true, TWindowField::YScl,
         "The Y axis/grid spacing must be greater than zero"},
        {"radius", 0, 1, 0, 1, 1, 1, 0, 0, false, true, TWindowField::RadScl,
         "The radial axis/grid spacing must be greater than zero"},
        {"angle", 0, 1, 0, 1, 1, 1, 1, -15, true, true, TWindowField::AngScl,
         "The angular grid spacing must be greater than zero"},
    };
    for (const auto& c : cases) {
        // A fresh object for each row, so nothing carries over from the row before and members
        // outside the table keep their defaults.
        TWindowSettings v;
        v.XMin = c.xMin;
        v.XMax = c.xMax;
        v.YMin = c.yMin;
        v.YMax = c.yMax;
        v.XScl = c.xScl;
        v.YScl = c.yScl;
        v.RadScl = c.radScl;
        v.AngScl = c.angScl;
        v.ShowAxes = c.axes;
        v.ShowGrid = c.grid;
        const TWindowRefusal r = CheckWindowDialogValues(v);
        EXPECT_EQ(r.Field, c.field) << c.what;
        EXPECT_EQ(r.Message, c.message) << c.what;
    }
}

TEST(WindowDialogRules, AngleConversionGoesBothWays) {
    // The flag is the direction: false turns degrees into radians (30 * pi / 180 = 0.5236), true
    // turns radians into degrees.
    const Real radians = ConvertAngle(30, false);
    EXPECT_NEAR(static_cast<double>(radians), 0.5235987755982988, 1e-15);
    // Neighbouring doubles near 30 lie about 3.6e-15 apart, so this tolerance demands the exact
    // double once the value is cast. The extra precision of Real absorbs the rounding of the two
    // conversions.
    EXPECT_NEAR(static_cast<double>(ConvertAngle(radians, true)), 30, 1e-15);
    EXPECT_NEAR(static_cast<double>(ConvertAngle(kPi, true)), 180, 1e-15);
}

TEST(WindowDialogRules, ASpacingOfZeroOrBelowKeepsThePreviousOne) {
    EXPECT_EQ(AcceptedSpacing(2, 1), 2);
    // Zero is refused like a negative value, and the second argument, the previous spacing, comes
    // back instead.
    EXPECT_EQ(AcceptedSpacing(0, 1), 1);
    EXPECT_EQ(AcceptedSpacing(-3, 0.5L), 0.5L);
}

// Each row carries both ranges because CheckTRanges judges them together and reports one refusal.
struct RangeCase {
    const char* what;
    TTRange parametric, polar;
    TTValuesField field;
    const char* message;
};

// The rows fix the order across both ranges. "zero polar" has parametric ends 5 to 1 but reports
// the polar step, so both zero checks precede any order check. "polar order" has a step of -1 as
// well and reports the order, so the sign comes last. Where both ranges break the same rule, the
// parametric one is named. Equal ends pass, but only with a positive step.
TEST(TValuesRules, ZeroStepsThenOrderThenNegativeSteps) {
    const char* order = "The final T value must be greater than the starting T value";
    const char* negative =
        "The increment must be greater than zero: a negative increment moves T away from the "
        "final T value";
    // A faultless parametric range, used where a refusal must come from the polar one.
    const TTRange good{0, 10, 0.1L};
    const RangeCase cases[] = {
        {"defaults", good, {0, 2 * kPi, 0.01L}, TTValuesField::None, ""},
        {"equal ends", {3, 3, 1}, {1, 1, 0.5L}, TTValuesField::None, ""},
        {"zero parametric",
         {0, 1, 0},
         {0, 1, 0},
         TTValuesField::TStep,
         "The increment cannot be zero"},
        {"zero polar",
         {5, 1, 1},
         {0, 1, 0},
         TTValuesField::ThetaStep,
         "The increment cannot be zero"},
        {"parametric order", {5, 1, 1}, {5, 1, 1}, TTValuesField::TStep, order},
        {"polar order", good, {5, 1, -1}, TTValuesField::ThetaStep, order},
        {"negative parametric", {0, 10, -0.1L}, {0, 1, -1}, TTValuesField::TStep, negative},
        {"negative polar", good, {0, 1, -0.01L}, TTValuesField::ThetaStep, negative},
        {"negative with equal ends", good, {1, 1, -1}, TTValuesField::ThetaStep, negative},
    };
    for (const auto& c : cases) {
        const TTValuesRefusal r = CheckTRanges(c.parametric, c.polar);
        EXPECT_EQ(r.Field, c.field) << c.what;
        EXPECT_EQ(r.Message, c.message) << c.what;
    }
}

TEST(TValuesRules, PointCountsAndTheQuestion) {
    // A step of 0.125 is exact in binary, so 1000 / 0.125 is exactly 8000 and truncation cannot
    // lose a point.
    EXPECT_EQ(PointCount({0, 1000, 0.125L}), 8000);
    EXPECT_TRUE(PointCountNeedsConfirmation(8000));
    EXPECT_EQ(PointCount({0, 625, 0.125L}), 5000);
    // 5000 points still pass without a question, so the limit lies at 5000 or above and below
    // 8000.
    EXPECT_FALSE(PointCountNeedsConfirmation(5000));
    EXPECT_EQ(PointCount({0, 10, 3}), 3) << "truncated";
    // The quotient, 1e8000, is beyond even a long double, and converting such a value to an
    // integer is undefined in C++; the count has to be limited before the conversion.
    EXPECT_EQ(PointCount({0, 1e4000L, 1e-4000L}), INT64_MAX) << "held within 64 bits";
    // The sign is kept: 10 / -0.5 gives -20, not a count of zero.
    EXPECT_EQ(PointCount({0, 10, -0.5L}), -20);
    EXPECT_EQ(PointCountQuestion("Parametric", 8000),
              "With the T-Values you specified for Parametric graphs, Quorvane must plot 8000 "
              "points for each graph.  This may cause the program to become unresponsive every "
              "time you change the graph or resize Quorvane's main window.   Are you sure?");
}

TEST(PreferencesRules, ThePolarRangeFollowsTheAngleUnit) {
    TWindowSettings s;
    // The flags give the old unit and the new one, true for degrees. The default step of 0.01
    // radians becomes 0.01 * 180 / pi = 0.57296 degrees.
    ConvertPolarRange(s, false, true);
    EXPECT_EQ(s.ThetaMin, 0);
    EXPECT_NEAR(static_cast<double>(s.ThetaMax), 360, 1e-13);
    EXPECT_NEAR(static_cast<double>(s.ThetaStep), 0.5729577951308232, 1e-15);
    EXPECT_EQ(s.TMax, 10) << "the parametric range stays";
    EXPECT_EQ(s.AngScl, 15) << "the angular spacing stays";
    ConvertPolarRange(s, true, false);
    EXPECT_NEAR(static_cast<double>(s.ThetaMax), 2 * 3.14159265358979, 1e-13);
    const TWindowSettings before = s;
    // With the same unit on both sides nothing may be calculated; the exact comparison below would
    // notice even a change in the last bit.
    ConvertPolarRange(s, true, true);
    EXPECT_EQ(s.ThetaMax, before.ThetaMax);
}

TEST(PreferencesRules, ApplyWritesTheExpressionSettingsAndDotGraphs) {
    // Sets the globals to a known start, since they are shared with the other tests in the
    // program.
    ApplyExprSettings({false, -1});
    TWindowSettings s;
    TPreferences previous;
    TPreferences chosen;
    chosen.Degrees = true;
    chosen.Decimals = 3;
    chosen.DotGraphs = true;
    ApplyPreferences(previous, chosen, s);
    EXPECT_TRUE(Degrees);
    EXPECT_EQ(Decimals, 3);
    EXPECT_TRUE(s.DotGraphs);
    EXPECT_NEAR(static_cast<double>(s.ThetaMax), 360, 1e-13);
    // The arguments are swapped for the way back. The first must describe the unit that s is in
    // now, or the polar range would be converted wrongly or not at all.
    ApplyPreferences(chosen, previous, s);
    EXPECT_FALSE(Degrees);
    EXPECT_EQ(Decimals, -1);
    EXPECT_FALSE(s.DotGraphs);
    EXPECT_NEAR(static_cast<double>(s.ThetaMax), 2 * 3.14159265358979, 1e-13);
}

}  // namespace
