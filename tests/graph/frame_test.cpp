// Grid, axes, ticks and labels as RenderGraph draws them, checked call by call with a
// recording surface and pixel by pixel on the image beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "graph_font.h"
#include "graph_frame.h"
#include "graph_mapping.h"
#include "recording_draw.h"
#include "render_graph.h"

namespace {

constexpr int kW = 557, kH = 279;

struct Picture {
    explicit Picture(const TWindowSettings& s, int w = kW, int h = kH) : image(BlankImage(w, h)) {
        RecordingDraw d(image);
        RenderGraph({}, {}, d, w, h, false, s, true);
        ops = d.ops;
    }
    size_t Count(DrawOp::Kind kind) const {
        return static_cast<size_t>(std::count_if(
            ops.begin(), ops.end(), [kind](const DrawOp& o) { return o.kind == kind; }));
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const DrawOp& o : ops)
            if (o.kind == DrawOp::Text) t.push_back(o.text);
        return t;
    }
    QImage image;
    std::vector<DrawOp> ops;
};

std::vector<std::string> Range(int from, int to, int step = 1) {
    std::vector<std::string> v;
    for (int i = from; i <= to; i += step) v.push_back(std::to_string(i));
    return v;
}

TEST(CartesianFrame, DefaultAxesPixels) {
    const Picture p(DefaultWindowSettings());
    // The x-axis on row 140, the y-axis on column 278, both the full width and height.
    for (int x = 0; x < kW; ++x) EXPECT_EQ(PixelColor(p.image, x, 140), kColorBlack) << x;
    for (int y = 0; y < kH; ++y) EXPECT_EQ(PixelColor(p.image, 278, y), kColorBlack) << y;
    // The tick at x = 1 (column 306) covers rows 135..144.
    for (int y = 135; y <= 144; ++y) EXPECT_EQ(PixelColor(p.image, 306, y), kColorBlack) << y;
    EXPECT_EQ(PixelColor(p.image, 306, 134), kColorWhite);
    EXPECT_EQ(PixelColor(p.image, 306, 145), kColorWhite);
    EXPECT_EQ(PixelColor(p.image, 100, 100), kColorWhite);
}

TEST(CartesianFrame, TickVisitsAndLabels) {
    const Picture p(DefaultWindowSettings());
    // Two axis lines, then 23 ticks each way (x = -11 .. 11); the labels of -11 and 11 fall
    // outside the area.
    EXPECT_EQ(p.Count(DrawOp::Line), 2u + 23 + 23);
    std::vector<std::string> expected = Range(-11, 11);
    const std::vector<std::string> y = Range(-11, 11);
    expected.insert(expected.end(), y.begin(), y.end());
    EXPECT_EQ(p.Texts(), expected);  // "0" twice: above the x-axis and right of the y-axis

    // "-10" is centred above the tick at column 0, one pixel clear of it; "1" right of the
    // y-axis, vertically centred on its tick at row 126.
    RecordingDraw metrics(const_cast<QImage&>(p.image));
    const int w = metrics.TextWidth("-10"), h = metrics.TextHeight("-10");
    const DrawOp& first =
        *std::find_if(p.ops.begin(), p.ops.end(), [](const DrawOp& o) { return o.text == "-10"; });
    EXPECT_EQ(first.x, 0 - w / 2);
    EXPECT_EQ(first.y, 140 - 5 - h - 1);
    const TGraphMapping m(DefaultWindowSettings(), kW, kH);
    const auto one =
        std::find_if(p.ops.rbegin(), p.ops.rend(), [](const DrawOp& o) { return o.text == "1"; });
    ASSERT_NE(one, p.ops.rend());
    EXPECT_EQ(one->x, 278 + 5 + metrics.TextWidth("0"));
    EXPECT_EQ(one->y, m.WorldToPixelY(1) - h / 2);
    EXPECT_EQ(one->color, kColorBlack);
}

TEST(CartesianFrame, LabelEveryAndDenseTicks) {
    TWindowSettings s = DefaultWindowSettings();
    s.LabelEvery = 2;
    std::vector<std::string> expected = Range(-10, 10, 2);  // -11 and 11 are odd
    const std::vector<std::string> y = Range(-10, 10, 2);
    expected.insert(expected.end(), y.begin(), y.end());
    EXPECT_EQ(Picture(s).Texts(), expected);

    s = DefaultWindowSettings();
    s.XScl = 0.01L;  // 2000 intervals on 557 pixels: no x ticks, the x-axis line stays
    const Picture dense(s);
    EXPECT_EQ(dense.Count(DrawOp::Line), 2u + 23);
    EXPECT_EQ(dense.Texts(), Range(-11, 11));
    EXPECT_EQ(PixelColor(dense.image, 10, 140), kColorBlack);

    s = DefaultWindowSettings();
    s.LabelTicks = false;
    EXPECT_TRUE(Picture(s).Texts().empty());
}

