/*
 * Formats a world point as text, converted to radius and angle first when the graph type is 2.
 */
#include "coord_readout.h"

#include <cmath>
#include <cstdio>

#include "c_locale.h"

Real PolarAngle(Real x, Real y) {
    // The origin counts as y >= 0 here and so gets pi/2.
    if (x == 0) return y >= 0 ? kPi / 2 : 3 * kPi / 2;
    Real t = std::atan2(y, x);
    // atan2 answers between -pi and pi: (1, -1) gives -pi/4, which becomes 7*pi/4.
    if (t < 0) t += 2 * kPi;
    return t;
}

std::string CoordinateText(Real x, Real y, int graphType, bool gridInDegrees) {
    // The comma separates the two numbers, so the decimal mark must stay a full stop.
    const ScopedCLocale cLocale;
    char buffer[128];
    if (graphType == 2) {
        const Real r = std::sqrt(x * x + y * y);
        Real t = PolarAngle(x, y);
        if (gridInDegrees) {
            t = t * 180 / kPi;
            std::snprintf(buffer, sizeof buffer, "R=%4.4Lg,T=%4.4Lg\u00B0", r, t);
        } else {
            std::snprintf(buffer, sizeof buffer, "R=%4.4Lg,T=%4.4Lg", r, t);
        }
    } else {
        std::snprintf(buffer, sizeof buffer, "X=%4.4Lg,Y=%4.4Lg", x, y);
    }
    return buffer;
}
