// Scatter plots on a picture: grouping by pixel, the four symbols and their sizes, connecting
// lines, scaling with the device, the order of plots, and no plots on polar pictures.
#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "data_list.h"
#include "exhausted_data_list.h"
#include "recording_draw.h"
#include "render_graph.h"
#include "scatter_plot.h"
#include "scatter_plots_layer.h"

namespace {

// World 0..10 on both axes over 100 x 100 pixels: world v is column 10v and row 100 - 10v.
constexpr int kSize = 100;

// Axes are off so that they add no lines to the log and no pixels to the places the tests look at.
TWindowSettings Window() {
    TWindowSettings s;
    s.XMin = s.YMin = 0;
    s.XMax = s.YMax = 10;
    s.ShowAxes = false;
    return s;
}

// One logged shape with the pen and brush in force when it was drawn. Comparison covers each
// field, and the points in order, so an expected polygon must start at the same corner as the
// drawn one.
struct Symbol {
    char kind;                   // 'R' rectangle, 'E' ellipse, 'P' polygon
    std::vector<QPoint> points;  // the box corners, or the polygon
    int pen;
    TColor line, fill;
    bool operator==(const Symbol&) const = default;
};

// Logs the shapes as well as the lines.
class SymbolDraw : public RecordingDraw {
  public:
    using RecordingDraw::RecordingDraw;
    // Each override logs first and then passes the call on, so the image is painted as well and
    // tests can check both the calls and the pixels.
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        Log('R', {QPoint(x1, y1), QPoint(x2, y2)});
        RecordingDraw::Rectangle(x1, y1, x2, y2);
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        Log('E', {QPoint(x1, y1), QPoint(x2, y2)});
        RecordingDraw::Ellipse(x1, y1, x2, y2);
    }
    void Polygon(const std::vector<QPoint>& points) override {
        Log('P', points);
        RecordingDraw::Polygon(points);
    }
    void LineTo(int32_t x, int32_t y) override {
        lineEnds.emplace_back(x, y);
        // Turns false at the first line drawn after a symbol and stays false. A plot without lines
        // leaves it true.
        linesBeforeSymbols = linesBeforeSymbols && symbols.empty();
        RecordingDraw::LineTo(x, y);
    }
    std::vector<Symbol> symbols;
    std::vector<QPoint> lineEnds;
    bool linesBeforeSymbols = true;

  private:
    // Reads the pen and brush from the surface at the moment of the call, so the entry shows what
    // the plot had set for this very symbol.
    void Log(char kind, std::vector<QPoint> points) {
        symbols.push_back({kind, std::move(points), PenWidth(), PenColor(), BrushColor()});
    }
};

// The caller owns the list. A plot is given the raw pointer, so the list has to outlive the
// drawing.
std::unique_ptr<TDataList> List(std::vector<Real> items) {
    auto l = std::make_unique<TDataList>("L");
    for (Real x : items) l->Add(x);
    return l;
}

// A symbol reaching e pixels to each side of its centre, with the pen and colours the tests expect
// from an unchanged plot. At normal scale e is 3 for one point on the pixel, 5 for two and 7 for
// three.
Symbol Box(int x, int y, int e, char kind = 'R') {
    return {kind, {QPoint(x - e, y - e), QPoint(x + e, y + e)}, 1, kColorBlack, kColorRed};
}

TEST(ScatterDraw, PointsAreGroupedByPixel) {
    TRowNumbersDataList rows;
    struct Case {
        const char* what;
        std::vector<Real> x;  // empty: row numbers
        std::vector<Real> y;
        bool connect;
        // In drawing order: a group stands where its first point came. The values 5, 2, 5 give the
        // pair at column 50 first and then the single point at column 20.
        std::vector<Symbol> symbols;
        // Holds the targets of LineTo alone. The first point is not among them, so n joined points
        // give n - 1 entries: -5, 5, 30 give columns 50 and 300. In the XMax case the end is
        // column 100, one past the last column, 99.
        std::vector<QPoint> lineEnds;
    };
    const Case cases[] = {
        {"1, 2, 2, 3 against row numbers: four points, none coincide",
         {},
         {1, 2, 2, 3},
         false,
         {Box(10, 90, 3), Box(20, 80, 3), Box(30, 80, 3), Box(40, 70, 3)},
         {}},
        {"three equal points: one symbol of e = 7",
         {5, 5, 5},
         {5, 5, 5},
         false,
         {Box(50, 50, 7)},
         {}},
        {"two equal points and one apart",
         {5, 2, 5},
         {5, 2, 5},
         false,
         {Box(50, 50, 5), Box(20, 80, 3)},
         {}},
        {"10 x values and 7 y values: 7 points",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 9.5},
         {1, 1, 1, 1, 1, 1, 1},
         false,
         {Box(10, 90, 3), Box(20, 90, 3), Box(30, 90, 3), Box(40, 90, 3), Box(50, 90, 3),
          Box(60, 90, 3), Box(70, 90, 3)},
         {}},
        {"a point at XMax has no symbol but the line reaches it",
         {5, 10},
         {5, 5},
         true,
         {Box(50, 50, 3)},
         {QPoint(100, 50)}},
        {"points outside the area are joined too",
         {-5, 5, 30},
         {5, 5, 5},
         true,
         {Box(50, 50, 3)},
         {QPoint(50, 50), QPoint(300, 50)}},
    };
    for (const Case& c : cases) {
        auto x = List(c.x), y = List(c.y);
        TScatterPlot plot;
        // The cast gives both branches of the conditional one common type, since the two list
        // classes are different pointer types. The list x is still made when it is empty, but then
        // the plot does not use it.
        plot.XList = c.x.empty() ? static_cast<IDataList*>(&rows) : x.get();
        plot.YList = y.get();
        plot.ConnectPoints = c.connect;
        QImage image = BlankImage(kSize, kSize);
        SymbolDraw d(image);
        EXPECT_TRUE(plot.Draw(d, TGraphMapping(Window(), kSize, kSize)));
        EXPECT_EQ(d.symbols, c.symbols) << c.what;
        EXPECT_EQ(d.lineEnds, c.lineEnds) << c.what;
        EXPECT_TRUE(d.linesBeforeSymbols) << c.what;
    }
}

