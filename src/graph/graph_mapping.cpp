// World-to-pixel mapping with truncation toward zero and far values held off the area.
#include "graph_mapping.h"

namespace {

// pixels * range / extent, divided first when the product alone would overflow.
Real ScaleToWorld(Real pixels, Real range, int32_t extent) {
    const Real scaled = pixels * range / extent;
    if (std::isinf(scaled) && std::isfinite(pixels) && std::isfinite(range))
        return pixels * (range / extent);
    return scaled;
}

}  // namespace

Real TGraphMapping::PixelToWorldX(Real px) const {
    if (W == 0) return XMin;
    return XMin + ScaleToWorld(px, XMax - XMin, W);
}

Real TGraphMapping::PixelToWorldY(Real py) const {
    if (H == 0) return YMin;
    return YMin + ScaleToWorld(H - py, YMax - YMin, H);
}
