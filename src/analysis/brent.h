// Brent's methods on a bracket: the zero of a sign change, and the minimum of a function.
// Both stop after a fixed number of steps, so no curve can make them loop.
#pragma once

#include "real_function.h"

enum class TBracketOutcome {
    Converged,  // the bracket is down to a few units in the last place
    Gap,        // the function failed inside the bracket
    Stalled,    // the step limit was reached (a jump at 0 halves towards denormals)
    GaveUp,     // the evaluation budget was spent
};

struct TRootResult {
    TBracketOutcome Outcome = TBracketOutcome::Stalled;
    Real X = 0, Y = 0;            // the end of the final bracket with the smaller |Y|
    Real OtherX = 0, OtherY = 0;  // the other end of the final bracket
};

// a < b, fa and fb defined and of opposite signs (or one of them zero).
TRootResult BrentZero(IRealFunction& f, Real a, Real fa, Real b, Real fb);

struct TMinResult {
    Real X = 0, Y = 0;
    bool Defined = false;  // false when no point tried was defined
};

// The smallest value of sign * f on [a, b]; points where f fails count as worse than any value.
TMinResult BrentMinimum(IRealFunction& f, Real a, Real b, int sign);
