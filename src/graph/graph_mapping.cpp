// World-to-pixel mapping with truncation toward zero and far values held off the area.
#include "graph_mapping.h"

#include <algorithm>

int32_t TruncateToPixel(Real scaled) {
    if (scaled != scaled) return kFarPixel;
    if (scaled >= kFarPixel) return kFarPixel;
    if (scaled <= -kFarPixel) return -kFarPixel;
    return static_cast<int32_t>(scaled);  // truncates toward zero
}

int32_t TGraphMapping::WorldToPixelX(Real x) const {
    // Multiplying by the extent before dividing by the range keeps exact pixels exact.
    return TruncateToPixel((x - XMin) * W / (XMax - XMin));
}

int32_t TGraphMapping::WorldToPixelY(Real y) const {
    const int64_t row = static_cast<int64_t>(H) - TruncateToPixel((y - YMin) * H / (YMax - YMin));
    return static_cast<int32_t>(std::clamp<int64_t>(row, -kFarPixel, kFarPixel));
}

Real TGraphMapping::PixelToWorldX(Real px) const {
    if (W == 0) return XMin;
    return XMin + px * (XMax - XMin) / W;
}

Real TGraphMapping::PixelToWorldY(Real py) const {
    if (H == 0) return YMin;
    return YMin + (H - py) * (YMax - YMin) / H;
}