TEST(ScatterDraw, TheFourShapesGrowWithTheirPoints) {
    struct Case {
        uint8_t shape;
        int count;
        Symbol symbol;
    };
    // The corners are listed in the order in which the plot passes them to Polygon.
    const auto poly = [](std::vector<QPoint> p) {
        return Symbol{'P', std::move(p), 1, kColorBlack, kColorRed};
    };
    const Case cases[] = {
        {ssSquare, 1, Box(50, 50, 3)},
        {ssCircle, 2, Box(50, 50, 5, 'E')},
        {ssDiamond, 1, poly({{47, 50}, {50, 47}, {53, 50}, {50, 53}})},
        {ssDiamond, 3, poly({{43, 50}, {50, 43}, {57, 50}, {50, 57}})},
        // a = (e + 1) div 2 + 1, h = e * sqrt(3) / 2 rounded: 3, 3; 4, 4; 5, 6.
        {ssTriangle, 1, poly({{50, 47}, {47, 53}, {53, 53}})},
        {ssTriangle, 2, poly({{50, 45}, {46, 54}, {54, 54}})},
        {ssTriangle, 4, poly({{50, 43}, {45, 56}, {55, 56}})},
    };
    // For the triangles, one point has e = 3, so the top is at 50 - 3 = 47 and the base at 50 + h
    // = 53. Four points have e = 7, the same as three: top 43, base 56.
    for (const Case& c : cases) {
        // Parentheses make count copies of the value 5; braces would mean a list of two values.
        // The same list serves as x and y, so the points all fall on pixel 50,50.
        auto x = List(std::vector<Real>(static_cast<size_t>(c.count), 5));
        TScatterPlot plot;
        plot.XList = plot.YList = x.get();
        plot.Shape = c.shape;
        QImage image = BlankImage(kSize, kSize);
        SymbolDraw d(image);
        plot.Draw(d, TGraphMapping(Window(), kSize, kSize));
        ASSERT_EQ(d.symbols.size(), 1u);
        EXPECT_EQ(d.symbols[0], c.symbol) << int(c.shape) << " x" << c.count;
        // The pixel is read while the drawing surface still exists, so its output is flushed to
        // the image first.
        d.Flush();
        EXPECT_EQ(PixelColor(image, 50, 50), kColorRed) << int(c.shape);  // filled
    }
}

TEST(ScatterDraw, PensAndSymbolsScaleWithTheDevice) {
    // 600 dots per inch: DeviceScale 6, so s = 12 for one point (e = 13) and 36 for three.
    QImage image = BlankImage(400, 400);
    // 23622 dots per metre times 0.0254 is 600 per inch, in place of the 96 that BlankImage sets.
    image.setDotsPerMeterX(23622);
    image.setDotsPerMeterY(23622);
    auto x = List({5, 5, 5, 2});
    TScatterPlot plot;
    plot.XList = plot.YList = x.get();
    plot.ConnectPoints = true;
    plot.LineColor = kColorBlue;
    plot.FillColor = kColorGreen;
    SymbolDraw d(image);
    // The sizes and pen widths expected below are worked out for a factor of 6, so another factor
    // ends the test here.
    ASSERT_EQ(d.DeviceScale(), 6);
    plot.Draw(d, TGraphMapping(Window(), 400, 400));
    // World 5 is pixel 200 on both axes at 40 pixels per unit, and e = 36 + 1 = 37. World 2 below
    // is column 80 and row 400 - 80 = 320, with e = 13.
    const Symbol big{
        'R', {QPoint(200 - 37, 200 - 37), QPoint(237, 237)}, 6, kColorBlue, kColorGreen};
    const Symbol small{
        'R', {QPoint(80 - 13, 320 - 13), QPoint(93, 333)}, 6, kColorBlue, kColorGreen};
    EXPECT_EQ(d.symbols, (std::vector<Symbol>{big, small}));
    EXPECT_EQ(d.PenWidth(), 6);
}

