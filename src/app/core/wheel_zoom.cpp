// Wheel zoom around the pointer.
#include "wheel_zoom.h"

#include <cmath>
#include <cstdlib>

#include "graph_mapping.h"

namespace {

constexpr Real kZoomInFactor = Real(3) / 5;
constexpr Real kZoomOutFactor = Real(7) / 5;

}  // namespace

TViewBounds WheelZoomed(const TViewBounds& b, int width, int height, double px, double py,
                        int angleDelta) {
    if (angleDelta == 0 || width <= 0 || height <= 0) return b;
    const Real notches = Real(std::abs(angleDelta)) / kWheelNotch;
    const Real factor = std::pow(angleDelta > 0 ? kZoomInFactor : kZoomOutFactor, notches);
    const TGraphMapping map(b.XMin, b.XMax, b.YMin, b.YMax, width, height);
    const Real x = map.PixelToWorldX(px), y = map.PixelToWorldY(py);
    // Each side keeps its share of the window, so the point under the pointer stays there.
    const TViewBounds zoomed{x - (x - b.XMin) * factor, y - (y - b.YMin) * factor,
                             x + (b.XMax - x) * factor, y + (b.YMax - y) * factor};
    return UsableBounds(zoomed) ? zoomed : b;
}
