// The slope of a curve at a point by forward-mode differentiation of its tree, exact to the
// rounding of the evaluation; refused where the curve is not defined on both sides or has a
// corner or a jump.
#pragma once

#include "analysis_text.h"
#include "real_function.h"

// On success Value is the slope, X the point and Y the curve's value there. variable names
// the variable in messages ('x' or 't').
TAnalysisResult SlopeAt(IRealFunction& f, Real x, char variable = 'x');
// The value of the curve at x.
TAnalysisResult ValueAt(IRealFunction& f, Real x, char variable = 'x');
