/*
 * Computes the next window for zooming, scrolling and the zoom box from the four bounds and
 * returns it as a new value; no state is kept between calls. The functions that return a window
 * pass their candidate through UsableOr, which falls back to the window they were given.
 * ZoomBoxWindow reports failure through its bool instead and writes its output last.
 */
#include "view_bounds.h"

#include <algorithm>
#include <cmath>

#include "graph_mapping.h"

// The differences are tested as well as the order, because two finite bounds far apart can have a
// width that overflows to infinity. A NaN bound fails the comparisons.
bool UsableBounds(const TViewBounds& b) {
    return b.XMin < b.XMax && b.YMin < b.YMax && std::isfinite(b.XMax - b.XMin) &&
           std::isfinite(b.YMax - b.YMin);
}

namespace {

TViewBounds UsableOr(const TViewBounds& result, const TViewBounds& before) {
    return UsableBounds(result) ? result : before;
}

}  // namespace

TViewBounds ZoomedIn(const TViewBounds& b) {
    // A fifth goes from each side: -10..10 gives dx = 4 and the window -6..6, whose width 12 is
    // 3/5 of 20.
    const Real dx = (b.XMax - b.XMin) / 5;
    const Real dy = (b.YMax - b.YMin) / 5;
    return UsableOr({b.XMin + dx, b.YMin + dy, b.XMax - dx, b.YMax - dy}, b);
}

TViewBounds ZoomedOut(const TViewBounds& b) {
    const Real dx = (b.XMax - b.XMin) / 5;
    const Real dy = (b.YMax - b.YMin) / 5;
    return UsableOr({b.XMin - dx, b.YMin - dy, b.XMax + dx, b.YMax + dy}, b);
}

TViewBounds ScrolledHorizontally(const TViewBounds& origin, int position) {
    // The shift is measured from origin, not from the last result, so repeated calls during one
    // movement do not add up. Position 50 on -10..10 shifts by 10, to 0..20.
    const Real c = position / Real(100) * (origin.XMax - origin.XMin);
    TViewBounds b = origin;
    b.XMin += c;
    b.XMax += c;
    return UsableOr(b, origin);
}

TViewBounds ScrolledVertically(const TViewBounds& origin, int position) {
    const Real c = -(position / Real(100) * (origin.YMax - origin.YMin));
    TViewBounds b = origin;
    b.YMin += c;
    b.YMax += c;
    return UsableOr(b, origin);
}

TViewBounds ScrolledByKey(const TViewBounds& b, TScrollKey key) {
    TViewBounds r = b;
    const Real dx = (b.XMax - b.XMin) / 100;
    const Real dy = (b.YMax - b.YMin) / 100;
    switch (key) {
        case TScrollKey::Left:
            r.XMin -= dx;
            r.XMax -= dx;
            break;
        case TScrollKey::Right:
            r.XMin += dx;
            r.XMax += dx;
            break;
        case TScrollKey::Up:
            r.YMin -= dy;
            r.YMax -= dy;
            break;
        case TScrollKey::Down:
            r.YMin += dy;
            r.YMax += dy;
            break;
    }
    return UsableOr(r, b);
}

TViewBounds HandScrolled(const TViewBounds& b, int width, int height, int lastX, int lastY, int x,
                         int y) {
    if (width <= 0 || height <= 0) return b;
    // The window moves against the mouse: 10 pixels to the right on a 200 pixel wide view of
    // -10..10 gives dx = -1. The Real factor comes first, so nothing is lost to integer division.
    const Real dx = (b.XMax - b.XMin) * (lastX - x) / width;
    // The difference is the other way round than for x because pixel rows grow downward and world
    // y grows upward.
    const Real dy = (b.YMax - b.YMin) * (y - lastY) / height;
    return UsableOr({b.XMin + dx, b.YMin + dy, b.XMax + dx, b.YMax + dy}, b);
}

bool ZoomBoxWindow(const TViewBounds& b, int width, int height, int x1, int y1, int x2, int y2,
                   TViewBounds& result) {
    if (x1 == x2 || y1 == y2 || width <= 0 || height <= 0) return false;
    // All four from the old bounds.
    const TGraphMapping map(b.XMin, b.XMax, b.YMin, b.YMax, width, height);
    auto worldX = [&](int px) { return map.PixelToWorldX(px); };
    auto worldY = [&](int py) { return map.PixelToWorldY(py); };
    // The larger pixel row is the lower edge, so it supplies YMin.
    const TViewBounds box{worldX(std::min(x1, x2)), worldY(std::max(y1, y2)),
                          worldX(std::max(x1, x2)), worldY(std::min(y1, y2))};
    if (!UsableBounds(box)) return false;
    result = box;
    return true;
}