// Which directions a picture leaves out as too dense, as the view reports it: exactly those the
// frame does not draw.
TEST(CartesianFrame, TicksLeftOutWhenTheyWouldMerge) {
    struct Case {
        const char* what;
        void (*change)(TWindowSettings&);
        bool x, y;
    } cases[] = {
        {"default", [](TWindowSettings&) {}, false, false},
        {"x 2000 intervals", [](TWindowSettings& s) { s.XScl = 0.01L; }, true, false},
        {"y 279 intervals on 279 rows", [](TWindowSettings& s) { s.YScl = Real(20) / 279; }, false,
         true},
        {"zoomed far out",
         [](TWindowSettings& s) {
             s.XMin = s.YMin = -1e4;
             s.XMax = s.YMax = 1e4;
         },
         true, true},
        {"far from the origin",
         [](TWindowSettings& s) {
             s.XMin = 1e25L;
             s.XMax = 1e25L + 1e7L;
             s.XScl = 1e5L;  // 100 intervals, but 1e25 + 1e5 == 1e25
         },
         true, false},
        {"neither axes nor grid",
         [](TWindowSettings& s) {
             s.ShowAxes = false;
             s.XScl = 0.01L;
         },
         false, false},
        {"polar, circles dense",
         [](TWindowSettings& s) {
             s.GraphType = kPolarGraph;
             s.RadScl = 0.01L;
         },
         true, false},
        {"polar, default", [](TWindowSettings& s) { s.GraphType = kPolarGraph; }, false, false},
    };
    for (const Case& c : cases) {
        TWindowSettings s = DefaultWindowSettings();
        c.change(s);
        const TTicksLeftOut out = TicksLeftOut(s, kW, kH);
        EXPECT_EQ(out.X, c.x) << c.what;
        EXPECT_EQ(out.Y, c.y) << c.what;
        EXPECT_EQ(out.Any(), c.x || c.y) << c.what;
    }
}

TEST(CartesianFrame, GridAlone) {
    TWindowSettings s = DefaultWindowSettings();
    s.ShowGrid = true;
    s.ShowAxes = false;
    const Picture dotted(s);
    EXPECT_EQ(dotted.Count(DrawOp::Line), 46u);
    EXPECT_EQ(dotted.Count(DrawOp::Text), 0u);  // no labels without axes
    int gray = 0, white = 0;
    for (int y = 0; y < kH; ++y) (PixelColor(dotted.image, 306, y) == kColorGray ? gray : white)++;
    EXPECT_GT(gray, 50);
    EXPECT_GT(white, 50);

    s.SolidGrid = true;
    const Picture solid(s);
    for (int y = 0; y < kH; ++y) EXPECT_EQ(PixelColor(solid.image, 306, y), kColorGray) << y;
}

TEST(CartesianFrame, AxesOutsideTheWindowAreNotSeen) {
    TWindowSettings s = DefaultWindowSettings();
    s.XMin = s.YMin = 1;
    s.XMax = s.YMax = 5;
    const Picture p(s);
    QImage white = BlankImage(kW, kH);
    EXPECT_EQ(p.image, white);
}

TEST(CartesianFrame, FarWindowEndsAndStaysClean) {
    TWindowSettings s = DefaultWindowSettings();
    s.XMin = 1e20L;  // XScl is lost in the size of x: the tick loop must still end
    s.XMax = 1e20L + 1e6L;
    s.XScl = 1e4L;
    const Picture p(s);
    EXPECT_LE(p.Count(DrawOp::Line), 2u + kW + 8 + 23);
}

std::vector<DrawOp> Ellipses(const Picture& p) {
    std::vector<DrawOp> e;
    for (const DrawOp& o : p.ops)
        if (o.kind == DrawOp::Ellipse) e.push_back(o);
    return e;
}

