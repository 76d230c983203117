// The frame of reference under the graphs: the rectangular grid, axes, ticks and tick labels of
// Cartesian and parametric pictures, and the circles, spokes and polar axis of polar pictures.
#pragma once

#include <cstdint>

#include "graph_mapping.h"
#include "window_settings.h"

class TKxDraw;

// What both frame routines need of one picture.
struct TFrameContext {
    TFrameContext(const TWindowSettings& settings, int32_t width, int32_t height, int32_t scale);

    const TWindowSettings& Settings;
    TGraphMapping Map;
    int32_t W, H;
    int32_t K;       // DeviceScale of the surface
    int32_t X0, Y0;  // pixel of the world origin
    Real FirstX;     // truncate(XMin / XScl) * XScl
    Real FirstY;     // truncate(YMin / YScl) * YScl
};

// Which ticks and grid lines a picture leaves out because they would merge: those of a
// direction whose spacing is a pixel or less on the area, or too small to step through the
// window's values at all (circles and radial ticks count as x on polar pictures). Only when the
// axes or the grid are shown.
struct TTicksLeftOut {
    bool X = false;
    bool Y = false;
    bool Any() const { return X || Y; }
};
TTicksLeftOut TicksLeftOut(const TWindowSettings& settings, int32_t width, int32_t height);

// grid: vertical and horizontal grid lines. Otherwise the ticks on both axes and, if
// LabelTicks, the labels of every LabelEvery-th tick. Each direction is drawn only if its
// ticks are more than a pixel apart. The axis lines themselves are the caller's.
void DrawCartesianFrame(TKxDraw& surface, const TFrameContext& frame, bool grid);
// grid: circles every RadScl and spokes every AngScl. Otherwise the polar axis (the positive
// x-axis) with a tick at every circle. Radial labels in both calls when LabelTicks is set.
void DrawPolarFrame(TKxDraw& surface, const TFrameContext& frame, bool grid);
