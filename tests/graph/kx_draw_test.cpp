// The drawing surface: its font, the pixels its operations colour, far coordinates, device
// scale and drawing on a second device.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdlib>

#include "graph_font.h"
#include "graph_mapping.h"
#include "kx_draw.h"
#include "recording_draw.h"

namespace {

bool Dark(const QImage& image, int x, int y) {
    return PixelColor(image, x, y) == kColorBlack;
}

TEST(GraphFont, DejaVuSansAtPixelSizes) {
    const QFontInfo info(GraphFont());
    EXPECT_EQ(info.family(), "DejaVu Sans");
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(GraphFont(6).pixelSize(), 66);
}

TEST(KxDraw, LineLeavesOutItsEndPixel) {
    QImage image = BlankImage(12, 12);
    {
        TKxDraw d(&image);
        d.MoveTo(1, 1);
        d.LineTo(8, 1);
        EXPECT_EQ(d.PenPos(), QPoint(8, 1));
        d.LineTo(8, 6);  // continues from the pen position
        d.MoveTo(3, 9);
        d.LineTo(3, 9);  // no length: nothing
    }
    for (int x = 1; x <= 8; ++x) EXPECT_TRUE(Dark(image, x, 1)) << x;
    for (int y = 2; y <= 5; ++y) EXPECT_TRUE(Dark(image, 8, y)) << y;
    EXPECT_FALSE(Dark(image, 9, 1));
    EXPECT_FALSE(Dark(image, 8, 6));
    EXPECT_FALSE(Dark(image, 3, 9));
    EXPECT_FALSE(Dark(image, 0, 1));
}

TEST(KxDraw, FarLinesLeaveTheAreaTowardTheirEnd) {
    QImage image = BlankImage(100, 100);
    {
        TKxDraw d(&image);
        d.MoveTo(50, 50);
        d.LineTo(kFarPixel, 50);  // to the right, far away
        d.MoveTo(50, 50);
        d.LineTo(-kFarPixel, -kFarPixel);  // up and left
        d.MoveTo(-kFarPixel, 20);
        d.LineTo(kFarPixel, 20);  // from far left to far right
    }
    for (int x = 50; x < 100; ++x) EXPECT_TRUE(Dark(image, x, 50)) << x;
    for (int x = 0; x < 50; ++x) EXPECT_FALSE(Dark(image, x, 50)) << x;
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(Dark(image, i, i)) << i;
    for (int x = 0; x < 100; ++x) EXPECT_TRUE(Dark(image, x, 20)) << x;
    EXPECT_FALSE(Dark(image, 60, 40));
}

// In every direction and at every slope a line covers its start pixel, so joined segments
// never leave a gap where they turn; lines running right or down leave out their end pixel.
TEST(KxDraw, LinesCoverTheirStart) {
    const QPoint c(20, 20);
    for (int dx = -9; dx <= 9; ++dx) {
        for (int dy = -9; dy <= 9; ++dy) {
            if (dx == 0 && dy == 0) continue;
            QImage image = BlankImage(40, 40);
            {
                TKxDraw d(&image);
                d.MoveTo(c.x(), c.y());
                d.LineTo(c.x() + dx, c.y() + dy);
            }
            const bool forward = std::abs(dx) >= std::abs(dy) ? dx > 0 : dy > 0;
            EXPECT_TRUE(Dark(image, c.x(), c.y())) << dx << "," << dy;
            EXPECT_EQ(Dark(image, c.x() + dx, c.y() + dy), !forward) << dx << "," << dy;
            int dark = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) dark += Dark(image, x, y);
            EXPECT_EQ(dark, std::max(std::abs(dx), std::abs(dy)) + !forward) << dx << "," << dy;
        }
    }
}

// Lines are handed to the painter in batches, and straight runs are joined into one line;
// the pixels must be those of drawing every line on its own.
TEST(KxDraw, BatchedLinesMatchSingleLines) {
    std::vector<QPoint> path;
    // A walk with flat runs, steep parts and turns in every direction.
    uint32_t seed = 12345;
    QPoint p(60, 60);
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int step = static_cast<int>(seed >> 16);
        p += QPoint(step % 7 - 3, (step / 7) % 9 - 4);
        p.setX(std::clamp(p.x(), 0, 119));
        p.setY(std::clamp(p.y(), 0, 119));
        path.push_back(p);
        if (i % 50 == 0) path.push_back(p + QPoint(5, 0));  // a straight run to join
    }
    QImage batched = BlankImage(120, 120), single = BlankImage(120, 120);
    {
        TKxDraw d(&batched);
        d.MoveTo(path[0].x(), path[0].y());
        for (const QPoint& q : path) d.LineTo(q.x(), q.y());
    }
    {
        TKxDraw d(&single);
        d.MoveTo(path[0].x(), path[0].y());
        for (const QPoint& q : path) {
            d.LineTo(q.x(), q.y());
            d.Flush();
        }
    }
    EXPECT_EQ(batched, single);
}

