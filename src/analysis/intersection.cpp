/*
 * Runs the zero search on f - g, then reports the height of f at the point found instead of the
 * leftover difference.
 */
#include "intersection.h"

#include <cmath>

#include "zero_search.h"

TAnalysisResult FindIntersection(IRealFunction& f, IRealFunction& g, Real a, Real b) {
    TDifferenceFunction difference(f, g);
    TAnalysisResult r = FindZero(difference, a, b);
    if (r.Ok) {
        r.Y = f.At(r.X).Y;
    } else if (!difference.Exhausted()) {
        // Giving up keeps its own message.
        r.Message = "No intersection found " + BetweenText(std::fmin(a, b), std::fmax(a, b));
    }
    r.Evaluations = f.Evaluations() + g.Evaluations();  // tree evaluations, both curves
    return r;
}
