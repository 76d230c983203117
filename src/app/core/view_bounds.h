// Window arithmetic of the graph view: zooming, scrolling and the zoom box, on the four bounds.
// Pure functions so the view widgets only decide when to apply them.
#pragma once

#include "real.h"

struct TViewBounds {
    Real XMin = -10;
    Real YMin = -10;
    Real XMax = 10;
    Real YMax = 10;
};

inline bool operator==(const TViewBounds& a, const TViewBounds& b) {
    return a.XMin == b.XMin && a.YMin == b.YMin && a.XMax == b.XMax && a.YMax == b.YMax;
}

// What every window keeps: finite bounds, XMin < XMax, YMin < YMax, and a width and height
// that are finite too. Every step below that would break this leaves the window as it was.
bool UsableBounds(const TViewBounds& b);

// Shrinks the window to 3/5 (in) or grows it to 7/5 (out) around its centre.
TViewBounds ZoomedIn(const TViewBounds& b);
TViewBounds ZoomedOut(const TViewBounds& b);

// Scroll-bar position p in -100..100 relative to the origin of the current movement.
// Moving the vertical thumb down (p > 0) shows lower y values.
TViewBounds ScrolledHorizontally(const TViewBounds& origin, int position);
TViewBounds ScrolledVertically(const TViewBounds& origin, int position);

// Arrow keys: a hundredth of the window per press. Up shows lower y values.
enum class TScrollKey { Left, Right, Up, Down };
TViewBounds ScrolledByKey(const TViewBounds& b, TScrollKey key);

// Hand tool: the picture follows the mouse from (lastX, lastY) to (x, y) on a W x H surface.
TViewBounds HandScrolled(const TViewBounds& b, int width, int height, int lastX, int lastY, int x,
                         int y);

// Zoom box from two pixel corners in either order; false (and result untouched) when the box has
// no width or no height, or its corners hold the same world value (a window at the real type's
// resolution).
bool ZoomBoxWindow(const TViewBounds& b, int width, int height, int x1, int y1, int x2, int y2,
                   TViewBounds& result);