TEST(KxDraw, PixelsRectanglesAndFills) {
    QImage image = BlankImage(20, 20);
    {
        TKxDraw d(&image);
        d.SetPixel(0, 0, kColorRed);
        d.SetPixel(-5, kFarPixel, kColorRed);  // outside: ignored
        d.SetBrushColor(kColorBlue);
        d.FillRect(2, 2, 5, 4);  // right and bottom excluded
        d.SetBrushStyle(TBrushStyle::Clear);
        d.Rectangle(10, 10, 15, 14);                        // outline over 10..14 x 10..13
        d.Rectangle(-kFarPixel, -kFarPixel, kFarPixel, 8);  // only its bottom edge shows
    }
    EXPECT_EQ(PixelColor(image, 0, 0), kColorRed);
    EXPECT_EQ(PixelColor(image, 2, 2), kColorBlue);
    EXPECT_EQ(PixelColor(image, 4, 3), kColorBlue);
    EXPECT_EQ(PixelColor(image, 5, 3), kColorWhite);
    EXPECT_EQ(PixelColor(image, 4, 4), kColorWhite);
    EXPECT_TRUE(Dark(image, 10, 10) && Dark(image, 14, 13) && Dark(image, 14, 10));
    EXPECT_FALSE(Dark(image, 15, 10) || Dark(image, 10, 14) || Dark(image, 12, 12));
    EXPECT_TRUE(Dark(image, 7, 7));
    EXPECT_FALSE(Dark(image, 7, 6));
}

TEST(KxDraw, HugeEllipsesAreClippedNotLost) {
    QImage image = BlankImage(100, 100);
    {
        TKxDraw d(&image);
        d.SetBrushStyle(TBrushStyle::Clear);
        // A circle of radius 1e8 whose top touches row 50 at column 50.
        const int32_t r = 100000000;
        d.Ellipse(50 - r, 50, 50 + r, 50 + 2 * r);
        // A circle around the whole area: nothing of it is visible.
        d.Ellipse(-kFarPixel, -kFarPixel, kFarPixel, kFarPixel);
    }
    EXPECT_TRUE(Dark(image, 50, 50) || Dark(image, 50, 51));
    EXPECT_TRUE(Dark(image, 0, 50) || Dark(image, 0, 51));
    for (int y = 55; y < 100; ++y) EXPECT_FALSE(Dark(image, 50, y)) << y;
    EXPECT_FALSE(Dark(image, 50, 45));
}

TEST(KxDraw, TextSitsBelowAndRightOfItsCorner) {
    QImage image = BlankImage(60, 30);
    int w = 0, h = 0;
    {
        TKxDraw d(&image);
        d.SetBrushStyle(TBrushStyle::Clear);
        d.SetFontColor(kColorRed);
        w = d.TextWidth("-10");
        h = d.TextHeight("-10");
        EXPECT_EQ(d.TextWidth("0"), 7);
        EXPECT_EQ(h, 13);
        d.TextOut(10, 5, "-10");
    }
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const TColor c = PixelColor(image, x, y);
            if (c == kColorWhite) continue;
            EXPECT_EQ(c, kColorRed);  // no antialiasing: text pixels are the font colour
            EXPECT_TRUE(x >= 10 && x < 10 + w && y >= 5 && y < 5 + h) << x << "," << y;
            ++red;
        }
    }
    EXPECT_GT(red, 10);
}

TEST(KxDraw, DeviceScaleFollowsResolution) {
    for (const auto& [dpi, scale] : {std::pair{96, 1}, {120, 1}, {300, 3}, {600, 6}, {72, 1}}) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        TKxDraw d(&image);
        EXPECT_EQ(d.Resolution(), dpi);
        EXPECT_EQ(d.DeviceScale(), scale) << dpi;
        EXPECT_EQ(d.Font().pixelSize(), 11 * scale);
    }
}

TEST(KxDraw, SecondDeviceGetsTheSameDrawing) {
    QImage a = BlankImage(10, 10), b = BlankImage(10, 10);
    {
        TKxDraw both(&a, &b);
        both.SetPenColor(kColorBlue);
        both.MoveTo(0, 5);
        both.LineTo(9, 5);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(PixelColor(b, 4, 5), kColorBlue);

    QImage c = BlankImage(10, 10), e = BlankImage(10, 10);
    {
        TKxDraw onlySecond(&c, &e, false);
        onlySecond.MoveTo(0, 5);
        onlySecond.LineTo(9, 5);
    }
    EXPECT_EQ(c, BlankImage(10, 10));
    EXPECT_TRUE(Dark(e, 4, 5));

    QBuffer svg;
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(QSize(10, 10));
        QImage f = BlankImage(10, 10);
        TKxDraw vector(&f, &generator);
        vector.MoveTo(0, 5);
        vector.LineTo(9, 5);
        vector.TextOut(1, 1, "7");
    }
    const QByteArray text = svg.data();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("DejaVu Sans"));
    EXPECT_TRUE(text.contains(">7<"));
}

TEST(KxDraw, CachedPixmapOfAView) {
    QPixmap pixmap(20, 10);
    pixmap.fill(Qt::white);
    {
        TKxDraw d(&pixmap);
        EXPECT_GE(d.DeviceScale(), 1);
        d.SetPenColor(kColorGreen);
        d.MoveTo(0, 4);
        d.LineTo(20, 4);
    }
    const QImage image = pixmap.toImage();
    EXPECT_EQ(PixelColor(image, 10, 4), kColorGreen);
    EXPECT_EQ(PixelColor(image, 10, 5), kColorWhite);
}

TEST(KxDraw, ExistingPainterIsRestored) {
    QImage image = BlankImage(10, 10);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    {
        TKxDraw d(painter);
        d.SetPenColor(kColorRed);
        d.MoveTo(0, 0);
        d.LineTo(9, 0);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
    painter.end();
    EXPECT_EQ(PixelColor(image, 3, 0), kColorRed);
}

}  // namespace
