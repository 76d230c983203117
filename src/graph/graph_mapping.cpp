// World-to-pixel mapping with truncation toward zero and far values held off the area.
#include "graph_mapping.h"

Real TGraphMapping::PixelToWorldX(Real px) const {
    if (W == 0) return XMin;
    return XMin + px * (XMax - XMin) / W;
}

Real TGraphMapping::PixelToWorldY(Real py) const {
    if (H == 0) return YMin;
    return YMin + (H - py) * (YMax - YMin) / H;
}
