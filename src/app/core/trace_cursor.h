// The trace cursor's arithmetic, without widgets: which curves it walks through, the point of a
// curve at x or t, the t nearest to a pixel, one step left or right, and the read-out text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph_info.h"
#include "graph_lines.h"
#include "graph_mapping.h"
#include "window_settings.h"

// One curve: an item of the graph on a line of the shown list.
struct TTraceCurve {
    int Line = 0;
    int32_t Item = 1;
    bool operator==(const TTraceCurve&) const = default;
};

// The visible, parsed graphs of the list, one curve per item, in list order.
std::vector<TTraceCurve> TraceCurves(const TGraphListModel& lines, TGraphType type);

struct TTracePoint {
    bool Defined = false;
    Real Param = 0;  // x of a Cartesian graph, t of the others
    Real X = 0, Y = 0;
    std::string Error;  // the message where the curve is not defined
};

TTracePoint TracePointAt(const TGraphInfo& graph, TGraphType type, int32_t item, Real param,
                         bool anglesInDegrees);

// The shortest decimal number inside pixel column px: what a click there means (0.5, not
// 0.4973684210526).
Real NiceXAtPixel(const TGraphMapping& mapping, Real px);

// Cartesian: the x of pixel column px (NiceXAtPixel). Parametric and polar: the t of the T range's
// sample whose point lies nearest to the pixel (the range is sampled at its step, at most 20000
// samples).
Real ParamAtPixel(const TGraphInfo& graph, TGraphType type, int32_t item,
                  const TWindowSettings& settings, const TGraphMapping& mapping, int px, int py);

// Where the trace and the point commands start: the middle of the x range (Cartesian), else
// the start of the theta range (polar) or of the T range (parametric).
Real StartParam(TGraphType type, const TWindowSettings& settings);

// One pixel column (Cartesian) or one T step to the left (direction -1) or right (+1).
Real StepParam(TGraphType type, const TWindowSettings& settings, const TGraphMapping& mapping,
               Real param, int direction);

// "x=1.5 y=2.25", "t=1 x=0.54 y=0.84", or "x=0 Division by zero", by FormatNumber.
std::string TraceText(const TTracePoint& point, TGraphType type);
