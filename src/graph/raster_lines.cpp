// Thin solid lines written into a 32-bit image with the painter's own pixel rules.
#include "raster_lines.h"

#include <QtGlobal>
#include <cstdlib>
#include <utility>

namespace {

// The painter steps lines in 26.6 fixed point along the main axis and 16.16 across it; the
// conversion truncates, as the painter's does.
int32_t ToFixed26(double v) {
    return static_cast<int32_t>(v * 64.);
}

// minor / major in 16.16 fixed point; the wide form only where the narrow one would overflow.
int32_t FixedDiv(int32_t minor, int32_t major) {
    if (std::abs(minor) > 0x7fff) return static_cast<int32_t>(int64_t{minor} * 65536 / major);
    return minor * 65536 / major;
}

}  // namespace

TRasterLines::TRasterLines(uint32_t* pixels, int32_t stride, int32_t width, int32_t height)
    : pixels_(pixels),
      stride_(stride),
      width_(width),
      height_(height),
      xMin_(-1),
      xMax_(width + 1),
      yMin_(-1),
      yMax_(height + 1) {}

void TRasterLines::DrawBatch(const QLineF* lines, int32_t count, uint32_t pixel) {
    pixel_ = pixel;
    lastDir_ = kNoDirection;  // each batch starts afresh, like each drawLines call
    for (int32_t i = 0; i < count; ++i) DrawLine(lines[i].p1(), lines[i].p2());
}

void TRasterLines::DrawLine(QPointF a, QPointF b) {
    // The painter treats a line whose ends compare equal as a point, rounded to its pixel.
    if (a == b) {
        Plot(qRound(a.x()), qRound(a.y()));
        return;
    }
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    if (!Clip(x1, y1, x2, y2)) return;
    const int32_t fx1 = ToFixed26(x1), fy1 = ToFixed26(y1);
    const int32_t fx2 = ToFixed26(x2), fy2 = ToFixed26(y2);
    const int32_t dx = std::abs(fx2 - fx1), dy = std::abs(fy2 - fy1);
    if (dx < dy) {
        Step<true>(fx1, fy1, fx2, fy2);
    } else if (dx != 0) {
        Step<false>(fy1, fx1, fy2, fx2);
    }
}

// The painter's rough clip, in the same order and arithmetic: each end is moved onto the bounds
// along the line, first in x, then in y. False when the line lies wholly beyond one side.
bool TRasterLines::Clip(double& x1, double& y1, double& x2, double& y2) const {
    if (x1 < xMin_) {
        if (x2 <= xMin_) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xMin_ - x1);
        x1 = xMin_;
    } else if (x1 > xMax_) {
        if (x2 >= xMax_) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xMax_ - x1);
        x1 = xMax_;
    }
    if (x2 < xMin_) {
        y2 += (y2 - y1) / (x2 - x1) * (xMin_ - x2);
        x2 = xMin_;
    } else if (x2 > xMax_) {
        y2 += (y2 - y1) / (x2 - x1) * (xMax_ - x2);
        x2 = xMax_;
    }
    if (y1 < yMin_) {
        if (y2 <= yMin_) return false;
        x1 += (x2 - x1) / (y2 - y1) * (yMin_ - y1);
        y1 = yMin_;
    } else if (y1 > yMax_) {
        if (y2 >= yMax_) return false;
        x1 += (x2 - x1) / (y2 - y1) * (yMax_ - y1);
        y1 = yMax_;
    }
    if (y2 < yMin_) {
        x2 += (x2 - x1) / (y2 - y1) * (yMin_ - y2);
        y2 = yMin_;
    } else if (y2 > yMax_) {
        x2 += (x2 - x1) / (y2 - y1) * (yMax_ - y2);
        y2 = yMax_;
    }
    return true;
}

// Arguments are (minor, major) fixed-point pairs of the two ends: for a vertical line x across
// and y along, for a horizontal one the other way round.
template <bool Vertical>
void TRasterLines::Step(int32_t minor1, int32_t major1, int32_t minor2, int32_t major2) {
    int32_t dir = Vertical ? kDown : kRight;
    bool swapped = false;
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
        swapped = true;
        dir = Vertical ? kUp : kLeft;
    }
    const int32_t inc = FixedDiv(minor2 - minor1, major2 - major1);
    int32_t minor = minor1 * 1024;
    // A line that turns back along the axis of the one before reaches half a pixel further at
    // the end where they meet, i.e. its start as drawn.
    const int32_t mask = Vertical ? kVerticalMask : kHorizontalMask;
    if ((lastDir_ ^ mask) == dir) {
        if (swapped) {
            major2 += 32;
        } else {
            major1 -= 32;
            minor -= inc >> 1;
        }
    }
    int32_t major = (major1 + 32) >> 6;
    const int32_t majorEnd = (major2 + 32) >> 6;
    if (major == majorEnd) return;
    const int32_t round = inc > 0 ? 32 : 0;
    minor += ((major * 64 + round - major1) * inc) >> 6;
    lastDir_ = dir;
    do {
        if (Vertical) {
            Plot(minor >> 16, major);
        } else {
            Plot(major, minor >> 16);
        }
        minor += inc;
    } while (++major < majorEnd);
}
