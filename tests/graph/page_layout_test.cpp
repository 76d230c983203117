// Where a printed picture goes: proportions kept, one side filling the area, centred.
#include <gtest/gtest.h>

#include "page_layout.h"

namespace {

TEST(PageLayout, FillsOneSideKeepsProportionsAndCentres) {
    const struct {
        int32_t viewW, viewH, pageW, pageH;
        TPixelRect expected;
    } cases[] = {
        // A wide view on a landscape page: the width fills, the height follows.
        {557, 279, 6600, 4800, {0, 747, 6600, 3306}},
        // The same view on a portrait page.
        {557, 279, 4800, 6600, {0, 2098, 4800, 2404}},
        // A tall view: the height fills.
        {300, 600, 4800, 6600, {750, 0, 3300, 6600}},
        // Exactly the page's proportions: the whole area.
        {400, 300, 4000, 3000, {0, 0, 4000, 3000}},
        // Rounded to the nearest pixel: 1000 * 2 / 3 = 666.67.
        {3, 2, 1000, 1000, {0, 166, 1000, 667}},
        // A view larger than the page shrinks to it.
        {20000, 10000, 800, 800, {0, 200, 800, 400}},
        // A one-pixel-high view still gets one row.
        {5000, 1, 100, 100, {0, 49, 100, 1}},
        // Nothing to place.
        {0, 279, 4800, 6600, {}},
        {557, 279, 0, 6600, {}},
        {557, -1, 4800, 6600, {}},
    };
    for (const auto& c : cases) {
        const TPixelRect r = FitPictureToPage(c.viewW, c.viewH, c.pageW, c.pageH);
        EXPECT_EQ(r, c.expected) << c.viewW << "x" << c.viewH << " on " << c.pageW << "x" << c.pageH
                                 << ": got " << r.Left << "," << r.Top << " " << r.Width << "x"
                                 << r.Height;
    }
}

TEST(PageLayout, LandscapeForViewsWiderThanTall) {
    EXPECT_TRUE(PrefersLandscape(557, 279));
    EXPECT_FALSE(PrefersLandscape(279, 557));
    EXPECT_FALSE(PrefersLandscape(400, 400));
}

}  // namespace
