// TRasterLines: thin solid lines written straight into the pixels of a 32-bit image, colouring
// exactly the pixels the painter's aliased one-pixel pen colours, without the painter's cost.
#pragma once

#include <QLineF>
#include <QRect>
#include <cstdint>

// Draws batches of lines the way one QPainter::drawLines call with an opaque, solid, flat-capped
// one-pixel pen under no transform and no clipping draws them on a 32-bit (RGB32 or
// ARGB32_Premultiplied) image. The painter keeps one piece of state across the lines of a
// batch: the direction of the last line drawn; a line running back along the same axis is
// lengthened by half a pixel at the join. So a batch here must be exactly one such call.
class TRasterLines {
  public:
    // pixels: the image's first row; stride: 32-bit pixels per row; the image is width x height.
    TRasterLines(uint32_t* pixels, int32_t stride, int32_t width, int32_t height);

    // pixel: the colour as the image holds it (0xAARRGGBB with full alpha).
    void DrawBatch(const QLineF* lines, int32_t count, uint32_t pixel);

  private:
    // Direction bits of the last line; the two of an axis together form its mask.
    enum Direction : int32_t {
        kNoDirection = 0,
        kDown = 1,
        kUp = 2,
        kVerticalMask = 3,
        kRight = 4,
        kLeft = 8,
        kHorizontalMask = 12
    };

    void DrawLine(QPointF a, QPointF b);
    bool Clip(double& x1, double& y1, double& x2, double& y2) const;
    // The two main-axis cases; the names are for a line along y, the other swaps x and y.
    template <bool Vertical>
    void Step(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void Plot(int32_t x, int32_t y) {
        if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
        pixels_[static_cast<int64_t>(y) * stride_ + x] = pixel_;
    }

    uint32_t* pixels_;
    int32_t stride_, width_, height_;
    // Lines are cut to the area with a pixel to spare on the left and top, two on the right
    // and bottom, before they go to fixed point.
    double xMin_, xMax_, yMin_, yMax_;
    uint32_t pixel_ = 0;
    int32_t lastDir_ = kNoDirection;
};
