// The seven calculations on a curve of x (value, zero, minimum, maximum, intersection, slope,
// integral) and the one dispatch that runs them, shared by the Calculate menu and the CLI.
#pragma once

#include "analysis_text.h"
#include "real_function.h"

enum class TCalcCommand { Value, Zero, Minimum, Maximum, Intersection, Slope, Integral };

// Zero, extrema, intersections and integrals take an interval; value and slope a point.
inline bool TakesTwoBounds(TCalcCommand c) {
    return c != TCalcCommand::Value && c != TCalcCommand::Slope;
}

// Runs command on f over [a, b] (at a for a point); other is the second curve of an
// intersection and is not read by the other commands.
TAnalysisResult CalculateOnCurve(TCalcCommand command, IRealFunction& f, IRealFunction* other,
                                 Real a, Real b);
