// A picture printed on a 600 dpi page: placed with the view's proportions, curves where the
// mapping at that resolution puts them, pens scaled, layers at their world points, monochrome.
// The page is a real PDF from QPrinter, rasterized again at 600 dpi.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "graph_mapping.h"
#include "image_color.h"
#include "pdf_raster.h"
#include "data_list.h"
#include "picture_output.h"
#include "scatter_plots_layer.h"
#include "stand_in_layers.h"

namespace {

constexpr int kDpi = 600;
constexpr int kViewW = 557, kViewH = 279;
constexpr TColor kPaper = kColorWhite;
constexpr TColor kBackground = 0x00C0FFFF;  // light yellow, so the picture's edges show

std::unique_ptr<TGraphInfo> Graph(const std::string& text, TColor color) {
    auto g = std::make_unique<TGraphInfo>();
    g->Parse(text, kCartesianGraph, ExprSettings{});
    g->Color = color;
    EXPECT_NE(g->Expr, nullptr) << text;
    return g;
}

struct PrintedPage {
    QImage page;                                       // the whole sheet at 600 dpi
    QPoint origin;                                     // the printable area's corner on the sheet
    QSize area;                                        // the printable area's size
    TPixelRect place;                                  // the picture's place, from that corner
    TGraphMapping map{DefaultWindowSettings(), 1, 1};  // the picture's mapping

    TColor At(int x, int y) const { return ::At(page, origin.x() + x, origin.y() + y); }
    // The picture's pixel of the world point.
    TColor AtWorld(Real x, Real y, int dx = 0, int dy = 0) const {
        return At(place.Left + map.WorldToPixelX(x) + dx, place.Top + map.WorldToPixelY(y) + dy);
    }
    // Whether any pixel within d of the world point has the colour.
    bool NearWorld(Real x, Real y, TColor c, int d = 2) const {
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx)
                if (AtWorld(x, y, dx, dy) == c) return true;
        return false;
    }
};

class PrintedPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePdfRasterizer()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        settings.BackgroundColor = kBackground;
        graphs.push_back(Graph("x/2", kColorRed));
        graphs.push_back(Graph("3", kColorBlue));
        for (auto& g : graphs) parts.Graphs.push_back(g.get());
        parts.ScatterPlots.push_back(&plot);
        // A real scatter plot too: three points at (6, -2) make a 36-pixel square, filled blue.
        DeleteAllDataLists();
        for (TDataList* l : {NewDataList("XS"), NewDataList("YS")})
            for (int i = 0; i < 3; ++i) l->Add(l->Name() == "XS" ? 6 : -2);
        realPlot.XList = FindDataList("XS");
        realPlot.YList = FindDataList("YS");
        realPlot.FillColor = kColorBlue;
        parts.ScatterPlots.push_back(&realPlots);
        parts.Layers.push_back(&objects);
    }

    PrintedPage Print(bool monochrome, QPageLayout::Orientation orientation) {
        PrintedPage r;
        const std::string file = dir.filePath("page.pdf").toStdString();
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(file));
            printer.setResolution(kDpi);
            printer.setPageSize(QPageSize(QPageSize::A6));
            printer.setPageOrientation(orientation);
            printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            QPainter painter(&printer);
            const QRect area = printer.pageLayout().paintRectPixels(kDpi);
            r.origin = area.topLeft();
            r.area = area.size();
            r.place = PaintPictureOnPage(painter, area.width(), area.height(), kViewW, kViewH,
                                         parts, settings, OutputTarget(monochrome, true, false));
        }
        r.page = RasterizePdfPage(file, kDpi);
        r.map = TGraphMapping(settings, r.place.Width, r.place.Height);
        return r;
    }

    QTemporaryDir dir;
    TWindowSettings settings = DefaultWindowSettings();
    std::vector<std::unique_ptr<TGraphInfo>> graphs;
    void TearDown() override { DeleteAllDataLists(); }

    TStandInPlot plot{-5, -5, kColorPurple};
    TScatterPlot realPlot;
    const TScatterPlot* realPlotList[1] = {&realPlot};
    TScatterPlotsLayer realPlots{realPlotList};
    TStandInObjects objects;
    TPictureParts parts;
};

