// The user's own preferences in the settings store, the automatic tick spacing rule, wheel zoom
// around the pointer and the scale of the cached picture on HiDPI screens.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <string>

#include "graph_mapping.h"
#include "picture_scale.h"
#include "tick_label.h"
#include "tick_spacing.h"
#include "user_preferences.h"
#include "wheel_zoom.h"

namespace {

// Each QSettings object ends with its scope, and its destructor writes out pending changes, so the
// next one starts from what was stored.
TEST(UserPreferences, OffAtFirstRememberedAndRobustToHandEdits) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        const TUserPreferences p = LoadUserPreferences(s);
        EXPECT_FALSE(p.SmoothCurves);
        EXPECT_FALSE(p.AutoTickSpacing);
        // The two values differ, so keys mixed up between saving and loading would show.
        SaveUserPreferences(s, {true, false});
    }
    {
        QSettings s(path, QSettings::IniFormat);
        const TUserPreferences p = LoadUserPreferences(s);
        EXPECT_TRUE(p.SmoothCurves);
        EXPECT_FALSE(p.AutoTickSpacing);
        // Both edits reverse the stored values: an unknown word counts as false although true was
        // saved, and " TRUE " is read as true despite its spaces and capitals.
        s.setValue("Preferences/SmoothCurves", "maybe");
        s.setValue("Preferences/AutoTickSpacing", " TRUE ");
    }
    QSettings s(path, QSettings::IniFormat);
    const TUserPreferences p = LoadUserPreferences(s);
    EXPECT_FALSE(p.SmoothCurves);
    EXPECT_TRUE(p.AutoTickSpacing);
}

// The expected spacing is the smallest step that keeps ticks at least 40 pixels apart. For a range
// of 28 on 557 pixels, a step of 2 gives 39.8 pixels and just misses, so 5 is chosen, with 99.5.
TEST(AutoTickSpacing, OneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        Real range;
        int pixels;
        Real spacing;
    } cases[] = {
        {20, 557, 2},          {20, 279, 5},   {28, 557, 5},   {20000, 557, 2000},
        {1e-10L, 500, 1e-11L}, {100, 4000, 1}, {100, 40, 100}, {1, 40, 1},
    };
    for (const Case& c : cases) {
        const Real got = AutoTickSpacing(c.range, c.pixels);
        // The ratio is compared rather than the difference, because the spacings run from 1e-11 to
        // 2000 and no single absolute tolerance would suit them.
        EXPECT_NEAR(double(got / c.spacing), 1.0, 1e-15) << double(c.range) << " " << c.pixels;
    }
    // Zero is the answer for a range or surface that allows no spacing, so callers have to test
    // for it before dividing by the result.
    const Real inf = std::numeric_limits<Real>::infinity();
    for (Real bad : {Real(0), Real(-1), inf, std::numeric_limits<Real>::quiet_NaN()})
        EXPECT_EQ(AutoTickSpacing(bad, 557), 0) << double(bad);
    EXPECT_EQ(AutoTickSpacing(20, 0), 0);
    EXPECT_TRUE(std::isfinite(AutoTickSpacing(1e4932L, 500)));
}

// Over many windows, from the tiny to the huge, the ticks land 40 to 100 pixels apart.
TEST(AutoTickSpacing, TicksStayFortyToAHundredPixelsApart) {
    for (int pixels : {100, 279, 557, 1600}) {
        // The factor 1.37 shares no simple cycle with powers of ten, so the ranges fall on many
        // different places within a decade.
        for (Real range = 1e-300L; range < 1e300L; range *= 1.37L) {
            const Real spacing = AutoTickSpacing(range, pixels);
            const Real gap = spacing / range * pixels;
            ASSERT_GE(double(gap), 40 * (1 - 1e-9)) << double(range) << " " << pixels;
            // The upper limit follows from the lower one: neighbouring steps 1, 2, 5 and 10 differ
            // by a factor of 2.5 at most, and 40 times 2.5 is 100.
            ASSERT_LE(double(gap), 100 * (1 + 1e-9)) << double(range) << " " << pixels;
            const Real mantissa = spacing / std::pow(Real(10), std::floor(std::log10(spacing)));
            const double m = double(std::nearbyint(mantissa));
            // A mantissa of 10 is accepted because the logarithm of an exact power of ten may
            // round to just below the whole number, which makes floor() one too small.
            ASSERT_TRUE(m == 1 || m == 2 || m == 5 || m == 10) << double(spacing);
        }
    }
}