TEST(PolarFrame, CirclesSpokesAndLabels) {
    TWindowSettings s = DefaultWindowSettings();
    s.GraphType = kPolarGraph;
    s.ShowGrid = true;
    s.ShowAxes = false;
    s.LabelEvery = 5;  // does not apply to polar labels
    const Picture p(s);
    const TGraphMapping m(s, kW, kH);
    const std::vector<DrawOp> circles = Ellipses(p);
    ASSERT_EQ(circles.size(), 15u);  // R = 14.14, the last circle is the first beyond it
    for (int r = 1; r <= 15; ++r) {
        const DrawOp& c = circles[static_cast<size_t>(r - 1)];
        EXPECT_EQ(c.x, m.WorldToPixelX(-r));
        EXPECT_EQ(c.y, m.WorldToPixelY(-r));
        EXPECT_EQ(c.x2, m.WorldToPixelX(r));
        EXPECT_EQ(c.y2, m.WorldToPixelY(r));
    }
    EXPECT_EQ(p.Count(DrawOp::Line), 24u);  // spokes 0, 15, ..., 345 degrees
    // Every spoke runs from the origin out to R: those at 0, 90, 180 and 270 degrees end on
    // the axes at R's pixels.
    std::vector<DrawOp> spokes;
    for (size_t i = 0; i + 1 < p.ops.size(); ++i) {
        if (p.ops[i].kind != DrawOp::Move) continue;
        EXPECT_EQ(p.ops[i].x, 278);
        EXPECT_EQ(p.ops[i].y, 140);
        spokes.push_back(p.ops[i + 1]);
    }
    ASSERT_EQ(spokes.size(), 24u);
    const Real R = std::sqrt(200.0L);
    const QPoint ends[] = {{m.WorldToPixelX(R), 140},
                           {278, m.WorldToPixelY(R)},
                           {m.WorldToPixelX(-R), 140},
                           {278, m.WorldToPixelY(-R)}};
    for (size_t q = 0; q < 4; ++q) {
        EXPECT_EQ(spokes[q * 6].x, ends[q].x()) << q * 90;
        EXPECT_EQ(spokes[q * 6].y, ends[q].y()) << q * 90;
    }
    EXPECT_EQ(p.Texts(), Range(1, 15));

    s.ShowAxes = true;
    s.ShowGrid = false;
    const Picture axis(s);
    EXPECT_EQ(axis.Count(DrawOp::Ellipse), 0u);
    EXPECT_EQ(axis.Count(DrawOp::Line), 1u + 15);  // the polar axis, then the radial ticks
    EXPECT_EQ(axis.Texts(), Range(1, 15));
    // No y-axis: column 278 is white above the x-axis ticks.
    EXPECT_EQ(PixelColor(axis.image, 278, 20), kColorWhite);
    for (int x = 278; x < kW; ++x) EXPECT_EQ(PixelColor(axis.image, x, 140), kColorBlack);
    EXPECT_EQ(PixelColor(axis.image, 200, 140), kColorWhite);
}

TEST(PolarFrame, OriginOutsideStartsFromTheNearestEdge) {
    TWindowSettings s = DefaultWindowSettings();
    s.GraphType = kPolarGraph;
    s.ShowGrid = true;
    s.XMin = 5;
    s.XMax = 10;
    s.YMin = -1;
    s.YMax = 1;
    const Picture p(s);
    const TGraphMapping m(s, kW, kH);
    const std::vector<DrawOp> circles = Ellipses(p);
    ASSERT_FALSE(circles.empty());
    EXPECT_EQ(circles.front().x2, m.WorldToPixelX(2));  // r0 = 1: circles from radius 2
    EXPECT_EQ(circles.back().x2, m.WorldToPixelX(11));  // R = sqrt(101)
}

TEST(PolarFrame, FarWindowDrawsOnlyWhatCanBeSeen) {
    TWindowSettings s = DefaultWindowSettings();
    s.GraphType = kPolarGraph;
    s.ShowGrid = true;
    s.XMin = 1e6L;
    s.XMax = 1e6L + 20;
    const Picture p(s);
    const std::vector<DrawOp> circles = Ellipses(p);
    ASSERT_FALSE(circles.empty());
    EXPECT_LT(circles.size(), 100u);
    // The circles crossing the window are drawn: the picture is not blank.
    EXPECT_NE(p.image, BlankImage(kW, kH));
}

}  // namespace

namespace {

// On a 600 dpi device (a printer) pens and ticks are six times as wide and long, and the
// labels six times as high.
TEST(CartesianFrame, PrinterResolutionScalesPensAndTicks) {
    QImage image = BlankImage(kW, kH);
    image.setDotsPerMeterX(23622);
    image.setDotsPerMeterY(23622);
    {
        RecordingDraw d(image);
        ASSERT_EQ(d.DeviceScale(), 6);
        RenderGraph({}, {}, d, kW, kH, false, DefaultWindowSettings(), true);
        EXPECT_EQ(d.TextHeight("1"), QFontMetrics(GraphFont(6)).height());
        // The tick at x = 1 runs from 30 above to 30 below the axis.
        const auto tick = std::find_if(d.ops.begin(), d.ops.end(), [](const DrawOp& o) {
            return o.kind == DrawOp::Move && o.x == 306 && o.y == 140 - 30;
        });
        ASSERT_NE(tick, d.ops.end());
        EXPECT_EQ((tick + 1)->y, 140 + 30);
    }
    int thick = 0;
    for (int y = 120; y < 160; ++y) thick += PixelColor(image, 100, y) == kColorBlack;
    EXPECT_GE(thick, 5);
    EXPECT_LE(thick, 7);
}

}  // namespace
