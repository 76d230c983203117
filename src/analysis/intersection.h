// Where two curves meet: the leftmost zero of their difference on [A, B], by the rules of the
// zero search, with the common value there.
#pragma once

#include "analysis_text.h"
#include "real_function.h"

TAnalysisResult FindIntersection(IRealFunction& f, IRealFunction& g, Real a, Real b);