TEST_F(PrintedPageTest, FillsThePrintableWidthWithTheViewsProportionsCentred) {
    const PrintedPage p = Print(false, QPageLayout::Landscape);
    ASSERT_FALSE(p.page.isNull());
    // A6 landscape (148 mm wide) at 600 dpi with 10 mm margins.
    EXPECT_NEAR(p.page.width(), 148 / 25.4 * kDpi, 5);
    EXPECT_NEAR(p.origin.x(), 10 / 25.4 * kDpi, 4);  // the PDF keeps whole points
    EXPECT_EQ(p.place.Left, 0);
    EXPECT_EQ(p.place.Width, p.area.width());
    EXPECT_NEAR(double(p.place.Width) / p.place.Height, double(kViewW) / kViewH, 0.001);
    EXPECT_EQ(p.place.Top, (p.area.height() - p.place.Height) / 2);
    // The background covers the picture and nothing beyond it.
    const int l = p.place.Left, t = p.place.Top, r = l + p.place.Width, b = t + p.place.Height;
    for (const QPoint inside : {QPoint(l + 3, t + 3), QPoint(r - 4, b - 4), QPoint(l + 3, b - 4)})
        EXPECT_EQ(p.At(inside.x(), inside.y()), kBackground) << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(l + 3, t - 4), QPoint(r - 4, b + 3)})
        EXPECT_EQ(p.At(outside.x(), outside.y()), kPaper) << outside.x() << "," << outside.y();
}

TEST_F(PrintedPageTest, CurvesLieWhereThePagesMappingPutsThemWithScaledPens) {
    const PrintedPage p = Print(false, QPageLayout::Landscape);
    ASSERT_FALSE(p.page.isNull());
    for (Real x : {-9.0L, -4.5L, 0.25L, 3.0L, 7.75L})
        EXPECT_TRUE(p.NearWorld(x, x / 2, kColorRed)) << "y = x/2 at x = " << double(x);
    // A horizontal graph is six pixels thick at 600 dpi (one on the screen).
    const int column = p.place.Left + p.map.WorldToPixelX(-6);
    int thickness = 0;
    for (int y = p.place.Top; y < p.place.Top + p.place.Height; ++y)
        thickness += p.At(column, y) == kColorBlue;
    EXPECT_NEAR(thickness, 6, 1);
    // The stand-in scatter plot's symbol: 36 pixels across around its point.
    EXPECT_EQ(p.AtWorld(-5, -5), kColorPurple);
    EXPECT_EQ(p.AtWorld(-5, -5, 15, 15), kColorPurple);
    EXPECT_NE(p.AtWorld(-5, -5, 22, 0), kColorPurple);
}

TEST_F(PrintedPageTest, DrawingObjectsSitAtTheirWorldPoints) {
    const PrintedPage p = Print(false, QPageLayout::Landscape);
    ASSERT_FALSE(p.page.isNull());
    // The line runs between its world ends, twelve pixels wide.
    EXPECT_TRUE(p.NearWorld(5, -6, kColorGreen, 0));
    EXPECT_TRUE(p.NearWorld(2.2L, -6, kColorGreen, 0));
    EXPECT_FALSE(p.NearWorld(1.5L, -6, kColorGreen, 3));
    // The text's ink starts just right of and below its world corner, in the page's font size.
    int ink = 0;
    for (int dy = 0; dy < 80; ++dy)
        for (int dx = 0; dx < 200; ++dx) ink += p.AtWorld(-8, 8, dx, dy) == kColorBlack;
    EXPECT_GT(ink, 500) << "the text is drawn at 66-pixel letters";
    int inkAbove = 0;
    for (int dx = 0; dx < 200; ++dx) inkAbove += p.AtWorld(-8, 8, dx, -20) == kColorBlack;
    EXPECT_EQ(inkAbove, 0);
}

TEST_F(PrintedPageTest, MonochromeTurnsCurvesBlackButScatterPlotsKeepTheirColours) {
    const PrintedPage p = Print(true, QPageLayout::Landscape);
    ASSERT_FALSE(p.page.isNull());
    EXPECT_TRUE(p.NearWorld(4, 2, kColorBlack));
    EXPECT_FALSE(p.NearWorld(4, 2, kColorRed));
    EXPECT_TRUE(p.NearWorld(-6, 3, kColorBlack));
    EXPECT_EQ(p.AtWorld(-5, -5), kColorPurple);
    EXPECT_EQ(p.AtWorld(6, -2), kColorBlue) << "the real scatter plot keeps its fill";
    // Its black outline, 37 pixels out with a 6-pixel pen.
    bool outline = false;
    for (int dx = 30; dx <= 44; ++dx) outline = outline || p.AtWorld(6, -2, dx, 0) == kColorBlack;
    EXPECT_TRUE(outline);
    // No background on a monochrome page: the paper shows.
    EXPECT_EQ(p.AtWorld(-7, -2), kPaper);
}

TEST_F(PrintedPageTest, PortraitPageFillsItsWidthToo) {
    const PrintedPage p = Print(false, QPageLayout::Portrait);
    ASSERT_FALSE(p.page.isNull());
    EXPECT_LT(p.page.width(), p.page.height());
    EXPECT_EQ(p.place.Left, 0);
    EXPECT_NEAR(double(p.place.Width) / p.place.Height, double(kViewW) / kViewH, 0.001);
    EXPECT_TRUE(p.NearWorld(7.75L, 7.75L / 2, kColorRed));
}

}  // namespace