// Labels along the x-axis (6 pixels a character here) never come closer than their room.
TEST(AutoTickSpacing, XLabelsDoNotCrowd) {
    const TLabelWidth width = [](Real v) {
        return static_cast<int32_t>(6 * FormatTickLabel(v).size());
    };
    struct Case {
        Real min, max;
        int pixels;
        uint16_t every;
        Real plain;  // the spacing without labels
    } cases[] = {
        {-10, 10, 557, 1, 2},                    // "-10" is narrow: as without labels
        {-0.00123L, 0.00123L, 557, 1, 0.0002L},  // "-0.0012": widened
        {-123456, 123456, 557, 1, 20000},        // "-1.2E5"
        {-0.00123L, 0.00123L, 557, 3, 0.0002L},  // every third is labelled: room enough
    };
    for (const Case& c : cases) {
        const Real spacing = AutoTickSpacingForLabels(c.min, c.max, c.pixels, c.every, width);
        EXPECT_GE(double(spacing), double(c.plain) * (1 - 1e-12)) << double(c.min);
        // Distance in pixels between two labelled ticks. With 0.0002 over a range of 0.00246 on
        // 557 pixels, ticks are 45.3 pixels apart: too close for the 42 pixels of "-0.0012" plus 8
        // of air, but ample when only every third is labelled (135.9).
        const Real gap = spacing / (c.max - c.min) * c.pixels * c.every;
        int widest = 0;
        // Visits the multiples of the spacing that lie inside the window; for -10 to 10 with
        // spacing 2, n runs from -5 to 5.
        for (Real n = std::ceil(c.min / spacing); n <= std::floor(c.max / spacing); ++n)
            widest = std::max(widest, width(n * spacing));
        EXPECT_GE(double(gap), widest + 8.0) << double(c.min) << " spacing " << double(spacing);
        EXPECT_LE(double(spacing), double(c.plain) * 5.0) << double(c.min);
    }
    EXPECT_EQ(AutoTickSpacingForLabels(-10, 10, 557, 1, width), 2);
    EXPECT_EQ(AutoTickSpacingForLabels(-0.00123L, 0.00123L, 557, 3, width), 0.0002L);
}

TEST(AutoTickSpacing, BothAxesOfAWindow) {
    const TTickSpacings kept{3, 4};
    TTickSpacings got = AutoTickSpacings(-10, 10, -10, 10, 557, 279, 1, nullptr, kept);
    EXPECT_EQ(got.XScl, 2);
    EXPECT_EQ(got.YScl, 5);
    // A surface without size gives no usable spacing, so the values passed in as kept come back
    // for both axes.
    got = AutoTickSpacings(-10, 10, -10, 10, 0, 0, 1, nullptr, kept);
    EXPECT_EQ(got.XScl, 3);
    EXPECT_EQ(got.YScl, 4);
}

