// The smallest or largest value of a curve on [A, B], endpoints included: the best of 1024
// samples refined by Brent's minimisation and placed by the zero of the slope.
#pragma once

#include "analysis_text.h"
#include "real_function.h"

enum class TExtremumKind { Minimum, Maximum };

// A > B is swapped. On success X is where the extremum lies and Y its value.
TAnalysisResult FindExtremum(IRealFunction& f, Real a, Real b, TExtremumKind kind);
