// The leftmost zero of a curve on [A, B]: sign changes and exact zeros among 1024 equal
// subintervals, refined by Brent's method; zeros where the curve only touches 0 are found as
// extrema of value 0. Sign changes across poles, jumps and failing points are not zeros.
#pragma once

#include "analysis_text.h"
#include "real_function.h"

constexpr int kScanIntervals = 1024;

// A > B is swapped. On success X is the zero and Y the value there (0 or a few roundings).
TAnalysisResult FindZero(IRealFunction& f, Real a, Real b);
