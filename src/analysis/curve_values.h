// Points of parametric and polar curves at a value of t: the point, dx/dt, dy/dt and dy/dx.
// The Calculate menu and the trace read curves of t through these; the searches take x alone.
#pragma once

#include <cstdint>
#include <string>

#include "real_function.h"

struct TCurvePoint {
    bool Ok = false;      // the point exists
    std::string Message;  // why not, when not Ok
    Real T = 0, X = 0, Y = 0;
    bool HasSlopes = false;    // dx/dt and dy/dt exist
    bool HasDyDx = false;      // and dx/dt is not 0
    std::string SlopeMessage;  // why the slopes are missing
    Real DxDt = 0, DyDt = 0, DyDx = 0;
    int64_t Evaluations = 0;
};

// x = fx(t), y = fy(t).
TCurvePoint ParametricPointAt(IRealFunction& fx, IRealFunction& fy, Real t);
// x = r(t) cos t, y = r(t) sin t, t in degrees when anglesInDegrees (then slopes are per degree).
TCurvePoint PolarPointAt(IRealFunction& r, Real t, bool anglesInDegrees);
