// TWindowSettings: everything that decides how one graph picture looks (window bounds, tick
// spacings, grid and axes options, colours, graph type, T ranges), its defaults and invariants.
#pragma once

#include <cstdint>
#include <string>

#include "graph_color.h"
#include "graph_type.h"
#include "real.h"

// A plain value record, copied whole into every rendering call.
struct TWindowSettings {
    Real XMin = -10;         // world x at the left edge
    Real YMin = -10;         // world y at the bottom edge
    Real XMax = 10;          // world x at the right edge
    Real YMax = 10;          // world y at the top edge
    Real XScl = 1;           // distance between x ticks and vertical grid lines
    Real YScl = 1;           // distance between y ticks and horizontal grid lines
    Real RadScl = 1;         // distance between polar grid circles and radial ticks
    Real AngScl = 15;        // angle between polar spokes (degrees if GridInDegrees, else radians)
    bool DotGraphs = false;  // graphs are drawn as unconnected points
    bool ShowAxes = true;    // axes, ticks and tick labels
    bool ShowGrid = false;   // the grid
    bool SolidGrid = false;  // grid lines solid rather than dotted
    bool AnglesInDegrees = false;  // angle mode at drawing time: polar T values are degrees
    bool GridInDegrees = true;     // AngScl is in degrees
    bool LabelTicks = true;        // tick values are written next to the ticks
    uint16_t LabelEvery = 1;       // only every N-th tick is labelled (1..65535)
    TColor BackgroundColor = kColorWhite;
    TColor AxesColor = kColorBlack;
    TColor GridColor = kColorGray;
    TGraphType GraphType = kCartesianGraph;
    Real TMin = 0;  // parametric T range
    Real TMax = 10;
    Real TStep = 0.1L;
    Real ThetaMin = 0;  // polar T range
    Real ThetaMax = 2 * kPi;
    Real ThetaStep = 0.01L;
};

// The state after start-up and after New.
inline TWindowSettings DefaultWindowSettings() {
    return TWindowSettings{};
}

// Whether a window's width or height from its two bounds is a finite number: bounds far apart on
// both sides of zero can each be finite while their difference is not.
bool ExtentIsFinite(Real min, Real max);

// Checks what every command and dialog keeps true: XMin < XMax, YMin < YMax, both extents
// finite, the four spacings
// above zero, LabelEvery at least 1, steps not zero, TMax >= TMin and ThetaMax >= ThetaMin.
// Returns false with a message naming the first broken rule.
bool CheckWindowSettings(const TWindowSettings& settings, std::string& message);
