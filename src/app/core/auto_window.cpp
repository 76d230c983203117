/*
 * Turns an automatic window choice into new bounds, taken from fixed numbers, from the surface's
 * aspect ratio or from the extent of the scatter points. ComputeAutoWindow picks the case and
 * leaves the scatter points to FitToScatter; ComputeAutoBounds runs the same choice for callers
 * that want no new spacings. The proportional and scatter cases build a candidate apart and store
 * it only once UsableBounds accepts it, so a false result leaves the caller's bounds as they were.
 */
#include "auto_window.h"

#include <algorithm>
#include <cmath>

#include "data_list.h"

namespace {

bool FitToScatter(TViewBounds& b, const std::vector<TPointSeries>& plots) {
    bool found = false;
    Real minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const TPointSeries& p : plots) {
        if (!p.X || !p.Y) continue;
        const int32_t n = std::min(p.X->Count(), p.Y->Count());
        for (int32_t i = 0; i < n; ++i) {
            const Real x = p.X->GetItem(i), y = p.Y->GetItem(i);
            if (!found) {
                minX = maxX = x;
                minY = maxY = y;
                found = true;
                continue;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // A single point, or points all on one vertical or horizontal line, span no area and give no
    // window.
    if (!found || minX == maxX || minY == maxY) return false;
    // A twentieth of the span is added on each side: x from 0 to 100 gives a window from -5 to
    // 105.
    const Real wx = (maxX - minX) / 20;
    const Real wy = (maxY - minY) / 20;
    const TViewBounds fitted{minX - wx, minY - wy, maxX + wx, maxY + wy};
    // Values near the limits of the real type (or not numbers at all) would give a window the
    // picture cannot map; the window stays as it was then.
    if (!UsableBounds(fitted)) return false;
    b = fitted;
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
            // The y range stays and x gets the same world units per pixel: 800 x 400 pixels with y
            // from -10 to 10 give a width of 40. Real comes first so that the division is not an
            // integer one.
            const Real width = Real(input.Width) / input.Height * (b.YMax - b.YMin);
            const Real centre = b.XMin / 2 + b.XMax / 2;  // halves first: the sum may overflow
            TViewBounds proportional = b;
            proportional.XMin = centre - width / 2;
            proportional.XMax = centre + width / 2;
            if (!UsableBounds(proportional)) return false;
            b = proportional;
            return true;
        }
        case awFitScatter:
            return FitToScatter(b, input.Scatter);
        default:
            return false;
    }
}

bool ComputeAutoBounds(TViewBounds& bounds, const TWindowSettings& s, int tag,
                       const TAutoWindowInput& input) {
    // A local copy takes the spacing changes and is dropped on return.
    TAutoSpacing spacing{s.XScl, s.YScl, s.LabelTicks, s.LabelEvery};
    return ComputeAutoWindow(bounds, spacing, tag, input);
}
