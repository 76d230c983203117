// Comparing values places a minimum only to about the square root of the precision; the zero of
// the slope places it to the last digit. Used by the extremum search and for touching zeros.
#pragma once

#include "real_function.h"

struct TStationaryPoint {
    bool Found = false;
    Real X = 0, Y = 0;
};

// The point in [lo, hi] where sign * f turns from falling to rising, when the slope has one
// sign change there and f is defined at it.
TStationaryPoint SlopeZero(IRealFunction& f, Real lo, Real hi, int sign);

// Whether a point placed by its slope is as good as one found by comparing values: near an
// extremum the values differ only by rounding, so a few units in the last place do not count.
bool NoWorseThan(Real placed, Real found, int sign);
