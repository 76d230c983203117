// Lines written straight into an image against the painter's own drawLines: the same pixels for
// many random batches, in both 32-bit formats, with lines far outside, of no length, fractional.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <random>
#include <vector>

#include "raster_lines.h"

namespace {

// The pen and hints the drawing surface gives the painter for a one-pixel solid line.
void PaintLines(QImage& image, const std::vector<QLineF>& lines, QColor color) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color);
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void WriteLines(QImage& image, const std::vector<QLineF>& lines, QColor color) {
    TRasterLines raster(reinterpret_cast<uint32_t*>(image.bits()),
                        static_cast<int32_t>(image.bytesPerLine() / 4), image.width(),
                        image.height());
    raster.DrawBatch(lines.data(), static_cast<int32_t>(lines.size()), color.rgba());
}

// Ends mostly near the image (where the pixels are), some far off, some fractional like those
// the surface's own clipping makes; a few lines of no length; runs of short joined segments
// that turn back and forth as curves do.
std::vector<QLineF> RandomBatch(std::mt19937& rng, int w, int h) {
    std::uniform_int_distribution<int> kind(0, 9), len(1, 60), nearX(-12, w + 12),
        nearY(-12, h + 12), far(-6000, 6000), step(-4, 4);
    std::uniform_real_distribution<double> frac(-30.0, w + 30.0);
    auto point = [&]() -> QPointF {
        switch (kind(rng)) {
            case 0:
                return QPointF(far(rng), far(rng));
            case 1:
                return QPointF(frac(rng), frac(rng));
            default:
                return QPointF(nearX(rng), nearY(rng));
        }
    };
    std::vector<QLineF> lines;
    const int n = len(rng);
    QPointF pen = point();
    for (int i = 0; i < n; ++i) {
        const int k = kind(rng);
        QPointF next;
        if (k <= 4) {
            next = pen + QPointF(step(rng), step(rng));  // a short joined segment
        } else if (k == 5) {
            next = pen;  // no length: a single point
        } else {
            pen = point();
            next = point();
        }
        lines.emplace_back(pen, next);
        pen = next;
    }
    return lines;
}

TEST(RasterLines, SamePixelsAsThePainter) {
    std::mt19937 rng(20261222);
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};
    const QColor colors[] = {QColor(255, 0, 0), QColor(0, 0, 0), QColor(12, 200, 99)};
    int differing = 0;
    for (int round = 0; round < 3000 && differing == 0; ++round) {
        const int w = 20 + round % 37, h = 15 + round % 23;
        const QImage::Format format = formats[round % 2];
        const QColor color = colors[round % 3];
        QImage painted(w, h, format), written(w, h, format);
        painted.fill(Qt::white);
        written.fill(Qt::white);
        const std::vector<QLineF> lines = RandomBatch(rng, w, h);
        PaintLines(painted, lines, color);
        WriteLines(written, lines, color);
        if (painted != written) {
            ++differing;
            ADD_FAILURE() << "round " << round << ", first line " << lines[0].x1() << ","
                          << lines[0].y1() << " -> " << lines[0].x2() << "," << lines[0].y2();
        }
    }
}

// Every direction and slope from one point, alone and after a line in each direction, covers
// what the painter covers.
TEST(RasterLines, EverySlopeAfterEveryDirection) {
    const QLineF before[] = {QLineF(), QLineF(5, 20, 15, 20), QLineF(15, 20, 5, 20),
                             QLineF(20, 5, 20, 15), QLineF(20, 15, 20, 5)};
    for (const QLineF& first : before) {
        for (int dx = -9; dx <= 9; ++dx) {
            for (int dy = -9; dy <= 9; ++dy) {
                std::vector<QLineF> lines;
                if (!first.isNull()) lines.push_back(first);
                lines.emplace_back(20, 20, 20 + dx, 20 + dy);
                QImage painted(40, 40, QImage::Format_RGB32), written = painted;
                painted.fill(Qt::white);
                written.fill(Qt::white);
                PaintLines(painted, lines, Qt::black);
                WriteLines(written, lines, Qt::black);
                EXPECT_EQ(painted, written)
                    << dx << "," << dy << " after " << first.dx() << "," << first.dy();
            }
        }
    }
}

}  // namespace