TEST(WheelZoom, NotchesZoomLikeTheButtonsAroundThePointer) {
    const TViewBounds d{};
    // At the centre a notch is Zoom In or Zoom Out.
    EXPECT_EQ(WheelZoomed(d, 400, 200, 200, 100, kWheelNotch), ZoomedIn(d));
    // Zooming out multiplies the half width of 10 by 7/5, giving 14, while zooming in multiplies
    // it by 3/5, giving 6. One notch each way therefore does not restore the window.
    const TViewBounds out = WheelZoomed(d, 400, 200, 200, 100, -kWheelNotch);
    EXPECT_NEAR(double(out.XMax), 14, 1e-15);
    EXPECT_NEAR(double(out.YMin), -14, 1e-15);
    // Anywhere else the world point under the pointer stays under it.
    for (const auto& [px, py] : {std::pair{50, 30}, {399, 0}, {0, 199}, {123, 77}}) {
        // Partial and multiple notches are included, since the fixed point must hold for any zoom
        // factor.
        for (int delta : {kWheelNotch, -kWheelNotch, 30, -45, 3 * kWheelNotch}) {
            const TViewBounds z = WheelZoomed(d, 400, 200, px, py, delta);
            const TGraphMapping before(d.XMin, d.XMax, d.YMin, d.YMax, 400, 200);
            const TGraphMapping after(z.XMin, z.XMax, z.YMin, z.YMax, 400, 200);
            EXPECT_NEAR(double(after.PixelToWorldX(px)), double(before.PixelToWorldX(px)), 1e-12);
            EXPECT_NEAR(double(after.PixelToWorldY(py)), double(before.PixelToWorldY(py)), 1e-12);
        }
    }
    // A quarter notch four times is one notch.
    TViewBounds quarters = d;
    // Four steps give one notch only if the factors multiply: each is the fourth root of 3/5,
    // about 0.88, taking 10 to 8.80, 7.75, 6.82 and 6. A linear share of 0.9 per step would end at
    // 6.56.
    for (int i = 0; i < 4; ++i) quarters = WheelZoomed(quarters, 400, 200, 200, 100, 30);
    EXPECT_NEAR(double(quarters.XMax), 6, 1e-15);
    // No movement, no surface, or a window beyond the real type: unchanged.
    EXPECT_EQ(WheelZoomed(d, 400, 200, 10, 10, 0), d);
    EXPECT_EQ(WheelZoomed(d, 0, 0, 10, 10, kWheelNotch), d);
    // The width of 1e4932 still fits an 80-bit long double, but 7/5 of it does not, although each
    // new bound alone would. The y range is harmless, yet the window is refused as a whole.
    const TViewBounds wide{-5e4931L, -1, 5e4931L, 1};
    EXPECT_EQ(WheelZoomed(wide, 400, 200, 200, 100, -kWheelNotch), wide);
}

// The size is multiplied by the exact ratio, while DeviceScale is the ratio rounded up: 1.5 turns
// 100 by 50 into 150 by 75 with a scale of 2. Dpi is 100 times DeviceScale, or 0 at scale 1.
// Ratios below one and NaN count as 1.
TEST(PictureScale, DeviceResolutionAboveARatioOfOne) {
    struct Case {
        int w, h;
        double ratio;
        int W, H, k, dpi;
    } cases[] = {
        {557, 279, 1, 557, 279, 1, 0},
        {557, 279, 2, 1114, 558, 2, 200},
        {100, 50, 1.5, 150, 75, 2, 200},
        {100, 50, 3, 300, 150, 3, 300},
        {100, 50, 0.5, 100, 50, 1, 0},
        {0, 0, 2, 0, 0, 2, 200},
        {100, 50, std::numeric_limits<double>::quiet_NaN(), 100, 50, 1, 0},
    };
    for (const Case& c : cases) {
        const TPictureScale s = PictureScaleFor(c.w, c.h, c.ratio);
        EXPECT_EQ(s.Width, c.W) << c.ratio;
        EXPECT_EQ(s.Height, c.H) << c.ratio;
        EXPECT_EQ(s.DeviceScale, c.k) << c.ratio;
        EXPECT_EQ(s.Dpi, c.dpi) << c.ratio;
    }
    EXPECT_EQ(PictureScaleFor(557, 279, 1).Ratio, 1);
    EXPECT_DOUBLE_EQ(PictureScaleFor(557, 279, 2).Ratio, 2);
}

}  // namespace
