#include "auto_window.h"

#include <algorithm>
#include <cstddef>

namespace {

bool FitToScatter(TViewBounds& b, const std::vector<TPointSeries>& plots) {
    bool found = false;
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const TPointSeries& p : plots) {
        const std::size_t n = std::min(p.X.size(), p.Y.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!found) {
                minX = maxX = p.X[i];
                minY = maxY = p.Y[i];
                found = true;
                continue;
            }
            minX = std::min(minX, p.X[i]);
            maxX = std::max(maxX, p.X[i]);
            minY = std::min(minY, p.Y[i]);
            maxY = std::max(maxY, p.Y[i]);
        }
    }
    if (!found || minX == maxX || minY == maxY) return false;
    const Real wx = (maxX - minX) / 20;
    const Real wy = (maxY - minY) / 20;
    b = {minX - wx, minY - wy, maxX + wx, maxY + wy};
    return true;
}

}  // namespace

bool ComputeAutoWindow(TViewBounds& b, TAutoSpacing& spacing, int tag,
                       const TAutoWindowInput& input) {
    switch (tag) {
        case awDefault:
            b = {-10, -10, 10, 10};
            spacing.XScl = 1;
            spacing.YScl = 1;
            if (spacing.LabelTicks) spacing.LabelEvery = 1;
            return true;
        case awTrigonometric:
            if (input.Degrees) {
                b.XMin = -360;
                b.XMax = 360;
                spacing.XScl = 15;
            } else {
                b.XMin = -2 * kPi;
                b.XMax = 2 * kPi;
                spacing.XScl = kPi / 6;
            }
            b.YMin = -2;
            b.YMax = 2;
            spacing.YScl = 0.5;
            return true;
        case awProportional: {
            if (input.Width <= 0 || input.Height <= 0) return false;
            const Real width = Real(input.Width) / input.Height * (b.YMax - b.YMin);
            const Real centre = (b.XMin + b.XMax) / 2;
            b.XMin = centre - width / 2;
            b.XMax = centre + width / 2;
            return true;
        }
        case awFitScatter:
            return input.Scatter != nullptr && FitToScatter(b, *input.Scatter);
        default:
            return false;
    }
}

bool ComputeAutoBounds(TViewBounds& bounds, const TWindowSettings& s, int tag,
                       const TAutoWindowInput& input) {
    TAutoSpacing spacing{s.XScl, s.YScl, s.LabelTicks, s.LabelEvery};
    return ComputeAutoWindow(bounds, spacing, tag, input);
}
