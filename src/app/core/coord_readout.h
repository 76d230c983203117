// The mouse coordinate read-out of the graph view: world x/y, or radius and angle on polar graphs.
// Numbers use a 4-significant-digit general format at least 4 characters wide.
#pragma once

#include <string>

#include "real.h"

// UTF-8 text for the coordinates panel. graphType 2 is polar; gridInDegrees shows its angle in
// degrees with a degree sign, otherwise in radians.
std::string CoordinateText(Real x, Real y, int graphType, bool gridInDegrees);

// The polar angle of (x, y) in 0 <= t < 2*pi.
Real PolarAngle(Real x, Real y);
