// The integral of a curve over [A, B] by globally adaptive Gauss-Kronrod (10 and 21 points):
// the subinterval with the largest error estimate is halved until the estimates add up to
// 1e-15 of the result. Singularities at the ends that can be integrated converge; divergent
// integrals and curves that fail inside the range are refused.
#pragma once

#include "analysis_text.h"
#include "real_function.h"

constexpr Real kIntegralTolerance = 1e-15L;
constexpr int kIntegralMaxIntervals = 1000;

// B < A gives the negative of the integral over [B, A]. On success Value is the integral and Y
// the estimate of its absolute error.
TAnalysisResult Integrate(IRealFunction& f, Real a, Real b);
