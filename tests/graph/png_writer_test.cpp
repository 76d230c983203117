// The PNG writer: every picture decodes to exactly its pixels, as a palette picture up to 256
// colours and as RGB beyond; the dots per metre survive, and a failing sink stops the writing.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "graph_info.h"
#include "kx_draw.h"
#include "png_writer.h"
#include "render_graph.h"

namespace {

QByteArray Encode(const QImage& image) {
    QByteArray bytes;
    const bool ok = WritePng(image, [&](const unsigned char* data, size_t size) {
        bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        return true;
    });
    EXPECT_TRUE(ok);
    return bytes;
}

// Byte 25 of a PNG file: its IHDR colour type (2 RGB, 3 palette).
int ColorType(const QByteArray& png) {
    return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1;
}

// The decoded file shows exactly the picture's pixels.
void ExpectSamePixels(const QImage& picture, const QByteArray& png) {
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    ASSERT_EQ(decoded.size(), picture.size());
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = decoded.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
        }
    }
}

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// A picture with n distinct colours, one per pixel, the rest white.
QImage Colors(int n) {
    QImage image = Blank(40, 20);
    for (int k = 0; k + 1 < n; ++k) image.setPixel(k % 40, k / 40, qRgb(k % 7, k / 7 % 256, 9));
    return image;
}

TEST(PngWriter, GraphPicturesDecodeToTheirPixels) {
    const char* const formulas[] = {"sin x", "x^2/10-3", "(1,2,3)*cos x", "1/x", "sqrt(abs x)"};
    std::vector<std::unique_ptr<TGraphInfo>> graphs;
    std::vector<TGraphInfo*> pointers;
    TColor color = kColorRed;
    for (const char* f : formulas) {
        graphs.push_back(std::make_unique<TGraphInfo>());
        graphs.back()->Parse(f, kCartesianGraph, ExprSettings{});
        graphs.back()->Color = color;
        color = NextGraphColor(color);
        pointers.push_back(graphs.back().get());
    }
    // Aliased pictures hold a few colours (a palette); smooth ones hundreds (RGB).
    for (const bool smooth : {false, true}) {
        TWindowSettings settings = DefaultWindowSettings();
        settings.ShowGrid = smooth;
        QImage image = Blank(557, 279);
        {
            TKxDraw surface(&image);
            surface.SetSmooth(smooth);
            RenderGraph(pointers, {}, surface, 557, 279, false, settings, true);
        }
        const QByteArray png = Encode(image);
        EXPECT_EQ(ColorType(png), smooth ? 2 : 3);
        ExpectSamePixels(image, png);
        const QImage decoded = QImage::fromData(png, "PNG");
        EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
        EXPECT_EQ(decoded.dotsPerMeterY(), 3780);
    }
}

TEST(PngWriter, PaletteUpTo256ColoursRgbBeyond) {
    const struct {
        int colors, type;
    } cases[] = {{1, 3},  {2, 3},  {3, 3},   {4, 3},   {5, 3},
                 {16, 3}, {17, 3}, {256, 3}, {257, 2}, {800, 2}};
    for (const auto& c : cases) {
        const QImage image = Colors(c.colors);
        const QByteArray png = Encode(image);
        EXPECT_EQ(ColorType(png), c.type) << c.colors;
        ExpectSamePixels(image, png);
    }
    // Every pixel its own colour, over several IDAT chunks.
    QImage gradient(700, 500, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    const QByteArray png = Encode(gradient);
    EXPECT_EQ(ColorType(png), 2);
    ExpectSamePixels(gradient, png);
}

TEST(PngWriter, OnePixelAndOtherFormats) {
    QImage one = Blank(1, 1);
    one.setPixel(0, 0, qRgb(12, 34, 56));
    ExpectSamePixels(one, Encode(one));
    // Other formats are written by their colours.
    QImage small(9, 3, QImage::Format_RGB16);
    small.fill(Qt::blue);
    small.setPixel(4, 1, qRgb(255, 0, 0));
    ExpectSamePixels(small, Encode(small));
}

TEST(PngWriter, RefusedBytesStopTheWriting) {
    // Signature, IHDR, pHYs, IDAT and IEND: each piece may be the refused one.
    for (int allowed = 0; allowed < 5; ++allowed) {
        int calls = 0;
        const bool ok =
            WritePng(Colors(300), [&](const unsigned char*, size_t) { return calls++ < allowed; });
        EXPECT_FALSE(ok) << allowed;
        EXPECT_EQ(calls, allowed + 1);
    }
    EXPECT_FALSE(WritePng(QImage(), [](const unsigned char*, size_t) { return true; }));
}

}  // namespace
