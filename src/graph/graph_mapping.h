// TGraphMapping: the mapping between world coordinates and the pixels of a W x H drawing area
// for given window bounds. Pixel (0, 0) is the top-left corner; world y grows upwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "real.h"
#include "window_settings.h"

// Scaled pixel values beyond this magnitude (and infinities, NaN) are held at it, so that a far
// point still lies on its own side of the area and the later subtraction from H cannot overflow.
inline constexpr int32_t kFarPixel = 2147483646;

class TGraphMapping {
  public:
    TGraphMapping(const TWindowSettings& settings, int32_t width, int32_t height)
        : TGraphMapping(settings.XMin, settings.XMax, settings.YMin, settings.YMax, width, height) {
    }
    TGraphMapping(Real xMin, Real xMax, Real yMin, Real yMax, int32_t width, int32_t height)
        : XMin(xMin), XMax(xMax), YMin(yMin), YMax(yMax), W(width), H(height) {}

    // truncate((x - XMin) * W / (XMax - XMin)) toward zero: XMin -> 0, XMax -> W.
    int32_t WorldToPixelX(Real x) const;
    // H - truncate((y - YMin) * H / (YMax - YMin)): YMax -> 0, YMin -> H.
    int32_t WorldToPixelY(Real y) const;
    // XMin + px * (XMax - XMin) / W; XMin when the area has no width.
    Real PixelToWorldX(Real px) const;
    // YMin + (H - py) * (YMax - YMin) / H; YMin when the area has no height.
    Real PixelToWorldY(Real py) const;

    Real XMin, XMax, YMin, YMax;
    int32_t W, H;
};

// The truncated pixel value of a scaled coordinate, held within +-kFarPixel. NaN counts as +inf.
inline int32_t TruncateToPixel(Real scaled) {
    // One comparison for the common case; NaN fails it too.
    if (!(std::fabs(scaled) < kFarPixel)) return scaled < 0 ? -kFarPixel : kFarPixel;
    // Converting the real directly costs two control-word switches of the x87 unit per value;
    // through double, converted with a truncating SSE instruction, it is far cheaper. Rounding
    // to double is monotone and keeps whole numbers, so the two truncations can differ only when
    // the double is a whole number; only then does the real decide.
    const double rounded = static_cast<double>(scaled);
    int32_t t = static_cast<int32_t>(rounded);
    if (static_cast<double>(t) != rounded) return t;
    if (scaled >= 0) {
        if (static_cast<Real>(t) > scaled) --t;
    } else if (static_cast<Real>(t) < scaled) {
        ++t;
    }
    return t;
}

// offset * extent / range. Multiplying by the extent before dividing by the range keeps exact
// pixels exact; in a window near the real type's range the product may overflow although the
// result does not, and dividing first is then the way.
inline Real ScaleToPixels(Real offset, int32_t extent, Real range) {
    const Real scaled = offset * extent / range;
    if (std::isinf(scaled) && std::isfinite(offset)) return offset / range * extent;
    return scaled;
}

// Inline: curves map every sample.
inline int32_t TGraphMapping::WorldToPixelX(Real x) const {
    return TruncateToPixel(ScaleToPixels(x - XMin, W, XMax - XMin));
}

inline int32_t TGraphMapping::WorldToPixelY(Real y) const {
    const int64_t row =
        static_cast<int64_t>(H) - TruncateToPixel(ScaleToPixels(y - YMin, H, YMax - YMin));
    return static_cast<int32_t>(std::clamp<int64_t>(row, -kFarPixel, kFarPixel));
}
