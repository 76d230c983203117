// The graph model without Qt: mapping, window-settings rules, tick label texts, colours,
// graph-type names and graph definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "errors.h"
#include "graph_color.h"
#include "graph_info.h"
#include "graph_mapping.h"
#include "graph_type.h"
#include "tick_label.h"
#include "window_settings.h"

namespace {

// Checks the arithmetic and rules behind a graph display by comparing results with worked values.
// One shared constant mapping, the default window of -10 to 10 both ways on 557 by 279 pixels,
// serves the basic and far-value checks; other checks build their own mappings. The truncation
// function is tested directly, first on chosen edge values and then against a plain reference.
// Window settings are tested by spoiling a copy of the defaults, and graph definitions by parsing
// texts one after another on the same object, so the order of those steps matters.
const TGraphMapping kDefault(DefaultWindowSettings(), 557, 279);

// X is scaled from the left edge and truncated: (0 + 10) * 557 / 20 = 278.5 gives 278. Y truncates
// first and is then subtracted from the height, so row 0 is the top.
TEST(Mapping, DefaultWindow) {
    EXPECT_EQ(kDefault.WorldToPixelX(0), 278);  // truncate(278.5)
    EXPECT_EQ(kDefault.WorldToPixelY(0), 140);  // 279 - truncate(139.5)
    EXPECT_EQ(kDefault.WorldToPixelX(10), 557);
    EXPECT_EQ(kDefault.WorldToPixelX(-10), 0);
    EXPECT_EQ(kDefault.WorldToPixelY(10), 0);
    EXPECT_EQ(kDefault.WorldToPixelY(-10), 279);
    // The scaled value is -0.01 * 27.85 = -0.2785, which truncates to 0. The next case scales to
    // about -1.39 and gives -1, so a point slightly left of the window still shares column 0.
    EXPECT_EQ(kDefault.WorldToPixelX(-10.01L), 0);  // toward zero, not -1
    EXPECT_EQ(kDefault.WorldToPixelX(-10.05L), -1);
    EXPECT_EQ(kDefault.PixelToWorldX(0), -10);
    EXPECT_EQ(kDefault.PixelToWorldX(557), 10);
    EXPECT_EQ(kDefault.PixelToWorldY(279), -10);
    EXPECT_EQ(kDefault.PixelToWorldY(0), 10);
}

TEST(Mapping, FarValuesStayOnTheirSide) {
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real huge = std::numeric_limits<Real>::max();
    for (Real x : {Real(1e30L), huge, inf}) {
        EXPECT_EQ(kDefault.WorldToPixelX(x), kFarPixel);
        EXPECT_EQ(kDefault.WorldToPixelX(-x), -kFarPixel);
        // Y is height minus the scaled value, so the limit shifts by 279 here. In the opposite
        // direction 279 + kFarPixel would not fit in 32 bits, so the result is held at kFarPixel.
        EXPECT_EQ(kDefault.WorldToPixelY(x), 279 - kFarPixel);  // above the area
        EXPECT_EQ(kDefault.WorldToPixelY(-x), kFarPixel);       // below, held without overflow
    }
    // NaN has no side, yet it must still give a defined pixel; it goes to the positive limit.
    EXPECT_EQ(kDefault.WorldToPixelX(nan), kFarPixel);
    // Just beyond what a 32-bit pixel holds.
    EXPECT_EQ(kDefault.WorldToPixelX(1e8L), kFarPixel);
    EXPECT_EQ(kDefault.WorldToPixelX(-1e8L), -kFarPixel);
    // A tall area: H - (-far) would overflow 32 bits.
    const TGraphMapping tall(DefaultWindowSettings(), 10, 2000000000);
    EXPECT_EQ(tall.WorldToPixelY(-1e30L), kFarPixel);
}

TEST(Mapping, TruncationIsExactNextToWholeNumbers) {
    // Values a double cannot tell from the whole number next to them.
    const Real tiny = std::ldexp(Real(1), -60);
    // As a double, 3 - tiny would round to 3 and give pixel 2's neighbour instead of 2. The rows
    // near 2147483645 check the same exactness where the whole part already takes 31 bits.
    const struct {
        Real scaled;
        int32_t pixel;
    } cases[] = {
        {3 - tiny, 2},
        {3, 3},
        {3 + tiny, 3},
        {-3 + tiny, -2},
        {-3, -3},
        {-3 - tiny, -3},
        {tiny, 0},
        {-tiny, 0},
        {-0.0L, 0},
        {0.5L, 0},
        {-0.5L, 0},
        {2147483645 - std::ldexp(Real(1), -30), 2147483644},
        {2147483645.5L, 2147483645},
        {-2147483645.5L, -2147483645},
    };
    // The failure text shows the value rounded to double, so 3 - tiny and 3 print alike; the
    // expected pixel tells them apart.
    for (const auto& c : cases) EXPECT_EQ(TruncateToPixel(c.scaled), c.pixel) << double(c.scaled);
}

// Random reals at every scale, and their neighbours next to whole numbers, against plain
// truncation of the real.
TEST(Mapping, TruncationMatchesTheRealOnRandomValues) {
    // The fixed seed lets a failing run be repeated with the same build.
    std::mt19937_64 random(11);
    const auto reference = [](Real v) {
        // NaN needs its own test because every ordered comparison with it is false. Both limits
        // are tested before the cast, since converting an out-of-range real to int32_t is
        // undefined.
        if (v != v || v >= kFarPixel) return kFarPixel;
        if (v <= -kFarPixel) return -kFarPixel;
        return static_cast<int32_t>(std::trunc(v));
    };
    for (int i = 0; i < 200000; ++i) {
        // The remainder is 0 to 4294967295, so subtracting 2147483648 covers the whole signed
        // 32-bit range.
        const auto whole =
            static_cast<Real>(static_cast<int64_t>(random() % 4294967296u) - int64_t{2147483648});
        // The fourth value adds a fraction from 0 up to but not including 1, made from 53 random
        // bits over 2^53. The last takes a signed 64-bit integer down by up to 79 binary places,
        // reaching from far outside the pixel range to tiny fractions.
        const Real values[] = {
            whole,
            std::nextafter(whole, std::numeric_limits<Real>::infinity()),
            std::nextafter(whole, -std::numeric_limits<Real>::infinity()),
            whole + static_cast<Real>(random() >> 11) / 9007199254740992.0L,
            std::ldexp(static_cast<Real>(static_cast<int64_t>(random())),
                       -static_cast<int>(random() % 80)),
        };
        for (const Real v : values) ASSERT_EQ(TruncateToPixel(v), reference(v)) << double(v);
    }
}

// With no width or height, world points map to pixel 0 and pixels map back to the window minimum,
// so no infinity or NaN comes out.
TEST(Mapping, EmptyAreaDividesByNothing) {
    const TGraphMapping empty(DefaultWindowSettings(), 0, 0);
    EXPECT_EQ(empty.WorldToPixelX(3), 0);
    EXPECT_EQ(empty.WorldToPixelY(3), 0);
    EXPECT_EQ(empty.PixelToWorldX(5), -10);
    EXPECT_EQ(empty.PixelToWorldY(5), -10);
}

// Windows whose width and height are finite but near the largest real: the mapping must not
// overflow on the way (a product beyond the range would put every point off the area).
TEST(Mapping, WindowsNearTheRangeOfTheRealTypeMapSanely) {
    const Real big = 5e4931L;  // 2 * big is finite, 557 * big is not
    const TGraphMapping wide(-big, big, -big, big, 557, 279);
    EXPECT_EQ(wide.WorldToPixelX(0), 278);
    EXPECT_EQ(wide.WorldToPixelY(0), 140);
    EXPECT_EQ(wide.WorldToPixelX(-big), 0);
    EXPECT_EQ(wide.WorldToPixelX(big), 557);
    EXPECT_EQ(wide.WorldToPixelY(big), 0);
    EXPECT_EQ(wide.WorldToPixelY(-big), 279);
    EXPECT_EQ(wide.WorldToPixelX(std::numeric_limits<Real>::infinity()), kFarPixel);
    // The remainder keeps the row within 0 to 279: column 557 is paired with row 277.
    for (int px : {0, 1, 278, 557}) {
        const Real x = wide.PixelToWorldX(px);
        const Real y = wide.PixelToWorldY(px % 280);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << px;
        // The round trip is strict because of truncation: a world value landing slightly below its
        // pixel would come back as px - 1.
        EXPECT_EQ(wide.WorldToPixelX(x), px) << px;
    }
    EXPECT_EQ(wide.PixelToWorldX(0), -big);
    EXPECT_EQ(wide.PixelToWorldY(279), -big);
}

TEST(TickLabel, ThreeSignificantDigits) {
    const struct {
        Real value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.5L, "0.5"},
        {-2, "-2"},
        {360, "360"},
        {kPi / 6, "0.524"},
        {1000, "1E3"},
        {1500, "1.5E3"},
        {0.00005L, "5E-5"},
        {1234, "1.23E3"},
        {0.000123L, "0.000123"},
        {0.0000123L, "1.23E-5"},
        {999.6L, "1E3"},
        {-1500, "-1.5E3"},
        {1e-10L, "1E-10"},
        {2.5e20L, "2.5E20"},
        {0.1L * 3, "0.3"},
        {-0.0L, "0"},
        {99.96L, "100"},
        {12.5L, "12.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatTickLabel(c.value), c.text) << double(c.value);
}

TEST(GraphColor, Cycle) {
    EXPECT_EQ(NextGraphColor(kColorRed), kColorBlue);
    EXPECT_EQ(NextGraphColor(kColorBlue), kColorPurple);
    EXPECT_EQ(NextGraphColor(kColorPurple), kColorGreen);
    EXPECT_EQ(NextGraphColor(kColorGreen), kColorBlack);
    EXPECT_EQ(NextGraphColor(kColorBlack), kColorRed);
    // A colour outside the cycle restarts it at red. Red is the low byte, so 0x00FFFF is full red
    // plus full green.
    EXPECT_EQ(NextGraphColor(0x00FFFF), kColorRed);  // yellow is not in the cycle
    EXPECT_EQ(MakeColor(0x12, 0x34, 0x56), 0x563412u);
}

// The usual successor is taken first, and one more step follows if it equals the colour to avoid.
// From green, avoiding black, the step wraps round to red.
TEST(GraphColor, NextAvoidingSkipsTheColourToAvoidOnce) {
    const struct {
        TColor previous, avoid, next;
    } cases[] = {
        {kColorRed, kColorWhite, kColorBlue},  // nothing to skip
        {kColorRed, kColorBlue, kColorPurple},
        {kColorGreen, kColorBlack, kColorRed},
        {0x00FFFF, kColorRed, kColorBlue},  // outside the cycle: red, skipped
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextGraphColorAvoiding(c.previous, c.avoid), c.next) << c.previous;
}

TEST(GraphType, Names) {
    EXPECT_STREQ(GraphTypeName(kCartesianGraph), "Cartesian");
    EXPECT_STREQ(GraphTypeName(kParametricGraph), "Parametric");
    EXPECT_STREQ(GraphTypeName(kPolarGraph), "Polar");
    // An unknown type must give an empty string, not a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(GraphTypeName(3), "");
    EXPECT_STREQ(GraphTypeName(kAllGraphTypes), "");
}

TEST(WindowSettings, DefaultsAndRules) {
    const TWindowSettings d = DefaultWindowSettings();
    std::string message;
    // The defaults must pass first, because the broken cases below start from them and change just
    // what their message concerns.
    EXPECT_TRUE(CheckWindowSettings(d, message));
    EXPECT_EQ(d.AngScl, 15);
    EXPECT_EQ(d.ThetaMax, 2 * kPi);
    EXPECT_EQ(d.GridColor, kColorGray);
    EXPECT_TRUE(d.GridInDegrees && d.ShowAxes && d.LabelTicks && !d.ShowGrid && !d.DotGraphs);

    const struct {
        void (*change)(TWindowSettings&);
        const char* message;
    } broken[] = {
        {[](TWindowSettings& s) { s.XMax = s.XMin; }, "XMin must be less than XMax"},
        {[](TWindowSettings& s) { s.YMin = 11; }, "YMin must be less than YMax"},
        {[](TWindowSettings& s) { s.XScl = 0; }, "XScl must be greater than zero"},
        {[](TWindowSettings& s) { s.YScl = -1; }, "YScl must be greater than zero"},
        {[](TWindowSettings& s) { s.RadScl = 0; }, "RadScl must be greater than zero"},
        {[](TWindowSettings& s) { s.AngScl = -15; }, "AngScl must be greater than zero"},
        {[](TWindowSettings& s) { s.LabelEvery = 0; }, "LabelEvery must be at least 1"},
        {[](TWindowSettings& s) { s.TStep = 0; }, "TStep must not be zero"},
        {[](TWindowSettings& s) { s.TMax = -1; }, "TMax must not be less than TMin"},
        {[](TWindowSettings& s) { s.ThetaStep = 0; }, "ThetaStep must not be zero"},
        {[](TWindowSettings& s) { s.ThetaMax = -1; }, "ThetaMax must not be less than ThetaMin"},
        {[](TWindowSettings& s) { s.XMin = std::numeric_limits<Real>::quiet_NaN(); },
         "XMin must be less than XMax"},
        {[](TWindowSettings& s) {
             // Both ends are finite, but their difference of 2.2e4932 exceeds the largest real,
             // about 1.19e4932.
             s.XMin = -1.1e4932L;
             s.XMax = 1.1e4932L;
         },
         "XMax - XMin is not a finite number"},
        {[](TWindowSettings& s) {
             s.YMin = -1e4932L;
             s.YMax = 1e4932L;
         },
         "YMax - YMin is not a finite number"},
    };
    for (const auto& b : broken) {
        TWindowSettings s = d;
        b.change(s);
        // Clearing keeps a message left by the previous case from satisfying the comparison.
        message.clear();
        EXPECT_FALSE(CheckWindowSettings(s, message));
        EXPECT_EQ(message, b.message);
    }
    TWindowSettings negative = d;
    negative.TStep = -0.1L;  // allowed: it draws nothing
    EXPECT_TRUE(CheckWindowSettings(negative, message));
}

TEST(GraphInfo, NewGraphDefaults) {
    const TGraphInfo g;
    EXPECT_EQ(g.Expr, nullptr);
    EXPECT_EQ(g.YExpr, nullptr);
    EXPECT_EQ(g.Color, kColorRed);
    EXPECT_EQ(g.Reserved, 1);
    EXPECT_TRUE(g.Visible);
    // A new graph has error position 0, whereas a successful parse sets -1.
    EXPECT_EQ(g.ErrorPos, 0);
    EXPECT_TRUE(g.ErrorText.empty() && g.YText.empty() && !g.ErrorInY);
}

TEST(GraphInfo, ParseAndCurveCount) {
    const ExprSettings settings;
    TGraphInfo g;
    g.Parse("sin x", kCartesianGraph, settings);
    ASSERT_NE(g.Expr, nullptr);
    EXPECT_EQ(g.ErrorPos, -1);
    EXPECT_TRUE(g.IsDrawable(kCartesianGraph));
    EXPECT_EQ(g.CurveCount(), 1);

    g.Parse("T+1", kCartesianGraph, settings);  // T is not a Cartesian variable
    EXPECT_EQ(g.Expr, nullptr);
    EXPECT_EQ(g.ErrorText, ErrorMessage(ecTNotAllowed));
    const int32_t pos = g.ErrorPos;
    g.Parse("   ", kCartesianGraph, settings);  // blank: no error, position kept
    EXPECT_EQ(g.Expr, nullptr);
    EXPECT_TRUE(g.ErrorText.empty());
    // The position outlives the error, so an empty ErrorText, not ErrorPos, shows that there is
    // nothing to report.
    EXPECT_EQ(g.ErrorPos, pos);

    TGraphInfo p;
    p.Parse("(t,2t,3t)", kParametricGraph, settings);  // Y(t) still empty
    ASSERT_NE(p.Expr, nullptr);
    EXPECT_EQ(p.YExpr, nullptr);
    EXPECT_FALSE(p.IsDrawable(kParametricGraph));
    // Y is read from this field while X is passed as an argument, so a change to YText takes
    // effect at the next Parse.
    p.YText = "t";
    p.Parse("(t,2t,3t)", kParametricGraph, settings);
    ASSERT_NE(p.YExpr, nullptr);
    EXPECT_EQ(p.CurveCount(), 1);
    p.YText = "(1,2)";
    p.Parse("(t,2t,3t)", kParametricGraph, settings);
    // The shorter side sets the count: three X entries with a single Y give 1 curve, and with two
    // Y entries give 2.
    EXPECT_EQ(p.CurveCount(), 2);
    p.YText = "x";
    p.Parse("t", kParametricGraph, settings);
    // X and Y share one error text, so this flag tells which of them failed.
    EXPECT_TRUE(p.ErrorInY);
    EXPECT_EQ(p.ErrorText, ErrorMessage(ecXNotAllowed));
    p.Visible = false;
    EXPECT_FALSE(p.IsDrawable(kParametricGraph));
}

}  // namespace
