// Curve plotting: where samples land, when segments are skipped or start with a move, list
// expressions, parametric and polar sampling, dot mode, monochrome pictures and faults.
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>
#include <set>

#include "graph_mapping.h"
#include "plot_graph.h"
#include "recording_draw.h"
#include "render_graph.h"
#include "variables.h"

namespace {

constexpr int kW = 557, kH = 279;

std::unique_ptr<TGraphInfo> Graph(const std::string& text, TGraphType type = kCartesianGraph,
                                  const std::string& yText = "") {
    auto g = std::make_unique<TGraphInfo>();
    g->YText = yText;
    g->Parse(text, type, ExprSettings{});
    EXPECT_NE(g->Expr, nullptr) << text << ": " << g->ErrorText;
    return g;
}

struct Plot {
    Plot(TGraphInfo& g, const TWindowSettings& s, bool monochrome = false)
        : image(BlankImage(kW, kH)) {
        RecordingDraw d(image);
        PlotGraph(g, s, d, kW, kH, monochrome);
        ops = d.ops;
    }
    size_t Count(DrawOp::Kind kind) const {
        size_t n = 0;
        for (const DrawOp& o : ops) n += o.kind == kind;
        return n;
    }
    QImage image;
    std::vector<DrawOp> ops;
};

TWindowSettings Settings(TGraphType type) {
    TWindowSettings s = DefaultWindowSettings();
    s.GraphType = type;
    return s;
}

TEST(Cartesian, ReciprocalBranchesAreNotJoined) {
    auto g = Graph("1/x");
    const Plot p(*g, Settings(kCartesianGraph));
    // Follow the pen: no drawn segment may run from the bottom edge to the top edge.
    QPoint pen;
    int lastLeft = -1, firstRight = -1;
    for (size_t i = 0; i < p.ops.size(); ++i) {
        const DrawOp& o = p.ops[i];
        if (o.kind == DrawOp::Move) {
            pen = QPoint(o.x, o.y);
            continue;
        }
        ASSERT_EQ(o.kind, DrawOp::Line);
        EXPECT_FALSE(std::min(pen.y(), o.y) <= 0 && std::max(pen.y(), o.y) >= kH)
            << "segment to column " << o.x;
        if (o.x <= 278) lastLeft = static_cast<int>(i);
        if (o.x > 278 && firstRight < 0) firstRight = static_cast<int>(i);
        pen = QPoint(o.x, o.y);
    }
    ASSERT_GE(lastLeft, 0);
    ASSERT_GT(firstRight, 0);
    // The left branch ends clamped to the bottom edge; the right one starts with a move from
    // the top edge.
    EXPECT_EQ(p.ops[static_cast<size_t>(lastLeft)].y, kH);
    EXPECT_EQ(p.ops[static_cast<size_t>(firstRight) - 1].kind, DrawOp::Move);
    EXPECT_EQ(p.ops[static_cast<size_t>(firstRight) - 1].y, 0);
}

TEST(Cartesian, SquareRootStartsWithAMove) {
    auto g = Graph("sqrt x");
    const Plot p(*g, Settings(kCartesianGraph));
    const TGraphMapping m(DefaultWindowSettings(), kW, kH);
    ASSERT_GE(p.ops.size(), 2u);
    // Column 279 is the first with x >= 0; its segment from the undefined column 278 is
    // skipped, so the curve begins with a move to column 278 and a line to 279.
    EXPECT_EQ(p.ops[0].kind, DrawOp::Move);
    EXPECT_EQ(p.ops[0].x, 278);
    EXPECT_EQ(p.ops[0].y, m.WorldToPixelY(std::sqrt(m.PixelToWorldX(279))));
    EXPECT_EQ(p.ops[1].kind, DrawOp::Line);
    EXPECT_EQ(p.ops[1].x, 279);
    EXPECT_EQ(p.Count(DrawOp::Move), 1u);
    EXPECT_EQ(p.Count(DrawOp::Line), static_cast<size_t>(kW - 279));
    EXPECT_EQ(VariableX().Value, m.PixelToWorldX(kW));  // X keeps the last column's value
}

TEST(Cartesian, ListDrawsOneCurvePerItem) {
    auto g = Graph("(1,2,3)");
    g->Color = kColorBlue;
    const Plot p(*g, Settings(kCartesianGraph));
    EXPECT_EQ(p.Count(DrawOp::Line), 3u * kW);
    EXPECT_EQ(p.Count(DrawOp::Move), 3u * kW);  // several curves: every segment moves first
    for (int row : {126, 112, 98}) {            // rows of y = 1, 2, 3
        for (int x = 0; x < kW - 1; ++x) EXPECT_EQ(PixelColor(p.image, x, row), kColorBlue) << x;
    }
    EXPECT_EQ(PixelColor(p.image, 10, 127), kColorWhite);

    TWindowSettings dots = Settings(kCartesianGraph);
    dots.DotGraphs = true;
    const Plot d(*g, dots);
    EXPECT_EQ(d.Count(DrawOp::Pixel), 3u * kW);
    EXPECT_EQ(d.Count(DrawOp::Line) + d.Count(DrawOp::Move), 0u);
    for (int row : {126, 112, 98}) {
        for (int x = 0; x < kW; ++x) EXPECT_EQ(PixelColor(d.image, x, row), kColorBlue) << x;
    }
}

TEST(Cartesian, DotModeSetsOnePixelPerColumn) {
    auto g = Graph("sin x");
    TWindowSettings s = Settings(kCartesianGraph);
    s.DotGraphs = true;
    const Plot p(*g, s);
    ASSERT_EQ(p.Count(DrawOp::Pixel), static_cast<size_t>(kW));
    const TGraphMapping m(s, kW, kH);
    for (int c = 1; c <= kW; ++c) {
        const DrawOp& o = p.ops[static_cast<size_t>(c - 1)];
        EXPECT_EQ(o.x, c - 1);  // the sample of column c lands in pixel column c - 1
        EXPECT_EQ(o.y, m.WorldToPixelY(std::sin(m.PixelToWorldX(c))));
        EXPECT_EQ(o.color, kColorRed);
    }
}

TEST(Cartesian, ArithmeticFaultsAreGapsNotTheEnd) {
    // The first item overflows for x beyond about 4.9; the second must still be drawn whole.
    auto g = Graph("(10^(1000x), 1)");
    const Plot p(*g, Settings(kCartesianGraph));
    size_t ones = 0;
    for (const DrawOp& o : p.ops) ones += o.kind == DrawOp::Line && o.y == 126;
    EXPECT_EQ(ones, static_cast<size_t>(kW));
}

TEST(Parametric, SamplesUpToTheFirstTNotBelowTMax) {
    auto g = Graph("t", kParametricGraph, "t");
    const struct {
        Real step;
        size_t segments;
        Real last;
    } cases[] = {{2, 5, 10}, {3, 4, 12}};
    for (const auto& c : cases) {
        TWindowSettings s = Settings(kParametricGraph);
        s.TStep = c.step;
        s.XMax = s.YMax = 20;
        const Plot p(*g, s);
        EXPECT_EQ(p.Count(DrawOp::Line), c.segments);
        EXPECT_EQ(p.Count(DrawOp::Move), 1u);
        EXPECT_EQ(VariableT().Value, c.last);
        const TGraphMapping m(s, kW, kH);
        EXPECT_EQ(p.ops.back().x, m.WorldToPixelX(c.last));
    }
}

TEST(Parametric, SamePixelSetsThatPixel) {
    auto g = Graph("0.001t", kParametricGraph, "0");
    TWindowSettings s = Settings(kParametricGraph);
    s.TStep = 1;
    const Plot p(*g, s);
    EXPECT_EQ(p.Count(DrawOp::Line), 0u);
    EXPECT_EQ(p.Count(DrawOp::Pixel), 10u);
    EXPECT_EQ(PixelColor(p.image, 278, 140), kColorRed);
}

TEST(Polar, CircleThroughSixHundredThirtyPoints) {
    auto g = Graph("1", kPolarGraph);
    const Plot p(*g, Settings(kPolarGraph));
    EXPECT_EQ(p.Count(DrawOp::Line) + p.Count(DrawOp::Pixel), 629u);
    EXPECT_NEAR(static_cast<double>(VariableT().Value), 6.29, 1e-9);

    TWindowSettings deg = Settings(kPolarGraph);
    deg.AnglesInDegrees = true;
    deg.ThetaMax = 360;
    deg.ThetaStep = 90;
    const Plot d(*g, deg);
    EXPECT_EQ(d.Count(DrawOp::Line) + d.Count(DrawOp::Pixel), 5u);  // T = 0, 90, ..., 450
    EXPECT_EQ(VariableT().Value, 450);
    const TGraphMapping m(deg, kW, kH);
    EXPECT_EQ(d.ops.back().x, m.WorldToPixelX(0));  // 450 degrees: straight up
    EXPECT_EQ(d.ops.back().y, m.WorldToPixelY(1));
}

TEST(Polar, TwoRadiiAreTwoSeparateCircles) {
    auto g = Graph("(1,2)", kPolarGraph);
    const Plot p(*g, Settings(kPolarGraph));
    EXPECT_EQ(p.Count(DrawOp::Move), p.Count(DrawOp::Line) + p.Count(DrawOp::Pixel));
    EXPECT_EQ(p.Count(DrawOp::Line) + p.Count(DrawOp::Pixel), 2u * 629);
}

TEST(Polar, UndefinedStretchesLeaveGaps) {
    auto g = Graph("sqrt(cos(2t))", kPolarGraph);
    const Plot p(*g, Settings(kPolarGraph));
    // cos 2t < 0 on two stretches of the turn: the curve is drawn in at least three pieces,
    // and no line crosses the origin's neighbourhood on the y-axis.
    EXPECT_GE(p.Count(DrawOp::Move), 3u);
    for (int y = 0; y < 130; ++y) EXPECT_EQ(PixelColor(p.image, 278, y), kColorWhite) << y;
}

TEST(Plot, NegativeStepsAndUndrawableGraphsDrawNothing) {
    auto par = Graph("t", kParametricGraph, "t");
    TWindowSettings s = Settings(kParametricGraph);
    s.TStep = -0.1L;
    EXPECT_TRUE(Plot(*par, s).ops.empty());
    auto pol = Graph("1", kPolarGraph);
    s = Settings(kPolarGraph);
    s.ThetaStep = -0.01L;
    EXPECT_TRUE(Plot(*pol, s).ops.empty());

    auto noY = Graph("t", kParametricGraph);
    EXPECT_TRUE(Plot(*noY, Settings(kParametricGraph)).ops.empty());
    auto hidden = Graph("x");
    hidden->Visible = false;
    EXPECT_TRUE(Plot(*hidden, Settings(kCartesianGraph)).ops.empty());
}

struct CountingLayer : IScatterPlotLayer {
    void Draw(TKxDraw& surface, const TGraphMapping& mapping, const TWindowSettings&,
              bool) override {
        ++calls;
        EXPECT_EQ(mapping.W, kW);
        surface.SetPixel(0, 0, kColorGreen);
    }
    int calls = 0;
};

TEST(Render, OrderMonochromeAndScatterPlots) {
    auto a = Graph("x"), b = Graph("-x");
    b->Color = kColorBlue;
    TGraphInfo* graphs[] = {a.get(), b.get()};
    CountingLayer layer;
    IScatterPlotLayer* plots[] = {&layer};

    QImage image = BlankImage(kW, kH);
    image.fill(Qt::yellow);
    RecordingDraw mono(image);
    TWindowSettings s = DefaultWindowSettings();
    s.AxesColor = kColorRed;
    s.ShowGrid = true;
    RenderGraph(graphs, plots, mono, kW, kH, true, s, true);
    mono.Flush();
    // No background in monochrome: the yellow stays; every line is black; labels keep
    // AxesColor; the scatter plot comes last.
    EXPECT_EQ(PixelColor(image, 1, 1), MakeColor(255, 255, 0));
    for (const DrawOp& o : mono.ops) {
        if (o.kind == DrawOp::Line) {
            EXPECT_EQ(o.color, kColorBlack);
        }
        if (o.kind == DrawOp::Text) {
            EXPECT_EQ(o.color, kColorRed);
        }
    }
    EXPECT_EQ(mono.ops.back().kind, DrawOp::Pixel);
    EXPECT_EQ(layer.calls, 1);

    QImage colour = BlankImage(kW, kH);
    {
        RecordingDraw d(colour);
        RenderGraph(graphs, plots, d, kW, kH, false, s, true);
    }
    EXPECT_EQ(PixelColor(colour, 1, 1), kColorWhite);  // the background is painted
    // Later graphs are drawn over earlier ones: both meet at the origin, where -x wins.
    EXPECT_EQ(PixelColor(colour, 277, 140), kColorBlue);
    EXPECT_EQ(layer.calls, 2);

    s.GraphType = kPolarGraph;
    {
        RecordingDraw polar(colour);
        RenderGraph({}, plots, polar, kW, kH, false, s, true);
    }
    EXPECT_EQ(layer.calls, 2);  // no scatter plots on polar pictures

    RecordingDraw empty(colour);
    RenderGraph(graphs, plots, empty, 0, kH, false, DefaultWindowSettings(), true);
    RenderGraph(graphs, plots, empty, kW, 0, false, DefaultWindowSettings(), true);
    EXPECT_TRUE(empty.ops.empty());
}

// Extra layers come after the graphs and scatter plots, in their order, also on polar
// pictures; a layer the target does not want (drawing objects on a copy without them) is left out.
TEST(Render, LayersInOrderWhereTheTargetWantsThem) {
    struct Layer : IPictureLayer {
        Layer(std::vector<int>& log, int id, bool drawingObject)
            : log(log), id(id), drawingObject(drawingObject) {}
        bool WantedOn(const TPictureTarget& target) const override {
            return !drawingObject || target.DrawingObjects;
        }
        void Paint(TKxDraw& surface, const TGraphMapping& mapping, const TWindowSettings&,
                   const TPictureTarget&) override {
            EXPECT_EQ(mapping.W, kW);
            log.push_back(id);
            surface.SetPixel(id, 0, kColorGreen);
        }
        std::vector<int>& log;
        int id;
        bool drawingObject;
    };
    std::vector<int> log;
    Layer objects(log, 1, true), marks(log, 2, false);
    IPictureLayer* layers[] = {&objects, nullptr, &marks};
    auto a = Graph("x");
    TGraphInfo* graphs[] = {a.get()};
    CountingLayer plot;
    IScatterPlotLayer* plots[] = {&plot};

    for (const TGraphType type : {kCartesianGraph, kPolarGraph}) {
        for (const bool wanted : {true, false}) {
            log.clear();
            QImage image = BlankImage(kW, kH);
            RecordingDraw d(image);
            TWindowSettings s = DefaultWindowSettings();
            s.GraphType = type;
            TPictureTarget target;
            target.DrawingObjects = wanted;
            PaintPicture({graphs, plots, layers}, d, kW, kH, s, target);
            d.Flush();
            EXPECT_EQ(log, (wanted ? std::vector<int>{1, 2} : std::vector<int>{2}))
                << int(type) << wanted;
            ASSERT_FALSE(d.ops.empty());
            EXPECT_EQ(d.ops.back().kind, DrawOp::Pixel) << "the layers come last";
        }
    }
}

// Whole pictures drawn with lines written straight into the image (a surface over the image
// itself) and through the painter (a surface over an active painter) are the same pixels:
// steep and flat curves, gaps, lists, far values, all three graph types, dots and dotted axes.
TEST(Picture, DirectLinesPaintWhatThePainterPaints) {
    struct Case {
        TGraphType type;
        std::vector<std::pair<std::string, std::string>> graphs;  // (x or r, y) texts
    };
    const std::vector<Case> cases = {
        {kCartesianGraph,
         {{"sin x", ""},
          {"x^2/10-3", ""},
          {"(1,2,3,4)*sin(x/2)", ""},
          {"1/x", ""},
          {"tan x", ""},
          {"x^3*1e6", ""},
          {"sqrt(x)", ""},
          {"(x/2,-x/2,x/3)", ""}}},
        {kParametricGraph, {{"5cos t", "3sin(2t)"}, {"t", "t^2"}, {"1e9 t", "sin t"}}},
        {kPolarGraph, {{"5sin(3t)", ""}, {"t/2", ""}, {"1/(t-2)", ""}}},
    };
    for (const Case& c : cases) {
        for (const bool dots : {false, true}) {
            TWindowSettings s = Settings(c.type);
            s.ShowGrid = true;
            s.DotGraphs = dots;
            std::vector<std::unique_ptr<TGraphInfo>> owned;
            std::vector<TGraphInfo*> graphs;
            TColor color = kColorRed;
            for (const auto& [text, yText] : c.graphs) {
                owned.push_back(Graph(text, c.type, yText));
                owned.back()->Color = color;
                color = NextGraphColor(color);
                graphs.push_back(owned.back().get());
            }
            QImage direct = BlankImage(kW, kH), painted = BlankImage(kW, kH);
            {
                TKxDraw d(&direct);
                RenderGraph(graphs, {}, d, kW, kH, false, s, true);
            }
            {
                QPainter painter(&painted);
                TKxDraw d(painter);
                RenderGraph(graphs, {}, d, kW, kH, false, s, true);
            }
            EXPECT_EQ(direct, painted)
                << "type " << static_cast<int>(c.type) << (dots ? ", dots" : "");
        }
    }
}

// A smooth surface antialiases the curves but keeps one-pixel axes on their own pixels; a
// surface made smooth and plain again paints exactly what a plain one does.
TEST(Picture, SmoothCurvesAreAntialiasedAndPlainOnesUnchanged) {
    const TWindowSettings s = Settings(kCartesianGraph);
    auto sine = Graph("sin x", kCartesianGraph, "");
    auto parabola = Graph("x^2/10-3", kCartesianGraph, "");
    parabola->Color = kColorBlue;
    std::vector<TGraphInfo*> graphs{sine.get(), parabola.get()};
    auto render = [&](int smooth) {  // 0 plain, 1 smooth, 2 smooth then plain again
        QImage image = BlankImage(kW, kH);
        TKxDraw d(&image);
        d.SetSmooth(smooth >= 1);
        if (smooth == 2) d.SetSmooth(false);
        RenderGraph(graphs, {}, d, kW, kH, false, s, true);
        return image;
    };
    auto colours = [](const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        return seen.size();
    };
    const QImage plain = render(0), smooth = render(1);
    EXPECT_EQ(render(2), plain);
    EXPECT_LE(colours(plain), 4u);  // background, axes and the two graph colours
    EXPECT_GT(colours(smooth), 20u);
    const TGraphMapping m(s, kW, kH);
    const int axisRow = m.WorldToPixelY(0);
    for (int x : {5, 50, 400}) {  // columns where no curve comes near the axis
        EXPECT_EQ(PixelColor(smooth, x, axisRow), kColorBlack) << x;
        EXPECT_EQ(PixelColor(smooth, x, axisRow + 1), kColorWhite) << x;
        EXPECT_EQ(PixelColor(smooth, x, axisRow - 1), kColorWhite) << x;
    }
}

}  // namespace
