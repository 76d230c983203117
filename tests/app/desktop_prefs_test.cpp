// The user's own preferences in the settings store, and the automatic tick spacing rule.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <string>

#include "tick_label.h"
#include "tick_spacing.h"
#include "user_preferences.h"

namespace {

TEST(UserPreferences, OffAtFirstRememberedAndRobustToHandEdits) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        const TUserPreferences p = LoadUserPreferences(s);
        EXPECT_FALSE(p.SmoothCurves);
        EXPECT_FALSE(p.AutoTickSpacing);
        SaveUserPreferences(s, {true, false});
    }
    {
        QSettings s(path, QSettings::IniFormat);
        const TUserPreferences p = LoadUserPreferences(s);
        EXPECT_TRUE(p.SmoothCurves);
        EXPECT_FALSE(p.AutoTickSpacing);
        s.setValue("Preferences/SmoothCurves", "maybe");
        s.setValue("Preferences/AutoTickSpacing", " TRUE ");
    }
    QSettings s(path, QSettings::IniFormat);
    const TUserPreferences p = LoadUserPreferences(s);
    EXPECT_FALSE(p.SmoothCurves);
    EXPECT_TRUE(p.AutoTickSpacing);
}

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
        EXPECT_NEAR(double(got / c.spacing), 1.0, 1e-15) << double(c.range) << " " << c.pixels;
    }
    const Real inf = std::numeric_limits<Real>::infinity();
    for (Real bad : {Real(0), Real(-1), inf, std::numeric_limits<Real>::quiet_NaN()})
        EXPECT_EQ(AutoTickSpacing(bad, 557), 0) << double(bad);
    EXPECT_EQ(AutoTickSpacing(20, 0), 0);
    EXPECT_TRUE(std::isfinite(AutoTickSpacing(1e4932L, 500)));
}

// Over many windows, from the tiny to the huge, the ticks land 40 to 100 pixels apart.
TEST(AutoTickSpacing, TicksStayFortyToAHundredPixelsApart) {
    for (int pixels : {100, 279, 557, 1600}) {
        for (Real range = 1e-300L; range < 1e300L; range *= 1.37L) {
            const Real spacing = AutoTickSpacing(range, pixels);
            const Real gap = spacing / range * pixels;
            ASSERT_GE(double(gap), 40 * (1 - 1e-9)) << double(range) << " " << pixels;
            ASSERT_LE(double(gap), 100 * (1 + 1e-9)) << double(range) << " " << pixels;
            const Real mantissa = spacing / std::pow(Real(10), std::floor(std::log10(spacing)));
            const double m = double(std::nearbyint(mantissa));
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
        const Real gap = spacing / (c.max - c.min) * c.pixels * c.every;
        int widest = 0;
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
    got = AutoTickSpacings(-10, 10, -10, 10, 0, 0, 1, nullptr, kept);
    EXPECT_EQ(got.XScl, 3);
    EXPECT_EQ(got.YScl, 4);
}

}  // namespace
