// The median-median line: three groups of the records sorted by x, kept apart at tied x values,
// their median summary points, and the line through them.
#pragma once

#include <array>
#include <cstdint>

#include "huge_array.h"
#include "real.h"

struct TSummaryPoint {
    Real X = 0;
    Real Y = 0;
};

struct TMedianMedianGroups {
    int32_t First = 0;
    int32_t Middle = 0;
    int32_t Last = 0;
};

struct TMedianMedianLine {
    std::array<TSummaryPoint, 3> SummaryPoints{};
    Real Slope = 0;
    Real Intercept = 0;
};

// Group sizes for x[1..n] sorted ascending (n >= 3), after moving tied values into the middle
// group. First or Last may come out 0; the fit then has to be refused.
TMedianMedianGroups MedianMedianGroups(const THugeKxRealArray& sortedX, int32_t n);

// The line for x[1..n] sorted ascending and y[1..n] in the same order. Throws ECantRegress when
// there are fewer than three records or a group is empty, EArithmeticFault on overflow.
TMedianMedianLine FitMedianMedianLine(const THugeKxRealArray& sortedX, const THugeKxRealArray& y,
                                      int32_t n);