// Draws plots through RenderGraph, as a layer of a whole picture, and keeps the results after the
// layer and the surface are gone. It stores the number of shapes, not the shapes, which is enough
// to tell drawn from skipped.
struct Picture {
    explicit Picture(std::vector<const TScatterPlot*> plots, TGraphType type = kCartesianGraph,
                     bool monochrome = false)
        : image(BlankImage(kSize, kSize)) {
        TWindowSettings s = Window();
        s.GraphType = type;
        TScatterPlotsLayer layer(plots);
        IScatterPlotLayer* const layers[] = {&layer};
        SymbolDraw d(image);
        RenderGraph({}, layers, d, kSize, kSize, monochrome, s, true);
        symbols = d.symbols.size();
        memoryFailed = layer.MemoryFailed();
    }
    QImage image;
    size_t symbols = 0;
    // Starts as true, so a false can come from the layer alone.
    bool memoryFailed = true;
};

TEST(ScatterDraw, LaterPlotsOverEarlierOnesAndLinesUnderSymbols) {
    auto x = List({5, 8}), y = List({5, 5});
    TScatterPlot first, second;
    first.XList = x.get();
    first.YList = y.get();
    first.ConnectPoints = true;
    // Assign copies the list pointers, not the lists, so both plots read the same x values. The
    // changes that follow affect the second plot alone.
    second.Assign(first);
    EXPECT_EQ(second.XList, x.get());
    EXPECT_TRUE(second.ConnectPoints);
    second.ConnectPoints = false;
    second.FillColor = kColorBlue;
    // The plot's field is a raw pointer, so the list is released into it and the next line takes
    // ownership again to free it at the end of the test.
    second.YList = List({5}).release();
    std::unique_ptr<IDataList> own(second.YList);

    const Picture p({&first, &second});
    EXPECT_FALSE(p.memoryFailed);
    // Two symbols from the first plot and one from the second, whose single y value pairs with the
    // first of the two x values.
    EXPECT_EQ(p.symbols, 3u);
    EXPECT_EQ(PixelColor(p.image, 50, 50), kColorBlue);   // the second plot's symbol on top
    EXPECT_EQ(PixelColor(p.image, 80, 50), kColorRed);    // the line ends under the symbol
    // Column 65 is clear of both symbols, which cover columns 47 to 53 and 77 to 83.
    EXPECT_EQ(PixelColor(p.image, 65, 50), kColorBlack);  // the connecting line
    // Monochrome pictures keep the plots' colours.
    EXPECT_EQ(PixelColor(Picture({&first}, kCartesianGraph, true).image, 80, 50), kColorRed);
}

TEST(ScatterDraw, NoPlotsOnPolarPicturesNorHiddenOnes) {
    auto x = List({5});
    TScatterPlot plot;
    plot.XList = plot.YList = x.get();
    EXPECT_EQ(Picture({&plot}, kPolarGraph).symbols, 0u);
    // No shape was logged, and the pixel where the symbol would be is still background.
    EXPECT_EQ(PixelColor(Picture({&plot}, kPolarGraph).image, 50, 50), kColorWhite);
    EXPECT_EQ(Picture({&plot}, kParametricGraph).symbols, 1u);
    EXPECT_EQ(Picture({&plot}).symbols, 1u);
    plot.Visible = false;
    EXPECT_EQ(Picture({&plot}).symbols, 0u);
}

TEST(ScatterDraw, OutOfMemorySkipsTheRestOfThePlotOnly) {
    ExhaustedList exhausted(3);
    TScatterPlot failing, next;
    failing.XList = failing.YList = &exhausted;
    failing.ConnectPoints = true;
    auto five = List({5});
    next.XList = next.YList = five.get();
    QImage image = BlankImage(kSize, kSize);
    SymbolDraw d(image);
    // The failing plot comes first, so the second symbol test shows that the layer goes on to the
    // next plot.
    const TScatterPlot* const plots[] = {&failing, &next};
    TScatterPlotsLayer layer(plots);
    int reports = 0;
    // Set before Draw, which calls it during the failing plot. The count shows that one failure is
    // reported once.
    layer.OnMemoryFailed = [&] { ++reports; };
    layer.Draw(d, TGraphMapping(Window(), kSize, kSize), Window(), false);
    EXPECT_TRUE(layer.MemoryFailed());
    EXPECT_EQ(reports, 1);
    // The lines up to the third point stay; the failing plot draws no symbol, the next one does.
    EXPECT_EQ(d.lineEnds, (std::vector<QPoint>{{20, 80}, {30, 70}}));
    EXPECT_EQ(d.symbols, (std::vector<Symbol>{Box(50, 50, 3)}));
}

}  // namespace
