#include "view_bounds.h"

#include <algorithm>

#include "graph_mapping.h"

TViewBounds ZoomedIn(const TViewBounds& b) {
    const Real dx = (b.XMax - b.XMin) / 5;
    const Real dy = (b.YMax - b.YMin) / 5;
    return {b.XMin + dx, b.YMin + dy, b.XMax - dx, b.YMax - dy};
}

TViewBounds ZoomedOut(const TViewBounds& b) {
    const Real dx = (b.XMax - b.XMin) / 5;
    const Real dy = (b.YMax - b.YMin) / 5;
    return {b.XMin - dx, b.YMin - dy, b.XMax + dx, b.YMax + dy};
}

TViewBounds ScrolledHorizontally(const TViewBounds& origin, int position) {
    const Real c = position / Real(100) * (origin.XMax - origin.XMin);
    TViewBounds b = origin;
    b.XMin += c;
    b.XMax += c;
    return b;
}

TViewBounds ScrolledVertically(const TViewBounds& origin, int position) {
    const Real c = -(position / Real(100) * (origin.YMax - origin.YMin));
    TViewBounds b = origin;
    b.YMin += c;
    b.YMax += c;
    return b;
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
    return r;
}

TViewBounds HandScrolled(const TViewBounds& b, int width, int height, int lastX, int lastY, int x,
                         int y) {
    if (width <= 0 || height <= 0) return b;
    const Real dx = (b.XMax - b.XMin) * (lastX - x) / width;
    const Real dy = (b.YMax - b.YMin) * (y - lastY) / height;
    return {b.XMin + dx, b.YMin + dy, b.XMax + dx, b.YMax + dy};
}

bool ZoomBoxWindow(const TViewBounds& b, int width, int height, int x1, int y1, int x2, int y2,
                   TViewBounds& result) {
    if (x1 == x2 || y1 == y2 || width <= 0 || height <= 0) return false;
    // All four from the old bounds.
    const TGraphMapping map(b.XMin, b.XMax, b.YMin, b.YMax, width, height);
    auto worldX = [&](int px) { return map.PixelToWorldX(px); };
    auto worldY = [&](int py) { return map.PixelToWorldY(py); };
    result.XMin = worldX(std::min(x1, x2));
    result.XMax = worldX(std::max(x1, x2));
    result.YMin = worldY(std::max(y1, y2));
    result.YMax = worldY(std::min(y1, y2));
    return true;
}
